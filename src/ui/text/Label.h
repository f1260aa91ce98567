#pragma once

#include "ui/base/ControlProperty.h"
#include "ui/theme/Theme.h"

#include "platform/signals/Signal.h"

#include <QQuickItem>

namespace ostrel {

/// Text in our markup (see Markup.h). It wraps at the label's width, or with `fitted` shrinks to stay on one line.
class Label : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelBase)
    Q_PROPERTY(QString text READ Text WRITE SetBoundText NOTIFY textChanged)
    Q_PROPERTY(QString plainText READ PlainText NOTIFY textChanged)
    /// The skin's `Text`, which does the drawing.
    Q_PROPERTY(QQuickItem* glyphs MEMBER glyphs)
    /// Shows the text of this key, in whatever language is current.
    CONTROL_PROPERTY(QString, key, Key, {})
    /// A change recolours the glyphs and lays nothing out again.
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    CONTROL_PROPERTY(double, fontSize, FontSize, Theme::FontBody)
    CONTROL_FLAG(bold, Bold, false)
    CONTROL_FLAG(fitted, Fitted, false)
    /// Left, and vertically centred, unless it says otherwise.
    CONTROL_PROPERTY(Qt::Alignment, align, Align, Qt::AlignLeft)
    /// Draws a text that has no key in the language's own font, as is always done with a key.
    CONTROL_FLAG(localized, Localized, false)

public:
    /// With the identifier of the <link> that was pressed.
    Signal<QString> LinkClicked;

    using QQuickItem::QQuickItem;

    QColor Color() const { return color; }
    void SetColor(const QColor& newColor)
    {
        if (std::exchange(color, newColor) != newColor)
            Q_EMIT colorChanged();
    }

    /// The markup on show.
    QString Text() const { return text; }
    /// Replaces the key too. Text from the server or another player goes through `SetPlainText` or `Markup::Escape`.
    void SetText(const QString& markup);
    /// Shows the text as written, whatever tags it holds.
    void SetPlainText(const QString& plain);
    QString PlainText() const;

    /// The width without wrapping, and the height at the present width. Both are right as soon as the text is set.
    double PreferredWidth() const { return implicitWidth(); }
    double PreferredHeight() const { return implicitHeight(); }

Q_SIGNALS:
    void textChanged();
    void colorChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetBoundText(const QString& markup);
    void Refresh();
    void ShowText();
    void Measure();
    void Arrange();
    void RelayParent();
    QString LinkAt(const QPointF& position) const;

    QQuickItem* glyphs = nullptr;
    QColor color = Theme::Text;
    QString ownText;
    QString text;
    QString pressedLink;
    bool styled = false;
    bool arranging = false;
};

} // namespace ostrel
