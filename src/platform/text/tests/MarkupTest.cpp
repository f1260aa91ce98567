/*
 * Translates short pieces of markup and checks the outcome from two sides. `Rendered` lets a
 * QTextDocument read the rich text, so that colours, sizes, alignment, links and tables are judged
 * by what Qt makes of them, while `ToPlainText` and `IsStyled` are asked directly. Words in the
 * markup serve as probes, found again by searching the document.
 */
#include "platform/text/Markup.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <cmath>
#include <gmock/gmock.h>

namespace ostrel {
namespace {

/// The markup as Qt reads our translation of it.
struct Rendered {
    explicit Rendered(const QString& markup) { document.setHtml(Markup::ToRichText(markup, 40)); }
    // The cursor lands behind the first match, so `charFormat` gives the format of the word's last
    // character.
    QTextCursor At(const QString& word) const { return document.find(word, 0, QTextDocument::FindCaseSensitively); }
    QTextCharFormat Format(const QString& word) const { return At(word).charFormat(); }
    QTextDocument document;
};

TEST(Markup, TagsMayBeLeftOpenOrBadlyNested)
{
    const Rendered text("</b><align=right><size=32><color=#FF0000>A<color=#00FF0080><b>B</color>C</align></size>\nD");
    EXPECT_EQ(text.document.toPlainText(), "ABC\nD");
    EXPECT_EQ(text.Format("A").foreground().color(), QColor(Qt::red));
    EXPECT_EQ(text.Format("A").font().pixelSize(), 32);
    // Alpha comes last in the markup: 00FF0080 is green with alpha 0x80, which is 128. Qt's own
    // eight-digit names put alpha first.
    EXPECT_EQ(text.Format("B").foreground().color(), QColor(0, 255, 0, 128));
    EXPECT_EQ(text.Format("C").foreground().color(), QColor(Qt::red));
    // The bold was opened within the inner colour, and closing that colour must not end it.
    EXPECT_TRUE(text.Format("D").font().bold());
    EXPECT_NE(text.Format("D").font().pixelSize(), 32);
    EXPECT_TRUE(text.At("A").blockFormat().alignment() & Qt::AlignRight);
    EXPECT_FALSE(text.At("D").blockFormat().alignment() & Qt::AlignRight);
}

TEST(Markup, NamedColoursAreReadableOnTheGround)
{
    // WCAG's relative luminance; the lighter end of the ground is the harder one.
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double ground = luminance(QColor("#2A1566"));
    for (const QString name : {"red", "green", "Green"}) {
        const QColor shown = Rendered("<color=" + name + ">x").Format("x").foreground().color();
        // A ratio of 4.5 needs a luminance of about 0.26 on this ground. Pure red has 0.2126,
        // which gives only 3.8, so the name must stand for a lighter shade.
        EXPECT_GE((luminance(shown) + 0.05) / (ground + 0.05), 4.5) << qPrintable(name + " as " + shown.name());
    }
}

TEST(Markup, AnythingElseIsShownAsWritten)
{
    for (const QString hostile : {"<img src=\"http://evil/x.png\">", "<a href='x'>y</a>", "&lt; & &amp;", "1 < 2 > 0",
                                  "<color=red;background:url(x)>x", "<size=nan>x", "<size=-4>x", "<sprite=../x>",
                                  "<align=left onload=x>", "<color=", "<<<>", "  two  blanks", "<!-- x -->", "%1 %2"}) {
        EXPECT_EQ(Rendered(hostile).document.toPlainText(), hostile);
        EXPECT_EQ(Markup::ToPlainText(hostile), hostile);
        EXPECT_FALSE(Markup::IsStyled(hostile));
    }
    EXPECT_EQ(Rendered("<size=1e9>X").Format("X").font().pixelSize(), 240);
    EXPECT_EQ(Markup::ToPlainText(QString("<b>").repeated(20000) + "x"), "x");
}

TEST(Markup, EscapedTextCannotOpenOrCloseATag)
{
    const QString name = "</color><size=200><sprite=0><link=x>Eve<";
    // The name ends in "<" and "b>" follows, which would form a tag if that last character were
    // left bare. Escaping twice must still show the name as it was.
    const QString markup = "<color=#FF0000>" + Markup::Escape(Markup::Escape(name)) + "b>!</color>";
    EXPECT_EQ(Markup::ToPlainText(markup), name + "b>!");
    EXPECT_EQ(Rendered(markup).Format("!").foreground().color(), QColor(Qt::red));
}

TEST(Markup, LinksSpritesAndColumns)
{
    const Rendered text("<link=\"https://a.test/?x=1&y=2\">Terms</link> <sprite=0>\n\nId\t:\tSeven\nFee\t\t\t:\tTen");
    EXPECT_EQ(text.Format("Terms").anchorHref(), "https://a.test/?x=1&y=2");
    EXPECT_TRUE(text.Format(QString(QChar::ObjectReplacementCharacter)).isImageFormat());
    const QTextTable* table = text.At("Ten").currentTable();
    ASSERT_TRUE(table);
    // A run of tabs parts two columns just as a single tab does. Split at single tabs, "Ten" would
    // stand in column 4.
    EXPECT_EQ(table->cellAt(text.At("Seven")).column(), 2);
    EXPECT_EQ(table->cellAt(text.At("Ten")).column(), 2);
    EXPECT_EQ(Markup::ToPlainText("<sprite=0> 5<br>a\tb"), " 5\na\tb");
}

} // namespace
} // namespace ostrel
