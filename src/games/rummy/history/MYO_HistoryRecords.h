#pragma once

#include "core/backend/MVK_BackendRequestVo.h"
#include "core/backend/MVK_MetaVo.h"
#include "core/requests/MVK_PanelVo.h"
#include "games/common/history/RoundHistory.h"
#include "games/rummy/config/MYO_ConfigResponseVo.h"
#include "games/rummy/protocol/MYO_AssetConstants.h"

#include <QDateTime>

namespace ostrel::rummy {

/// One entry of Rummy's game history: a table that the player sat at.
struct MYO_GameHistoryCellVo {
    QString tableId;
    QString startAmount;
    QString endAmount;
    QDateTime createdAt;
    MYO_TableTypeVo tableType;

    /// Markup: the table's id, and under it in yellow the variation with its point value.
    QString GetTableText() const;
    void Fields(JsonFields& f);
};

/// Opens the rounds of one table.
struct MYO_RoundHistoryPopupVo : games::RoundHistoryPopupVo {
    MYO_RoundHistoryPopupVo();

    MYO_TableTypeVo TableType;

    QString Heading() const override;
};

/// One group of a player's hand in a round; only its cards are shown.
struct HandCard {
    QStringList cards;
    QString groupState;
    bool valid = false;

    void Fields(JsonFields& f) { f("cards", cards)("groupState", groupState)("valid", valid); }
};

/// One player of a round.
struct MYO_RoundHistoryPlayerInfoVo {
    QString userId;
    QString username;
    QString outcome; ///< "won" for the winner.
    QString winLossAmount;
    QString status;
    QString score;
    std::optional<int> avatar;
    QList<HandCard> handCards;

    bool IsMe(const QString& name) const { return username == name; }
    bool HasWon() const { return outcome == u"won"; }
    void Fields(JsonFields& f);
};

/// One round of a table.
struct MYO_RoundHistoryCellVo {
    QString tableId;
    QString joinFee;
    QString roundId;
    QString commissionAmount;
    QString winner; ///< The winner's user id.
    QString wildCard;
    QDateTime createdAt;
    QDateTime roundStartedAt;
    QDateTime updatedAt;
    MYO_TableTypeVo tableType;
    /// A missing player comes as none, and is dropped before the round is shown.
    QList<std::optional<MYO_RoundHistoryPlayerInfoVo>> userInfo;

    void Fields(JsonFields& f);
};

/// The rounds gathered page by page; a new one asks for five.
using MYO_RoundHistoryResponseVo = games::RoundHistoryPage<MYO_RoundHistoryCellVo>;
/// The request for a page: it carries the paging state to the command, and nothing on the wire.
using MYO_RoundHistoryRequestVo = games::RoundHistoryRequestVo;

} // namespace ostrel::rummy
