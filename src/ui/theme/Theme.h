#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#define THEME_VALUE(Type, name, Name, value)                                                                           \
    Q_PROPERTY(Type name MEMBER Name CONSTANT)                                                                         \
    static inline const Type Name = Type(value);

namespace ostrel {

/// The product's colours and sizes: `Theme.highlight` in a template, `Theme::Highlight` in C++.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Grounds, from the deepest to the most raised.
    THEME_VALUE(QColor, ground, Ground, 0x140B34U)
    THEME_VALUE(QColor, well, Well, 0x170D3EU)
    THEME_VALUE(QColor, groundLight, GroundLight, 0x2A1566U)
    THEME_VALUE(QColor, card, Card, 0x311D78U)
    THEME_VALUE(QColor, cardLight, CardLight, 0x412A96U)
    THEME_VALUE(QColor, edge, Edge, 0x6450C4U)

    // Inks. Each can be read on every ground above.
    THEME_VALUE(QColor, text, Text, 0xFFFFFFU)
    THEME_VALUE(QColor, textMuted, TextMuted, 0xC4B9F2U)
    THEME_VALUE(QColor, highlight, Highlight, 0xFFEF00U)
    THEME_VALUE(QColor, success, Success, 0x5BE88AU)
    THEME_VALUE(QColor, warning, Warning, 0xFFB547U)
    THEME_VALUE(QColor, danger, Danger, 0xFF919BU)
    THEME_VALUE(QColor, info, Info, 0x85E4FFU)

    // Fills of buttons, badges and headers. `inkOn()` gives the ink for each.
    THEME_VALUE(QColor, accent, Accent, 0x7040F0U)
    THEME_VALUE(QColor, green, Green, 0x3FD862U)
    THEME_VALUE(QColor, gold, Gold, 0xFFCE1FU)
    THEME_VALUE(QColor, red, Red, 0xD92645U)
    THEME_VALUE(QColor, blue, Blue, 0x1F68E0U)
    THEME_VALUE(QColor, disabled, Disabled, 0x463C74U)

    THEME_VALUE(int, fontSmall, FontSmall, 30)
    THEME_VALUE(int, fontBody, FontBody, 36)
    THEME_VALUE(int, fontLarge, FontLarge, 44)
    THEME_VALUE(int, fontTitle, FontTitle, 56)
    THEME_VALUE(int, fontHuge, FontHuge, 84)

    THEME_VALUE(int, gapSmall, GapSmall, 12)
    THEME_VALUE(int, gap, Gap, 24)
    THEME_VALUE(int, gapLarge, GapLarge, 36)
    THEME_VALUE(int, margin, Margin, 48)

    THEME_VALUE(int, radiusSmall, RadiusSmall, 24)
    THEME_VALUE(int, radius, Radius, 36)
    THEME_VALUE(int, radiusLarge, RadiusLarge, 60)

    /// The least size of anything that is pressed.
    THEME_VALUE(int, target, Target, 120)
    /// Milliseconds of a control's own small movements.
    THEME_VALUE(int, quick, Quick, 120)

    using QObject::QObject;

    /// The font in which to draw `content`.
    Q_INVOKABLE static QFont font(double size, bool bold, const QString& content);
    /// `from` moved towards `to` by `share` (0 to 1).
    Q_INVOKABLE static QColor mix(const QColor& from, const QColor& to, double share);
    Q_INVOKABLE static QColor alpha(const QColor& color, double opacity);
    /// White or a deep shade of the fill, whichever reads better on it.
    Q_INVOKABLE static QColor inkOn(const QColor& fill);

    static bool HasDevanagari(const QString& content);
    /// The contrast ratio of two colours, 1 to 21.
    static double Contrast(const QColor& first, const QColor& second);
};

} // namespace ostrel
