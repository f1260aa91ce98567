#pragma once

#include "games/callbreak/config/TKO_ConfigResponseVo.h"
#include "games/callbreak/protocol/TKO_CardVo.h"
#include "games/callbreak/protocol/TKO_TableRecords.h"

namespace ostrel::callbreak {

/// The card that the player threw before the server confirmed it.
struct ThrowCardData {
    bool initialised = false;
    std::optional<TKO_CardVo> throwCard;
    int index = -1; ///< Its slot in the hand.
};

/// The table being joined or played, the own hand and turn. It lives as long as the application.
class TKO_IGameModel {
public:
    virtual ~TKO_IGameModel() = default;

    std::optional<TKO_ConfigResponseVo> Config;
    /// Survives `ResetTable`, so that a new screen after a matching time-out sends it again.
    std::optional<TKO_JoinTableReqVo> JoinTableReqVo;
    /// The "reconnectGame" envelope while a reconnection is pending.
    std::optional<MVK_SocketVo> ReconnectedTable;
    std::optional<TKO_ScoreBoardResVo> ScoreBoardVo;
    /// The history's scoreboard requests so far: the open popup shows only the latest one's answer.
    int ScoreboardRequests = 0;
    QString MatchingTimeOut;
    QString MyPlayerID;
    QString CurrentTurnId;
    /// What the lobby's play again joins.
    std::optional<TKO_TableTypeVo> CurrentTableType;
    ThrowCardData ThrowCard;
    QList<TKO_CardVo> MyPlayerCards;
    bool ResultDecalred = false;
    /// Whether the player bid or threw a card himself in the round under way, which lets play again count down.
    /// A new round clears it.
    bool PlayedHimself = false;

    /// None before a join and after `ResetTable`.
    virtual TKO_TableVo* CurrentTable() = 0;
    const TKO_TableVo* CurrentTable() const { return const_cast<TKO_IGameModel*>(this)->CurrentTable(); }
    virtual bool IsReconnection() const = 0;
    /// Empty without a table.
    virtual QString GameStatus() const = 0;
    virtual bool IsMyTurn() const = 0;
    virtual bool IsLandscapeOn() const = 0;
    /// Whether the event names the current table; logs a mismatch under `tag`.
    virtual bool IsCurrentTable(const QString& tableId, const QString& tag) const = 0;

    /// Unreadable card texts are logged and skipped.
    virtual void AssignMyPlayerCards(const QStringList& cards) = 0;
    virtual void OnJoinedTable(const TKO_TableVo& table, const QString& matchingTimeOut) = 0;
    virtual void UpdateTable(const TKO_TableVo& table) = 0;
    virtual void UpdateStatus(const QString& status) = 0;
    virtual void ResetTable() = 0;
    /// The joining banner's text, or none without a table type.
    virtual std::optional<QString> GetTableDetails() const = 0;
};

} // namespace ostrel::callbreak
