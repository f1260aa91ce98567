#pragma once

#include "core/session/MVK_PlayerInfoVo.h"
#include "core/socket/MVK_SocketVo.h"
#include "games/common/results/ResultPlayerData.h"
#include "games/handcricket/config/HC_ConfigResponseVo.h"

namespace ostrel::handcricket {

/// A role on the wire is "batsman" or anything else.
enum class HC_PlayerRole { Batsman, Bowler };
HC_PlayerRole RoleOf(const QString& role);

/// "joinTable" and "leaveWaitingTable".
struct HC_JoinTableReqVo : MVK_SocketVo {
    QString tableTypeId;

    HC_JoinTableReqVo() = default;
    explicit HC_JoinTableReqVo(const QString& tableTypeId)
        : tableTypeId(tableTypeId)
    {
    }
    void Fields(JsonFields& f) override { f("tableTypeId", tableTypeId); }
};

/// "bat" from the batsman, "bowl" from the bowler.
struct HC_RunsReqVo : MVK_SocketVo {
    QString tableId;
    int runs = 0; ///< Button i picks i + 1.
    int turnNo = 0;

    void Fields(JsonFields& f) override { f("tableId", tableId)("runs", runs)("turnNo", turnNo); }
};

/// "leaveTable".
struct HC_TableIdReqVo : MVK_SocketVo {
    QString tableId;

    HC_TableIdReqVo() = default;
    explicit HC_TableIdReqVo(const QString& tableId)
        : tableId(tableId)
    {
    }
    void Fields(JsonFields& f) override { f("tableId", tableId); }
};

/// A player at the table, and "playerJoined".
struct HC_PlayerVo {
    QString playerId;
    MVK_PlayerInfoVo playerInfo;

    void Fields(JsonFields& f) { f("playerId", playerId)("playerInfo", playerInfo); }
};

/// "joinTableRes".
struct HC_JoinTableResVo : MVK_SocketVo {
    QString myPlayerId;
    QString matchingTimeout; ///< Server time.
    QList<HC_PlayerVo> players;

    bool IsMe(const QString& playerId) const { return playerId == myPlayerId; }
    void Fields(JsonFields& f) override
    {
        f("myPlayerId", myPlayerId)("matchingTimeout", matchingTimeout)("players", players);
    }
};

/// "leaveWaitingTableRes".
struct HC_LeaveWaitingTableResponseVo : MVK_SocketVo {
    bool status = false; ///< False when nothing happened.
    QString leftPlayerId;
    QString oldMyPlayerId;
    QString newMyPlayerId;
    QList<HC_PlayerVo> players;

    bool CanLeave() const { return leftPlayerId == oldMyPlayerId; }
    void Fields(JsonFields& f) override;
};

/// "matchingTimeout"; neither field is read.
struct HC_MatchingTimeoutVo : MVK_SocketVo {
    QString timeout;
    QString serverTime;

    void Fields(JsonFields& f) override { f("timeout", timeout)("serverTime", serverTime); }
};

/// "checkIfJoinedRes", the answer to "checkIfJoined": the server speaks it, this client neither asks nor listens.
struct HC_CheckIfJoinedResponseVo : MVK_SocketVo {
    bool status = false;

    void Fields(JsonFields& f) override { f("status", status); }
};

/// A player's part in an innings.
struct PlayerRoles {
    QString playerId;
    QString role;
    QString score;
    QString wickets;

    void Fields(JsonFields& f) { f("playerId", playerId)("role", role)("score", score)("wickets", wickets); }
};

/// "inningStarted", and the model's current table.
struct HC_InningStartResVo : MVK_SocketVo {
    QString tableId;
    int innings = 0;
    QString winAmount;
    QString targetScore;
    int totalWickets = 0;
    QString startGameTimeout; ///< Server time of the first ball.
    QList<PlayerRoles> players;

    /// The player's entry, when it is there.
    const PlayerRoles* PlayerOf(const QString& playerId) const;
    void Fields(JsonFields& f) override;
};

/// "turnStart".
struct HC_TurnStartResVo : MVK_SocketVo {
    QString tableId;
    QString timeout; ///< Server time.
    QString playerRole; ///< The receiving player's.
    int turnNo = 0;
    QStringList batsmanRunsLimit;
    QStringList bowlersRunsLimit;

    /// The limits of the receiving player's part.
    const QStringList& OwnLimits() const;
    void Fields(JsonFields& f) override;
};

/// One player after a ball.
struct PlayerTurnEnd {
    QString playerId;
    int runs = 0; ///< The pick, which the hand shows.
    QString role;
    QString score;
    QString wickets;
    QStringList oversScore; ///< The innings' balls so far, "-1" for a wicket.

    void Fields(JsonFields& f);
};

/// "turnEnd".
struct HC_TurnEndVo : MVK_SocketVo {
    int turnNo = 0;
    bool isOut = false;
    QList<PlayerTurnEnd> players;

    void Fields(JsonFields& f) override { f("turnNo", turnNo)("isOut", isOut)("players", players); }
};

/// One player's result.
struct Players {
    QString playerId;
    QString name;
    QString username;
    std::optional<int> avatar;
    QString score;
    QString winAmount;
    bool isWinner = false;

    /// Plain text: `username` for a name that is empty or begins with "User", else the name cut to twelve characters.
    QString GetName() const;
    QUrl GetAvatarSprite() const;
    void Fields(JsonFields& f);
};

/// "gameEnd".
struct HC_GameEndedResVo : MVK_SocketVo {
    QString tableId;
    QList<Players> players;

    void Fields(JsonFields& f) override { f("tableId", tableId)("players", players); }
};

/// The result's rows, in the server's order.
QList<games::ResultPlayerData::Standing> StandingsOf(const HC_GameEndedResVo& result);
/// Whether the local player won; none when the result does not list them.
std::optional<bool> OwnResultOf(const HC_GameEndedResVo& result, const QString& myPlayerId);

/// "playerLeft"; the receiving player too.
struct HC_LeaveTableResponseVo : MVK_SocketVo {
    QString tableId;
    QString playerId;

    void Fields(JsonFields& f) override { f("tableId", tableId)("playerId", playerId); }
};

/// One player in the middle of an innings.
struct PlayersData {
    QString playerId;
    QString score;
    QString remainingWickets;
    QStringList oversScore;
    QStringList remainingRunsLimit;

    void Fields(JsonFields& f);
};

struct HC_SetOngoingGameVo {
    QList<PlayersData> setGame;

    void Fields(JsonFields& f) { f("setGame", setGame); }
};

/// "reconnectGame" on this game's connection. Any part may be missing.
struct HC_ReconnectGameResVo : MVK_SocketVo {
    bool isReconnected = false;
    QString status;
    HC_TableTypeVo tableType;
    std::optional<HC_JoinTableResVo> joinTableRes;
    std::optional<HC_InningStartResVo> inningStartRes;
    std::optional<HC_SetOngoingGameVo> setOngoingGame;
    std::optional<HC_TurnStartResVo> turnStartRes;
    std::optional<HC_TurnEndVo> turnEndRes;
    std::optional<HC_GameEndedResVo> gameEndedRes;

    void Fields(JsonFields& f) override;
};

} // namespace ostrel::handcricket
