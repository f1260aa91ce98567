/*
 * Stateless helpers turn a seat's records, state and turn time into display text, localization
 * keys and a ring colour, keeping nothing between calls.
 */
#include "games/tresko/seats/TRO_SeatTexts.h"

#include "games/tresko/cards/TRO_CardText.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

#include <cmath>

namespace ostrel::tresko {

QString PlayerInfoText(const MVK_PlayerInfoVo& info, const QString& formattedAmount)
{
    return Format("{0}\n<color=#F9E555><size=32>{1}</size></color>", Markup::Escape(info.GetName()), formattedAmount);
}

QString WinnerInfoText(const std::optional<TRO_PlayerCardsInfoVo>& hand)
{
    if (!hand || hand->cards.size() < 3)
        return {};
    return Format("{0}\n{1}", Markup::Escape(hand->category), Markup::Escape(RanksOf(hand->cards)));
}

QString StateKey(const QString& state, bool isActive)
{
    // A state is matched only within its own branch: "Blind" on an inactive seat gets no key, nor
    // does an empty state on an active one.
    if (isActive) {
        if (state == u"Blind")
            return "TRO_Gameplay_025";
        if (state == u"Seen")
            return "TRO_Gameplay_019";
        return state == u"All In" ? "TRO_GameplayButtons_004" : QString();
    }
    if (state == u"Packed")
        return "TRO_Gameplay_024";
    if (state == u"Rebuying")
        return "TRO_Gameplay_023";
    return state.isEmpty() ? "TRO_Gameplay_022" : QString();
}

QColor TurnRingColor(double elapsedShare)
{
    static const QColor green(0x5B, 0xE8, 0x8A);
    static const QColor yellow(0xFF, 0xEF, 0x00);
    static const QColor red(0xFF, 0x4D, 0x5E);
    // Keeps the blend factor within 0 to 1, so no channel is extrapolated past its end colours.
    const double share = std::clamp(elapsedShare, 0.0, 1.0);
    const auto mix = [](const QColor& from, const QColor& to, double t) {
        return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                                from.greenF() + (to.greenF() - from.greenF()) * t,
                                from.blueF() + (to.blueF() - from.blueF()) * t);
    };
    // Each half is stretched to a full blend: 0.25 lies midway from green to yellow, 0.75 midway
    // from yellow to red.
    return share < 0.5 ? mix(green, yellow, share * 2) : mix(yellow, red, share * 2 - 1);
}

int SecondsShown(double secondsLeft)
{
    // Rounding up keeps 1 showing at 0.2 seconds left; negative time gives 0.
    return std::max(0, static_cast<int>(std::ceil(secondsLeft)));
}

} // namespace ostrel::tresko
