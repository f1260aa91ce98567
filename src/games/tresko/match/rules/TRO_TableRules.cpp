/*
 * Free functions that turn plain table values into what the screen shows, without changing their
 * input or keeping state. Seats, deal order and open cards serve the seat views, while the button,
 * raise and buy-in functions serve the betting controls. Amounts arrive as text, are compared as
 * numbers and go back out as text.
 */
#include "games/tresko/match/rules/TRO_TableRules.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "platform/text/Format.h"

#include <cmath>

namespace ostrel::tresko {

std::optional<int> RelativeSeatIndex(int myPlayerNumber, int playerNumber, int seatCount)
{
    if (seatCount <= 0 || playerNumber < 1 || myPlayerNumber < 1)
        return std::nullopt;
    int index = playerNumber - myPlayerNumber;
    // With 5 seats, own number 4 and player number 2, the difference of -2 becomes seat 3.
    if (index < 0)
        index += seatCount;
    // A number above the seat count ends here: own number 1 and player 6 of 5 give 5, which is no
    // seat.
    if (index < 0 || index >= seatCount)
        return std::nullopt;
    return index;
}

QList<CardDeal> DealOrder(const QList<DealSeat>& participants, const QString& dealerId, bool isCommonCard)
{
    QList<CardDeal> deals;
    const qsizetype count = participants.size();
    if (count == 0)
        return deals;
    const auto dealer = std::ranges::find(participants, dealerId, &DealSeat::playerId);
    // With three participants and the dealer at index 1, the deal starts at 2 and goes on with 0
    // and 1.
    const qsizetype first = dealer == participants.end() ? 0 : (dealer - participants.begin() + 1) % count;
    const int rounds = isCommonCard ? 1 : 3;
    const int firstCard = isCommonCard ? 3 : 0;
    for (int round = 0; round < rounds; ++round) {
        for (qsizetype step = 0; step < count; ++step) {
            const DealSeat& seat = participants[(first + step) % count];
            // A participant without a seat is skipped but still takes his step, so the order of
            // the others holds.
            if (seat.seated)
                deals.append({seat.playerId, firstCard + round});
        }
    }
    return deals;
}

QList<bool> SlotsFaceUp(const TRO_PlayerVo& player, const QString& commonCard, bool isMyPlayer, bool considerIsActive)
{
    const auto [cards, hasHiddenCards] = player.GetCards();
    // The common card is appended, so it falls into slot 3 when the hand has three entries.
    // Reading past the end with value() gives an empty text, hence a closed slot.
    const QStringList entries = cards + QStringList{commonCard};
    const bool gate = player.Active() || !considerIsActive;
    const bool allOpen = gate && hasHiddenCards;
    QList<bool> faceUp;
    for (int slot = 0; slot < 4; ++slot) {
        const bool isSet = !entries.value(slot).isEmpty();
        const bool mayOpen = (slot == 0 && gate) || player.seen;
        // A blind own player in the hand opens slot 0 alone. A seen opponent whose other cards are
        // unknown opens slot 3 alone.
        faceUp.append(isSet && mayOpen && (allOpen || slot == 3 || isMyPlayer));
    }
    return faceUp;
}

QList<TRO_BarButton> BarButtons(const TRO_JoinTableResponseVo& table)
{
    if (!table.CanShowButtons())
        return {};
    QList<TRO_BarButton> buttons{TRO_BarButton::Pack};
    // Showdown displaces sideshow, and chaal displaces all in, so there are at most four buttons,
    // the largest count that BarButtonPositions places.
    if (table.CanShowdown())
        buttons.append(TRO_BarButton::Showdown);
    else if (table.CanSideshow())
        buttons.append(TRO_BarButton::Sideshow);
    if (table.CanChaal())
        buttons.append(TRO_BarButton::Chaal);
    else if (table.CanAllIn())
        buttons.append(TRO_BarButton::AllIn);
    if (table.CanRaise())
        buttons.append(TRO_BarButton::RaisePopup);
    return buttons;
}

QList<double> BarButtonPositions(qsizetype count)
{
    switch (count) {
    case 1:
        return {0};
    case 2:
        return {-260, 260};
    case 3:
        return {-390, 0, 390};
    case 4:
        return {-390, -130, 130, 390};
    default:
        return {};
    }
}

QString RaiseAmountText(double sliderValue, const QString& limitAmount)
{
    const double amount = ParseDouble(ToText(sliderValue, "0.00")).value_or(0);
    return amount <= ToDouble(limitAmount) ? ToText(amount) : limitAmount;
}

bool IsRaiseAllIn(const QString& raiseAmount, const QString& stack)
{
    return ToDouble(raiseAmount) >= ToDouble(stack);
}

QString CountColor(double from, double to, bool canFall)
{
    if (std::abs(to - from) < 0.01)
        return TRO_CountColors::Still;
    return to > from || !canFall ? TRO_CountColors::Up : TRO_CountColors::Down;
}

double TurnDisplaySeconds(double secondsLeft)
{
    return std::max(secondsLeft - 0.5, 0.0);
}

double CountdownClipOffset(double secondsLeft, double clipSeconds)
{
    // With 3 seconds left of a 5 second clip, playback starts at 2.
    return secondsLeft < clipSeconds ? clipSeconds - std::max(secondsLeft, 0.0) : 0.0;
}

QString BuyInRange::AmountFor(double sliderValue) const
{
    return sliderValue < wallet ? ToText(sliderValue) : ToText(wallet);
}

BuyInRange BuyInRangeOf(const QString& walletBalance, const QString& currentAmount, const TRO_TableTypeVo& table)
{
    BuyInRange range;
    range.wallet = std::floor(ToDouble(walletBalance));
    range.minimum = ToDouble(table.minJoinAmount);
    // A pot limit of 1000, a stack of 400 and a wallet of 250.7 give a maximum of 250, the lesser
    // of 600 and the floored wallet.
    range.maximum = std::min(ToDouble(table.potLimit) - ToDouble(currentAmount), range.wallet);
    return range;
}

} // namespace ostrel::tresko
