#pragma once

#include "games/common/history/RoundHistory.h"
#include "games/tresko/match/protocol/TRO_TableRecords.h"

namespace ostrel::tresko {

/// One game of the account's game history.
struct TRO_GameHistoryCellVo {
    QString tableId;
    QString startAmount;
    QString endAmount;
    QDateTime createdAt;
    TRO_TableTypeVo tableType;

    void Fields(JsonFields& f)
    {
        f("tableId", tableId)("startAmount", startAmount)("endAmount", endAmount)("createdAt", createdAt);
        f("tableType", tableType);
    }
};

/// Opens a past table's rounds over the account's game history.
struct TRO_RoundHistoryPopupVo : games::RoundHistoryPopupVo {
    TRO_RoundHistoryPopupVo();

    /// Markup: the table's escaped id over the name of its type.
    QString TableType;

    QString Heading() const override { return TableType; }
};
/// The popup's request for a row of the game history.
TRO_RoundHistoryPopupVo RoundHistoryPopupOf(const TRO_GameHistoryCellVo& entry);

/// One player of a past round.
struct TRO_RoundHistoryPlayerInfoVo {
    QString userId;
    QString username;
    QString outcome; ///< "won" for a winner.
    QString winLossAmount;
    QString betAmount;
    QString playerAmount;
    QString status; ///< His last state.
    std::optional<QStringList> handCards;
    std::optional<TRO_PlayerCardsInfoVo> playerCardsInfo;

    bool IsMe(const QString& myUsername) const { return username == myUsername; }
    bool IsWinner() const { return outcome == u"won"; }
    void Fields(JsonFields& f)
    {
        f("userId", userId)("username", username)("outcome", outcome)("winLossAmount", winLossAmount);
        f("betAmount", betAmount)("playerAmount", playerAmount)("status", status)("handCards", handCards);
        f("playerCardsInfo", playerCardsInfo);
    }
};

/// One past round of a table.
struct TRO_RoundHistoryCellVo {
    QString _id;
    QString tableId;
    QString potAmount;
    QString tableCard; ///< The common card.
    int roundNo = 0;
    QDateTime createdAt;
    QStringList winners;
    TRO_TableTypeVo tableType;
    /// A missing player is dropped as the page is added.
    QList<std::optional<TRO_RoundHistoryPlayerInfoVo>> userInfo;

    void Fields(JsonFields& f)
    {
        f("_id", _id)("tableId", tableId)("potAmount", potAmount)("tableCard", tableCard)("roundNo", roundNo);
        f("createdAt", createdAt)("winners", winners)("tableType", tableType)("userInfo", userInfo);
    }
};

/// The rounds loaded so far, five to a page.
using TRO_RoundHistoryResponseVo = games::RoundHistoryPage<TRO_RoundHistoryCellVo>;
/// The request for a page: it carries the paging state to the command, and nothing on the wire.
using TRO_RoundHistoryRequestVo = games::RoundHistoryRequestVo;

/// What a game's row of the account's history shows. The table's id comes from the server, so it is escaped.
struct TRO_GameHistoryRowTexts {
    QString dateTime;
    QString tableId;
    QString startAmount;
    QString endAmount;
    /// The round-history popup's heading, from the same entry.
    QString heading;
};
TRO_GameHistoryRowTexts GameHistoryRowTexts(const TRO_GameHistoryCellVo& entry);

/// What a player's row of a past round shows. The name and the category are plain texts; the rest is markup.
struct TRO_RoundHistoryRowTexts {
    QString name;
    QString lastState;
    QString amount;
    QString winLossAmount;
    QString betAmount;
    QString winAmount;
    QString category;
    bool isWinner = false;
};
TRO_RoundHistoryRowTexts RoundHistoryRowTexts(const TRO_RoundHistoryPlayerInfoVo& player, bool isMe,
                                              const QString& youText);
/// The round's heading, "Round: 3" with `roundWord` in the player's language.
QString RoundNumberText(const QString& roundWord, int roundNo);

/// The table's green above 0 and red below, white for nothing won or lost.
QString GetwinLossColor(float amount);

} // namespace ostrel::tresko
