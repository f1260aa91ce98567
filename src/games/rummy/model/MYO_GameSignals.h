#pragma once

#include "core/backend/MVK_BackendResponseVo.h"
#include "games/rummy/cards/MYO_CardVo.h"
#include "games/rummy/history/MYO_HistoryRecords.h"
#include "games/rummy/protocol/MYO_MoveRecords.h"
#include "platform/signals/Signal.h"

namespace ostrel::rummy {

class MYO_CardCell;
class MYO_CardView;

/// The messages between Rummy's table, its pieces and its commands. The table screen dispatches most of them from the
/// server's events; the pieces report the player's actions back.
class MYO_GameSignals {
public:
    // Joining
    /// A lobby's cell: the player would sit at a table of this type.
    Signal<MYO_TableTypeVo> JoinTable;
    /// The table screen, opened without a game to resume, asks for a table.
    Signal<MYO_JoinTableReqVo> JoinTableReq;

    // The table
    Signal<> OnMatchingTable;
    Signal<> OnJoinedTable;
    Signal<> OnRoundStarted;
    Signal<> OnRoundEnded;
    Signal<> OnDealCards;
    Signal<> OnTurnChanged;
    Signal<> EnablePlayerInput;
    Signal<> DisablePlayerInput;
    Signal<> CloseGame;

    // The hand
    Signal<> OnTurnStatusChanged;
    Signal<> OnSelectCardCountChanged;
    Signal<> OnBeginCardDrag;
    Signal<> OnCardDrag;
    Signal<> OnEndCardDrag;
    Signal<QList<MYO_Card>> CreateGroup;
    /// The place drawn from, and the card.
    Signal<QString, MYO_Card> DrawCard;
    /// The place thrown to, the cell thrown from, and the seconds of the move.
    Signal<QString, MYO_CardCell*, double> ThrowCard;
    /// Who threw, the place thrown to, the seconds, and true when the card starts from no place on the screen.
    Signal<QString, MYO_CardCell*, double, bool> OnThrowCard;
    /// Who drew, the drawn card, the seconds, and true when it came from the open pile.
    Signal<QString, MYO_CardView*, double, bool> OnDrawCard;
    Signal<> SendDrop;
    /// The seats after a regrouping, the table after a draw, a throw or a declaration: "groupReq" follows.
    Signal<> OnGroupCardChanged;
    /// True to report the new grouping too.
    Signal<bool> CalcuateGroupValidation;
    Signal<> SendFinishDeclareCard;
    /// The player whose time, or bonus time, ran out.
    Signal<QString> OnTurnInputTimeEnd;
    Signal<QString> OnBonusTurnInputTimeEnd;

    // The rounds of a table
    /// The page asked for, and the table.
    Signal<MYO_RoundHistoryRequestVo, QString> GetRoundHistory;
    Signal<MVK_BackendResponseVo> SetRoundHistory;

    // Dialogs and popups
    /// The text, and whether the Declare button shows.
    Signal<QString, bool> ShowTableDialog;
    Signal<> HideTableDialog;
    Signal<QString> ShowPlayerDialog;
    Signal<> HidePlayerDialog;
    Signal<> RefreshResultView;
    Signal<> OnSendMessage;
    Signal<> OnSendEmoji;
};

} // namespace ostrel::rummy
