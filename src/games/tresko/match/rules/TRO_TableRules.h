#pragma once

#include "games/tresko/match/protocol/TRO_TableRecords.h"

namespace ostrel::tresko {

// What the table shows, worked out from plain values: where players sit, who gets which card, which bets the bar
// holds and what an amount's count-up looks like.

/// The seat of a player on the screen: the own player sits in seat 0 and the others follow by seat number, wrapping
/// round. None for a number that falls outside the seats.
std::optional<int> RelativeSeatIndex(int myPlayerNumber, int playerNumber, int seatCount);

struct CardDeal {
    QString playerId;
    int cardIndex = 0; ///< 0 to 2 for the hand, 3 for the common card.

    bool operator==(const CardDeal&) const = default;
};

/// One participant of a deal: `seated` is false when his number has no seat on the screen.
struct DealSeat {
    QString playerId;
    bool seated = true;
};

/// The cards of one deal, in order: starting after the dealer (or with the first when he is last or no
/// participant), three rounds for the hand and one for the common card, the card index rising after each round.
QList<CardDeal> DealOrder(const QList<DealSeat>& participants, const QString& dealerId, bool isCommonCard);

enum class TRO_BarButton { Pack, Sideshow, Showdown, Chaal, AllIn, RaisePopup, Accept, Reject };

/// Which of a seat's four card slots show their face: 0 to 2 the player's own, 3 the common card. The own player
/// sees his first card while blind, a seen player his common card, and all open once the other two are known.
/// `considerIsActive` keeps a player who is out of the hand from opening his first card.
QList<bool> SlotsFaceUp(const TRO_PlayerVo& player, const QString& commonCard, bool isMyPlayer, bool considerIsActive);

/// The bets that the bar holds on the own turn, left to right; none when it offers nothing.
QList<TRO_BarButton> BarButtons(const TRO_JoinTableResponseVo& table);
/// The x of each of `count` buttons across the bar.
QList<double> BarButtonPositions(qsizetype count);

/// What "raise" sends for a slider value: two decimals, in the shortest form, or the limit's own text above it.
QString RaiseAmountText(double sliderValue, const QString& limitAmount);
/// A raise that takes the whole stack goes as "allin".
bool IsRaiseAllIn(const QString& raiseAmount, const QString& stack);

/// The colours in which amounts count: the table's green and red are the theme's readable shades of them.
namespace TRO_CountColors {
inline const QString Still = "#F9E555";
inline const QString Up = "#5BE88A";
inline const QString Down = "#FF919B";
} // namespace TRO_CountColors

/// The colour of a count-up: still when the amount barely changes, else up or down. A stake never counts down.
QString CountColor(double from, double to, bool canFall = true);

/// The seconds that the own turn lasts on the screen: it ends half a second before the server's deadline.
double TurnDisplaySeconds(double secondsLeft);
/// Seconds into a clip of `clipSeconds` at which a countdown sound starts, so that it ends with the time left.
double CountdownClipOffset(double secondsLeft, double clipSeconds);

/// The range of a buy-in: from the least buy-in up to the pot limit less the stack, or the whole wallet if that is
/// less. The wallet counts in whole rupees.
struct BuyInRange {
    double wallet = 0;
    double minimum = 0;
    double maximum = 0;

    /// A range whose top lies below its bottom cannot be bought.
    bool CanBuy() const { return maximum >= minimum; }
    /// What is sent for a slider value: the wallet's text once the value reaches it.
    QString AmountFor(double sliderValue) const;
};
BuyInRange BuyInRangeOf(const QString& walletBalance, const QString& currentAmount, const TRO_TableTypeVo& table);

} // namespace ostrel::tresko
