/*
 * Checks how controls look, through the text and sizes they report and through pixels of drawn
 * frames. Label tests reach the inner item that shows the text, to see what was really handed to
 * it. Picture tests draw controls side by side or one after another and compare equal parts, some
 * with a small tolerance. Others cover the busy spinner, the toast's time on screen, an idle
 * window and the contrast of the theme's colours.
 */
#include "ui/buttons/Button.h"
#include "ui/feedback/Toast.h"
#include "ui/pictures/Picture.h"
#include "ui/tests/ControlsFixture.h"
#include "ui/text/Texts.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

namespace ostrel::test {
namespace {

using ControlLook = ControlsFixture;

// The item inside the label that shows the text. Its font, scale, content and format are read as
// properties by name, so a renamed property gives an empty value here and no compile error.
QQuickItem* Glyphs(const Label* label)
{
    return label->property("glyphs").value<QQuickItem*>();
}

TEST_F(ControlLook, KeysFollowTheLanguageUntilCodeSetsAText)
{
    Texts& texts = Texts::Of(stage.GetTemplates().Engine());
    texts.SetLookup([](const QString& key) { return "old " + key; });
    Show(R"(Button { objectName: "button"; key: "A" } Label { objectName: "label"; key: "B" })");
    const Label* caption = Find<Button>("button")->Caption();
    auto* label = Find<Label>("label");
    // Setting a text cuts the label off from its key "B", so from here on neither new words nor a
    // new font may reach it.
    label->SetText("mine");

    texts.SetLookup([](const QString& key) { return "new " + key; });
    // The lookup is replaced before the reload, so the words and the font of the new language are
    // both in place when the labels are checked.
    texts.Reload({"Legacy", -35, -35});
    const auto family = [](const Label* of) { return Glyphs(of)->property("font").value<QFont>().families().first(); };
    EXPECT_EQ(caption->Text(), "new A");
    EXPECT_EQ(family(caption), "Legacy");
    EXPECT_EQ(label->Text(), "mine");
    EXPECT_EQ(family(label), "Noto Sans");
}

TEST_F(ControlLook, ALabelKnowsItsSizeAsSoonAsItsTextIsSet)
{
    Show(R"(Label { objectName: "label"; width: 300 })");
    auto* label = Find<Label>("label");
    // The label is hidden and this test never draws or waits, so the sizes must be right without
    // the help of a frame.
    label->setVisible(false);
    // One round measures plain text and the other measures text with markup, with the same
    // expectations for both.
    for (const QString opening : {"", "<color=red>"}) {
        label->SetText(opening + "word");
        const QSizeF word(label->PreferredWidth(), label->PreferredHeight());
        // Eight words with seven spaces, so the preferred width, which ignores the 300 the label
        // has, exceeds eight single words. The preferred height does follow the 300 and grows by
        // wrapping.
        label->SetText(opening + QString("word ").repeated(7) + "word");
        EXPECT_GT(label->PreferredWidth(), 8 * word.width());
        EXPECT_GT(label->PreferredHeight(), 2 * word.height());

        label->setWidth(label->PreferredWidth());
        // At exactly its preferred width the text must stay on one line; a width rounded down
        // would wrap the last word.
        EXPECT_EQ(label->PreferredHeight(), word.height());

        label->setWidth(300);
        label->SetFitted(true);
        EXPECT_EQ(label->PreferredHeight(), word.height());
        // Fitting shrinks the glyphs by scale, so the width on screen is content times scale. The
        // 1 above 300 leaves room for rounding.
        EXPECT_LE(Glyphs(label)->property("contentWidth").toDouble() * Glyphs(label)->scale(), 301);
        label->SetFitted(false);

        // Lines of their own are as wide as the widest of them.
        label->SetText(opening + "word\n" + "word word");
        // The widest line is two words and a space, which is more than two words and less than
        // three.
        EXPECT_LT(label->PreferredWidth(), 3 * word.width());
        EXPECT_GT(label->PreferredWidth(), 2 * word.width());
        label->setWidth(label->PreferredWidth());
        EXPECT_EQ(label->PreferredHeight(), 2 * word.height());
        // The next round starts from the same width as the first.
        label->setWidth(300);
    }
}

TEST_F(ControlLook, AnEqualTextOrANewColourLeavesTheLabelsTextAlone)
{
    Show(R"(Label { objectName: "label"; key: "A" })");
    auto* label = Find<Label>("label");
    QQuickItem* glyphs = Glyphs(label);
    int changes = 0;
    QObject::connect(label, &Label::textChanged, [&] { ++changes; });

    // What the glyphs show is overwritten behind the label's back: only a text that differs puts it right.
    for (const QString markup : {"<color=yellow>₹ 5.00</color>", "plain"}) {
        label->SetText(markup);
        const QString shown = glyphs->property("text").toString();
        glyphs->setProperty("text", "untouched");
        label->SetText(markup);
        EXPECT_EQ(glyphs->property("text").toString(), "untouched") << markup.toStdString();
        label->SetText(markup + "!");
        EXPECT_NE(glyphs->property("text").toString(), "untouched") << markup.toStdString();
        EXPECT_NE(glyphs->property("text").toString(), shown) << markup.toStdString();
    }
    // Each of the two rounds changes the text twice, to the markup and to the markup with "!". The
    // repeated text in between counts for nothing.
    EXPECT_EQ(changes, 4);

    // A colour is only handed on.
    glyphs->setProperty("text", "untouched");
    label->SetColor(Qt::red);
    EXPECT_EQ(glyphs->property("color").value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(glyphs->property("text").toString(), "untouched");

    // Code's text replaces the key, also when it equals what was bound before.
    label->SetKey("A");
    label->SetText("plain!");
    EXPECT_EQ(label->Text(), "plain!");
    EXPECT_TRUE(label->Key().isEmpty());
}

TEST_F(ControlLook, ARichTextInAnotherFontThanTheLastPlainOneIsLaidOutOnce)
{
    Texts& texts = Texts::Of(stage.GetTemplates().Engine());
    texts.SetLookup([](const QString&) { return QString("<b>कमीशन</b> शुल्क <color=yellow>₹ 5.00</color>"); });
    Show(R"(ColumnLayout { width: 500; Label { objectName: "label"; text: "plain words" } })");
    auto* label = Find<Label>("label");
    QQuickItem* glyphs = Glyphs(label);
    // Draws once so that the first layout is done, then expects three more frames to cause none.
    const auto expectLaidOutOnce = [&](const char* what) {
        Draw();
        // The document is looked up after drawing. ASSERT_TRUE returns from this lambda only,
        // which is why the lambda returns nothing.
        auto* document = glyphs->findChild<QTextDocument*>();
        ASSERT_TRUE(document) << what;
        // The connection is bound to this object and ends with it, so the local counter is not
        // touched after the lambda returns.
        const QObject listener;
        int layouts = 0;
        QObject::connect(document->documentLayout(), &QAbstractTextDocumentLayout::update, &listener,
                         [&layouts] { ++layouts; });
        // Any frame that lays the window out may polish it.
        for (int frame = 0; frame < 3; ++frame) {
            glyphs->polish();
            Draw();
        }
        EXPECT_EQ(layouts, 0) << what;
    };

    // The script of the text picks the font, and so does a language.
    label->SetText("<b>कमीशन</b> शुल्क");
    expectLaidOutOnce("Devanagari");
    // Goes back to plain text first, so that the second case starts from the same state as the
    // first.
    label->SetText("plain words");
    Draw();
    label->SetKey("A");
    // This time the font comes from the reloaded language, while the lookup gives a text with
    // markup for any key.
    texts.Reload({"Noto Sans Devanagari", 0, 0});
    expectLaidOutOnce("a key in Hindi");
}

TEST_F(ControlLook, ABusyButtonShowsItsSpinnerInPlaceOfItsCaptionAndKeepsIt)
{
    Show(R"(Button { objectName: "button"; text: "Pay" })");
    auto* button = Find<Button>("button");
    // A button may hold other pictures, so the spinner is told apart by the end of its source.
    const auto spinners = [button] {
        QList<Picture*> found = button->findChildren<Picture*>();
        found.removeIf([](const Picture* picture) { return !picture->Source().toString().endsWith("spinner.svg"); });
        return found;
    };
    EXPECT_TRUE(spinners().isEmpty()) << "built only when it is first needed";

    Picture* first = nullptr;
    for (int wait = 0; wait < 2; ++wait) {
        button->SetBusy(true);
        ASSERT_EQ(spinners().size(), 1);
        // Keeps the spinner of the first round. In the second round the same object must come
        // back, not a new one beside it or in its place.
        first = first ? first : spinners().first();
        EXPECT_EQ(spinners().first(), first);
        EXPECT_TRUE(first->isVisible());
        EXPECT_FALSE(button->Caption()->isVisible());
        button->SetBusy(false);
        EXPECT_FALSE(first->isVisible());
        EXPECT_TRUE(button->Caption()->isVisible());
    }
}

TEST_F(ControlLook, OnlyALinkTakesAPressFromWhatHoldsTheLabel)
{
    Show(R"(TapArea { objectName: "row"; width: 900; Label { objectName: "label" } })");
    auto* label = Find<Label>("label");
    const auto& links = Record(label->LinkClicked);
    const int& rowClicks = Count(Find<Button>("row")->Clicked);
    label->SetText("Read all of <link=terms>the terms</link>");
    // The left end falls on plain words, so the press goes to the row. The right end falls on the
    // link, so the row does not hear of it.
    Click(label, 0.1);
    Click(label, 0.9);
    // As plain text the tag is only characters. The click then counts for the row, which makes
    // two, and no second link is recorded.
    label->SetPlainText("<link=evil>all of this</link>");
    Click(label);
    EXPECT_THAT(links, testing::ElementsAre("terms"));
    EXPECT_EQ(rowClicks, 2);
    EXPECT_EQ(Glyphs(label)->property("textFormat").toInt(), Qt::PlainText);
}

TEST_F(ControlLook, APictureIsTintedAndFilled)
{
    Show(R"(Picture { objectName: "picture"; width: 400; height: 400; tint: "red" })");
    auto* picture = Find<Picture>("picture");
    QImage white(8, 8, QImage::Format_RGB32);
    // White takes on the tint unchanged, so a filled part is pure red and can be compared exactly.
    white.fill(Qt::white);
    picture->SetImage(white);

    // The quarters that are red, clockwise from the top right.
    const auto quarters = [&](Picture::Fill fill, double amount) {
        picture->SetFillMethod(fill);
        picture->SetFillAmount(amount);
        const QImage drawn = Draw();
        QString shown;
        // Samples the middle of each quarter in the order upper right, lower right, lower left,
        // upper left.
        for (const QPointF at : {QPointF(0.8, 0.2), QPointF(0.8, 0.8), QPointF(0.2, 0.8), QPointF(0.2, 0.2)})
            shown += drawn.pixelColor(At(picture, at.x(), at.y())) == Qt::red ? u'x' : u'-';
        return shown;
    };
    // Three quarters clockwise from the top leave only the upper left empty. A quarter
    // anticlockwise fills just that one, half rightwards fills the left side, and half upwards
    // fills the lower side.
    EXPECT_EQ(quarters(Picture::Fill::Clockwise, 0.75), "xxx-");
    EXPECT_EQ(quarters(Picture::Fill::Anticlockwise, 0.25), "---x");
    EXPECT_EQ(quarters(Picture::Fill::Rightwards, 0.5), "--xx");
    EXPECT_EQ(quarters(Picture::Fill::Upwards, 0), "----");
    EXPECT_EQ(quarters(Picture::Fill::Upwards, 0.5), "-xx-");
}

TEST_F(ControlLook, ArtThatCoversItsItemShowsTheSamePartAtEverySize)
{
    Show(R"(Picture {
        objectName: "ground"; width: 1080; height: 1920; fit: Picture.Cover
        source: "qrc:/qt/qml/Ostrel/Ui/frames/art/ground.svg"
    })");
    auto* ground = Find<Picture>("ground");
    const QImage whole = Draw();
    // The item loses 84 at the top and 84 at the bottom, 1920 - 1752 = 168, while its width stays.
    // Its middle is then where it was, and the art must not move or change scale.
    ground->setY(84);
    ground->setHeight(1752);
    const QImage cropped = Draw();
    // A QRect made from two points includes both corners, so one pixel is taken off the far
    // corner.
    const QRect shown(At(ground, 0, 0), At(ground, 1, 1) - QPoint(1, 1));
    EXPECT_EQ(cropped.copy(shown), whole.copy(shown));
}

/// The largest difference of any channel between two equal parts of the window.
int Difference(const QImage& drawn, const QRect& part, const QPoint& other)
{
    int most = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            // Finds the pixel at the same offset in the other part: with part.x() at 540 and
            // other.x() at 0, x = 550 is compared with 10. Both parts must lie within the image.
            // Alpha is not compared.
            const QRgb b = drawn.pixel(x + other.x() - part.x(), y + other.y() - part.y());
            most = std::max(
                {most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return most;
}

TEST_F(ControlLook, AGroundIsItsLightAndItsArtInOnePicture)
{
    // The ground as a screen drew it before, a light and the art over it, beside the one picture that stands for both.
    Show(R"(
        Item {
            width: 540; height: 960
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.mix(Theme.groundLight, "#d03030", 0.28) }
                    GradientStop { position: 0.3; color: Theme.groundLight }
                    GradientStop { position: 1; color: Theme.ground }
                }
            }
            Picture { anchors.fill: parent; fit: Picture.Cover; source: "qrc:/qt/qml/Ostrel/Ui/frames/art/ground.svg" }
        }
        Ground {
            objectName: "ground"; x: 540; width: 540; height: 960; accent: "#d03030"
            source: "qrc:/qt/qml/Ostrel/Ui/frames/art/ground.svg"
        }
    )");
    auto* ground = Find<QQuickItem>("ground");
    const QImage drawn = Draw();
    const QRect shown(At(ground, 0, 0), At(ground, 1, 1) - QPoint(1, 1));
    // The light and art drawn separately start at x = 0, at the same height as the ground. A
    // difference of 3 in a channel of 255 is let pass.
    EXPECT_LE(Difference(drawn, shown, QPoint(0, shown.y())), 3);
}

TEST_F(ControlLook, AnOpaquePlateCastsAllOfItsShadow)
{
    // What lies under an opaque face is left out of its shadow, so it must cast the same as one that lets light
    // through.
    const QByteArray plates[] = {"radius: 48", "radius: 150", "radius: 90; squareBottom: true; lip: 24", "radius: 0"};
    QByteArray items;
    for (int row = 0; row < 4; ++row) {
        // The second colour is the first with an alpha of 254 out of 255: hardly different to the
        // eye, but no longer opaque.
        for (const QByteArray color : {"#4030a0", "#fe4030a0"}) {
            items += "Surface { objectName: '" + QByteArray::number(row) + color
                + "'; width: 300; height: 300; shadow: 40; ";
            // The colour with alpha has nine characters and the other seven, so the length picks
            // the column, 100 or 600. The rows start at 100, 550, 1000 and 1450.
            items +=
                "x: " + QByteArray(color.size() > 7 ? "600" : "100") + "; y: " + QByteArray::number(100 + 450 * row);
            items += "; color: '" + color + "'; edgeWidth: 3; " + plates[row] + " }\n";
        }
    }
    Show(items);
    const QImage drawn = Draw();
    for (int row = 0; row < 4; ++row) {
        const QQuickItem* opaque = Find<QQuickItem>(QString::number(row) + "#4030a0");
        const QQuickItem* clear = Find<QQuickItem>(QString::number(row) + "#fe4030a0");
        // Widens the compared part by 30 pixels on each side, so that the shadow around the plate
        // is compared along with its face.
        const QPoint reach(30, 30);
        const QRect around(At(opaque, 0, 0) - reach, At(opaque, 1, 1) + reach);
        EXPECT_LE(Difference(drawn, around, At(clear, 0, 0) - reach), 3) << plates[row].constData();
    }
}

TEST_F(ControlLook, AToastStaysForItsTimeAndThenAllIsIdle)
{
    Show(R"(DialogFrame { Button { text: "A" } Field {} Spinner { visible: false } } Toast { objectName: "toast" })");
    auto* toast = Find<Toast>("toast");
    toast->Show("first");
    Wait(2.5);
    toast->Show("<b>second");
    Wait(2.5);
    // The second toast starts at 2.5 seconds and is still there at 5, so it has its own full time
    // and not the rest of the first one's. Its "<b>" is shown as typed. By 4 seconds after its
    // start it must be gone.
    EXPECT_EQ(Find<Label>("toastText")->PlainText(), "<b>second");
    Wait(1.5);
    EXPECT_FALSE(FindItem("toastText"));

    // Lets events still under way finish before frames are counted.
    QTest::qWait(30);
    int frames = 0;
    // Declared after the counter and so destroyed before it; the connection ends first and never
    // writes to a counter that is gone.
    const QObject listener;
    QObject::connect(Window(), &QQuickWindow::afterAnimating, &listener, [&frames] { ++frames; });
    Wait(1);
    QTest::qWait(30);
    // With the toast gone, the spinner hidden and no field being edited, nothing may ask for
    // another frame. An animation left running would show up here.
    EXPECT_EQ(frames, 0);
}

TEST(Theme, EveryInkCanBeReadOnItsGround)
{
    // Every ink is paired with every ground, so a new colour in either list must suit the whole
    // other list. 4.5 is the least contrast that WCAG level AA asks for text of normal size.
    for (const QColor& ground : {Theme::Ground, Theme::Well, Theme::GroundLight, Theme::Card, Theme::CardLight}) {
        for (const QColor& ink : {Theme::Text, Theme::TextMuted, Theme::Highlight, Theme::Success, Theme::Warning,
                                  Theme::Danger, Theme::Info})
            EXPECT_GE(Theme::Contrast(ink, ground), 4.5) << qPrintable(ink.name() + " on " + ground.name());
    }
    // Fills need only suit the one ink that inkOn picks for them.
    for (const QColor& fill : {Theme::Accent, Theme::Green, Theme::Gold, Theme::Red, Theme::Blue})
        EXPECT_GE(Theme::Contrast(Theme::inkOn(fill), fill), 4.5) << qPrintable(fill.name());
}

} // namespace
} // namespace ostrel::test
