/*
 * Picks fonts by script and works out colours: blends, opacities and the ink for a fill. The
 * choice of ink rests on the contrast ratio, which in turn rests on the luminance of both colours.
 */
#include "ui/theme/Theme.h"

#include <algorithm>
#include <cmath>

namespace ostrel {
namespace {

// Relative luminance as WCAG defines it: 0 for black, 1 for white. The channels are made linear
// before they are weighed.
double Luminance(const QColor& color)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

} // namespace

QFont Theme::font(double size, bool bold, const QString& content)
{
    // Unless their font is named, emoji come out in outline.
    static const QStringList latin{"Noto Sans", "Noto Sans Devanagari", "Noto Color Emoji"};
    // The first family gives the line's metrics, and Qt warns when it cannot shape the script.
    static const QStringList hindi{"Noto Sans Devanagari", "Noto Sans", "Noto Color Emoji"};
    QFont result(HasDevanagari(content) ? hindi : latin);
    // Qt refuses a pixel size of 0 or less, so a size such as 0.4, which rounds to 0, becomes 1.
    result.setPixelSize(std::max(1, qRound(size)));
    result.setBold(bold);
    // Hinted widths hold at one scale only.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

bool Theme::HasDevanagari(const QString& content)
{
    return std::ranges::any_of(content, [](QChar character) { return character.script() == QChar::Script_Devanagari; });
}

QColor Theme::mix(const QColor& from, const QColor& to, double share)
{
    const auto part = [share](float a, float b) { return std::lerp(a, b, float(std::clamp(share, 0.0, 1.0))); };
    return QColor::fromRgbF(part(from.redF(), to.redF()), part(from.greenF(), to.greenF()),
                            part(from.blueF(), to.blueF()), part(from.alphaF(), to.alphaF()));
}

QColor Theme::alpha(const QColor& color, double opacity)
{
    QColor result = color;
    result.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return result;
}

QColor Theme::inkOn(const QColor& fill)
{
    const QColor shade = mix(fill, Qt::black, 0.82);
    // On a tie the white ink wins.
    return Contrast(Text, fill) >= Contrast(shade, fill) ? Text : shade;
}

double Theme::Contrast(const QColor& first, const QColor& second)
{
    const double ratio = (Luminance(first) + 0.05) / (Luminance(second) + 0.05);
    // The larger of the ratio and its inverse makes the order of the arguments irrelevant. White
    // and black give 1.05 / 0.05 = 21.
    return std::max(ratio, 1 / ratio);
}

} // namespace ostrel
