#pragma once

#include "platform/signals/Signal.h"

#include <QString>

class QQuickItem;

namespace ostrel {
struct MVK_SocketVo;
} // namespace ostrel

namespace ostrel::callbreak {

class TKO_CardView;
struct TKO_JoinTableReqVo;
struct TKO_TableTypeVo;

/// Every message between Callbreak's screens, its table pieces and its commands; one instance for the module.
///
/// Records are only declared here: include the header of those you send or read.
class TKO_GameSignals {
public:
    /// A table type chosen in the lobby, by play again or by a link.
    Signal<TKO_TableTypeVo> JoinTable;
    /// What the gameplay screen sends when it is not resuming a game.
    Signal<TKO_JoinTableReqVo> JoinTableReq;
    /// The gameplay screen is gone, however it went: what waited on it ends.
    Signal<> GameplayScreenRemoved;
    /// An accepted join, a round's start and a reconnection.
    Signal<> OnJoinedTable;
    Signal<MVK_SocketVo> OnNewPlayerJoined;
    Signal<> PlayerLeave;
    Signal<> CloseGame;
    Signal<> OnRoundStarted;
    /// After "dealCards", "handBidTurn", "handBidRes" and "playerTurnRes".
    Signal<> OnGameEventReceived;
    Signal<> OnRoundEnded;
    /// A hand card played by the player: where it was let go, and its text.
    Signal<QQuickItem*, QString> ThrowCard;
    /// A card to fly to a seat's trick slot: the player, the card, seconds, and whether it leaves from the seat.
    Signal<QString, TKO_CardView*, double, bool> OnThrowCard;
    /// A seat's turn timer ran out.
    Signal<> OnTurnInputTimeEnd;
    /// The bid popup closed.
    Signal<> OnHidbidClosed;
    Signal<> OnHandCompleted;
    Signal<> OnDealCards;
    Signal<> OnSendMessage;
    Signal<> OnSendEmoji;
    /// The table's id, for a scoreboard fetched from the history.
    Signal<QString> GetScoreboard;
    /// Whether it is there, or the text key of why not.
    Signal<bool, QString> SetScoreboard;
};

} // namespace ostrel::callbreak
