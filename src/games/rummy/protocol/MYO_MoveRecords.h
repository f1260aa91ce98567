#pragma once

#include "games/rummy/protocol/MYO_TableRecords.h"

// The payloads of the table's events, in the order of a round.

namespace ostrel::rummy {

/// "joinTable".
struct MYO_JoinTableReqVo : MVK_SocketVo {
    QString tableTypeId;

    MYO_JoinTableReqVo() = default;
    explicit MYO_JoinTableReqVo(const QString& id)
        : tableTypeId(id)
    {
    }
    void Fields(JsonFields& f) override { f("tableTypeId", tableTypeId); }
};

/// "matchingTime", and inside "reconnectGame".
struct MYO_MatchingTimeVo : MVK_SocketVo {
    QString gameStatus;
    QString timeout;
    QString serverTime;

    void Fields(JsonFields& f) override { f("gameStatus", gameStatus)("timeout", timeout)("serverTime", serverTime); }
};

/// "joinTableRes".
struct MYO_JoinTableResVo : MVK_SocketVo {
    MYO_TableVo table;
    QString timeout;
    QString myPlayerId;
    bool accepted = false;

    void Fields(JsonFields& f) override
    {
        f("table", table)("timeout", timeout)("myPlayerId", myPlayerId)("accepted", accepted);
    }
};

/// The events that name their table.
struct MYO_TableEventVo : MVK_SocketVo {
    QString tableId;

    void Fields(JsonFields& f) override { f("tableId", tableId); }
};

/// "playerJoined".
struct MYO_PlayerJoinedResVo : MYO_TableEventVo {
    MYO_PlayerVo player;

    void Fields(JsonFields& f) override { f("tableId", tableId)("player", player); }
};

/// "leaveWaitingTableRes", "leftTableRes" and "playerLeftTable".
struct MYO_LeaveTableResponseVo : MYO_TableEventVo {
    bool accepted = false;
    QString playerId; ///< Who left.
    QString myPlayerId;

    void Fields(JsonFields& f) override
    {
        f("accepted", accepted)("tableId", tableId)("playerId", playerId)("myPlayerId", myPlayerId);
    }
};

/// "dealCards": the own hand, grouped by the server.
struct MYO_DealcardResVo : MYO_TableEventVo {
    QString gameStatus;
    QList<CardsGroupVo> cardsGroups;
    QString wildCard;
    QStringList openDeckCards; ///< Bottom first.
    QString timeout; ///< The end of the deal.

    void Fields(JsonFields& f) override;
};

/// "playerTurnRes".
struct MYO_PlayerTurnResVo : MYO_TableEventVo {
    QString playerId; ///< Whose turn it is.
    QString gameStatus; ///< "drawCard" or "discardCard".
    QString openDeckCard;
    /// What a draw from the closed deck takes; it is sent back in "drawReq". May be empty.
    QString closeDeckCard;
    int dropPoints = 0;
    QString myPlayerId;
    QString timeout;
    QString servertime;

    void Fields(JsonFields& f) override;
};

/// "drawReq".
struct MYO_DrawcardReqVo : MVK_SocketVo {
    QString card;
    QString drawFrom; ///< "OpenCardCell" or "CloseCardCell".

    MYO_DrawcardReqVo() = default;
    MYO_DrawcardReqVo(const QString& card, const QString& drawFrom)
        : card(card)
        , drawFrom(drawFrom)
    {
    }
    void Fields(JsonFields& f) override { f("card", card)("drawFrom", drawFrom); }
};

/// "drawRes".
struct MYO_DrawcardResVo : MYO_TableEventVo {
    QString playerId;
    QString myPlayerId;
    QString gameStatus;
    QString card;
    QString drawFrom;

    void Fields(JsonFields& f) override;
};

/// "discardReq".
struct MYO_DiscardReqVo : MVK_SocketVo {
    QString card;

    MYO_DiscardReqVo() = default;
    explicit MYO_DiscardReqVo(const QString& card)
        : card(card)
    {
    }
    void Fields(JsonFields& f) override { f("card", card); }
};

/// "discardRes".
struct MYO_DiscardResVo : MYO_TableEventVo {
    QString playerId;
    QString myPlayerId;
    QString card; ///< Now on top of the open pile.

    void Fields(JsonFields& f) override
    {
        f("tableId", tableId)("playerId", playerId)("myPlayerId", myPlayerId)("card", card);
    }
};

/// "declareReq": the card on the finish slot, and the groups without it.
struct MYO_DeclareReqVo : MVK_SocketVo {
    QString card;
    QList<CardsGroupVo> cardsGroups;

    MYO_DeclareReqVo() = default;
    MYO_DeclareReqVo(const QString& card, QList<CardsGroupVo> groups)
        : card(card)
        , cardsGroups(std::move(groups))
    {
    }
    void Fields(JsonFields& f) override { f("card", card)("cardsGroups", cardsGroups); }
};

/// "declareRes".
struct MYO_DeclareResVo : MYO_TableEventVo {
    QString playerId;
    QString myPlayerId;
    QString gameStatus;
    bool valid = false;
    QString card;
    QString timeout; ///< For the others to finish.

    void Fields(JsonFields& f) override;
};

/// "groupReq" and "finishReq".
struct MYO_GroupReqVo : MVK_SocketVo {
    QList<CardsGroupVo> cardsGroups;

    MYO_GroupReqVo() = default;
    explicit MYO_GroupReqVo(QList<CardsGroupVo> groups)
        : cardsGroups(std::move(groups))
    {
    }
    void Fields(JsonFields& f) override { f("cardsGroups", cardsGroups); }
};

/// "groupRes": its groups go under another key than the request's.
struct MYO_GroupResVo : MYO_TableEventVo {
    QList<CardsGroupVo> cardGroups;

    void Fields(JsonFields& f) override { f("tableId", tableId)("cardGroups", cardGroups); }
};

/// "dropRes".
struct MYO_DropResVo : MYO_TableEventVo {
    QString playerId;
    QString myPlayerId;

    void Fields(JsonFields& f) override { f("tableId", tableId)("playerId", playerId)("myPlayerId", myPlayerId); }
};

/// "finishRes" and "roundEnded".
struct MYO_GameResultResponseVo : MYO_TableEventVo {
    QString gameStatus; ///< "declareCards" while others still finish, "roundEnded" when final.
    QList<MYO_PlayerVo> players;
    QString myPlayerId;
    QString timeout; ///< When the next round starts or the table closes.

    const MYO_PlayerVo* GetPlayer(const QString& playerId) const;
    void Fields(JsonFields& f) override;
};

/// "reshuffleCloseDeck".
struct MYO_CloseDeckShuffle : MYO_TableEventVo {
    QString openDeckCard; ///< The one card left on the open pile.

    void Fields(JsonFields& f) override { f("tableId", tableId)("openDeckCard", openDeckCard); }
};

/// "maintenance".
struct MYO_MaintenanceResVo : MVK_SocketVo {
    bool status = false;

    void Fields(JsonFields& f) override { f("status", status); }
};

/// "reconnectGame" on the Rummy connection.
struct MYO_ReconnectionResVo : MVK_SocketVo {
    bool isReconnected = false;
    QString gameStatus;
    MYO_TableVo table;
    QString closeDeckCard;
    QString declareCard; ///< On the finish slot while declaring and after the round; may be empty.
    MYO_TableTypeVo tableType;
    MYO_MatchingTimeVo matchingTime;

    void Fields(JsonFields& f) override;
};

} // namespace ostrel::rummy
