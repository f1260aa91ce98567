#include "ui/text/Label.h"

#include "platform/text/Markup.h"
#include "ui/base/InputBlocker.h"
#include "ui/text/Texts.h"

#include <QFontMetricsF>
#include <QQmlEngine>
#include <QScopedValueRollback>

namespace ostrel {
namespace {

/// A fitted text is cut short rather than made smaller than this.
constexpr double MinFittedScale = 0.7;
/// Devanagari sits higher in its line than Latin does, by this share of the font size.
constexpr double DevanagariDrop = 0.12;

/// The width of the text on show without wrapping. A wrapping Text gives a plain text of several lines the width of
/// all of them side by side, so those are measured line by line.
double NaturalWidth(const QQuickItem& glyphs, bool styled)
{
    const QString shown = glyphs.property("text").toString();
    if (styled || !shown.contains(u'\n'))
        return glyphs.implicitWidth();
    const QFontMetricsF metrics(glyphs.property("font").value<QFont>());
    double widest = 0;
    for (const QString& line : shown.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

} // namespace

void Label::SetText(const QString& markup)
{
    // Count-ups hand the same text on many frames: it is translated and laid out once.
    if (key.isEmpty() && markup == ownText)
        return;
    ownText = markup;
    if (key.isEmpty())
        Refresh();
    else
        SetKey({});
}

void Label::SetPlainText(const QString& plain)
{
    SetText(Markup::Escape(plain));
}

void Label::SetBoundText(const QString& markup)
{
    if (markup == ownText)
        return;
    ownText = markup;
    Refresh();
}

QString Label::PlainText() const
{
    return Markup::ToPlainText(text);
}

void Label::componentComplete()
{
    QQuickItem::componentComplete();
    connect(&Texts::Of(*qmlEngine(this)), &Texts::changed, this, &Label::Refresh);
    connect(glyphs, &QQuickItem::implicitWidthChanged, this, &Label::Measure);
    connect(glyphs, &QQuickItem::implicitHeightChanged, this, &Label::Arrange);
    connect(this, &QQuickItem::implicitWidthChanged, this, &Label::RelayParent);
    connect(this, &QQuickItem::implicitHeightChanged, this, &Label::RelayParent);
    Refresh();
}

void Label::Refresh()
{
    if (!isComponentComplete())
        return;
    const QString previous = std::exchange(text, key.isEmpty() ? ownText : Texts::Of(*qmlEngine(this)).Get(key));
    ShowText();
    Measure();
    if (text != previous)
        Q_EMIT textChanged();
}

void Label::ShowText()
{
    const QScopedValueRollback arrangeOnceAfterwards(arranging, true);
    const bool inLanguageFont = key.isEmpty() ? localized : text != key;
    const LanguageFont language = inLanguageFont ? Texts::Of(*qmlEngine(this)).Font() : LanguageFont();
    QFont font = Theme::font(fontSize, bold, text);
    if (!language.family.isEmpty())
        font.setFamilies(QStringList(language.family) + font.families());
    font.setWordSpacing(fontSize * language.wordSpacing / 100);

    // Emptied first, so that the old text is never laid out in the new font, nor a plain one read as rich text.
    // A blank stays, because a rich text that is empty keeps its old font. The blank takes the new font as plain
    // text: Text notes the font only when it lays plain text out, and lays a rich one out again at every polish
    // while its font differs from the one noted.
    const bool wasStyled = std::exchange(styled, Markup::IsStyled(text));
    if (styled != wasStyled || font != glyphs->property("font").value<QFont>()) {
        glyphs->setProperty("text", QString(" "));
        glyphs->setProperty("textFormat", Qt::PlainText);
        glyphs->setProperty("font", font);
    }
    glyphs->setProperty("textFormat", styled ? Qt::RichText : Qt::PlainText);
    glyphs->setProperty("font", font);
    glyphs->setProperty("lineHeight", 1 + language.lineSpacing / 100);
    glyphs->setProperty("text", styled ? Markup::ToRichText(text, fontSize) : Markup::ToPlainText(text));
    setAcceptedMouseButtons(styled && text.contains(u"<link", Qt::CaseInsensitive) ? Qt::LeftButton : Qt::NoButton);
}

void Label::Measure()
{
    if (arranging)
        return;
    setImplicitWidth(std::ceil(NaturalWidth(*glyphs, styled)));
    Arrange();
}

void Label::Arrange()
{
    if (arranging || !isComponentComplete())
        return;
    const QScopedValueRollback once(arranging, true);
    const double naturalWidth = implicitWidth();
    double shrink = 1;
    if (fitted && width() > 0 && width() < naturalWidth)
        shrink = styled ? width() / naturalWidth : std::max(width() / (naturalWidth + 1), MinFittedScale);
    glyphs->setScale(shrink);
    glyphs->setWidth(width() > 0 ? width() / shrink : naturalWidth);
    const double textHeight = std::ceil(glyphs->implicitHeight());
    setImplicitHeight(textHeight);

    const double spare = height() - textHeight * shrink;
    const double top = align.testFlag(Qt::AlignTop) ? 0 : align.testFlag(Qt::AlignBottom) ? spare : spare / 2;
    glyphs->setY(top + (Theme::HasDevanagari(text) ? DevanagariDrop * fontSize * shrink : 0));
}

void Label::RelayParent()
{
    // Qt re-lays a layout nested in another only when its own size changes, so our new size could go unseen.
    if (QQuickItem* layout = parentItem(); layout && layout->inherits("QQuickLayout"))
        layout->polish();
}

void Label::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        Arrange();
}

QString Label::LinkAt(const QPointF& position) const
{
    const QPointF at = mapToItem(glyphs, position);
    QString link;
    QMetaObject::invokeMethod(glyphs, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, at.x()),
                              Q_ARG(qreal, at.y()));
    return link;
}

void Label::mousePressEvent(QMouseEvent* event)
{
    pressedLink = LinkAt(event->position());
    event->setAccepted(!pressedLink.isEmpty());
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    if (const QString link = LinkAt(event->position()); link == pressedLink && !InputBlocker::Covers(this))
        LinkClicked.Dispatch(link);
}

} // namespace ostrel
