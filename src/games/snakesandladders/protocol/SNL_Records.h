#pragma once

#include "core/session/MVK_PlayerInfoVo.h"
#include "core/socket/MVK_SocketVo.h"
#include "games/common/results/ResultPlayerData.h"
#include "games/snakesandladders/config/SNL_ConfigResponseVo.h"

namespace ostrel::snakesandladders {

enum class TurnActions { none, rollDice, movePawn, pawnKill };

/// "joinTable" and "leaveWaitingTable".
struct SNL_JoinTableReqVo : MVK_SocketVo {
    QString tableTypeId;

    SNL_JoinTableReqVo() = default;
    explicit SNL_JoinTableReqVo(const QString& tableTypeId)
        : tableTypeId(tableTypeId)
    {
    }
    void Fields(JsonFields& f) override { f("tableTypeId", tableTypeId); }
};

/// "leaveTable", "rollDice" and "skipTurn".
struct SNL_TableIdReqVo : MVK_SocketVo {
    QString tableId;

    SNL_TableIdReqVo() = default;
    explicit SNL_TableIdReqVo(const QString& tableId)
        : tableId(tableId)
    {
    }
    void Fields(JsonFields& f) override { f("tableId", tableId); }
};

/// "movePawn".
struct SNL_MovePawnReqVo : MVK_SocketVo {
    QString tableId;
    QString pawnId;

    void Fields(JsonFields& f) override { f("tableId", tableId)("pawnId", pawnId); }
};

/// A player at the table, and "playerJoined".
struct SNL_PlayerVo {
    QString playerId;
    MVK_PlayerInfoVo playerInfo;

    void Fields(JsonFields& f) { f("playerId", playerId)("playerInfo", playerInfo); }
};

/// "joinTableRes".
struct SNL_JoinTableResVo : MVK_SocketVo {
    QString myPlayerId;
    QString matchingTimeout; ///< Server time.
    QString gameStatus;
    bool isReconnected = false;
    QList<SNL_PlayerVo> players; ///< The local player too.

    void Fields(JsonFields& f) override;
};

/// "startGameRes", and the model's current table.
struct SNL_StartGameResVo : MVK_SocketVo {
    QString tableId;
    QString joinFee;
    QString winAmount;
    QString myPlayerId;
    QString startGameTimeOut; ///< Server time of the first turn.
    QString gameDurationTimeout; ///< Server time of the end.

    void Fields(JsonFields& f) override;
};

/// "next".
struct SNL_NextTurnResVo : MVK_SocketVo {
    QString tableId;
    QString playerId;
    QString action;
    QString turnTimeout; ///< Server time.
    QString killPawnId;
    QStringList scores; ///< Entry n − 1 is player n's.
    QStringList canMovePawns;

    TurnActions GetCurrentAction() const;
    void Fields(JsonFields& f) override;
};

/// "rollDiceRes".
struct SNL_RolledDiceResVo : MVK_SocketVo {
    QString tableId;
    QString playerId;
    int dice = 0;

    void Fields(JsonFields& f) override { f("tableId", tableId)("playerId", playerId)("dice", dice); }
};

/// "movePawnRes".
struct SNL_MovePawnResVo : MVK_SocketVo {
    QString tableId;
    QString playerId;
    QString pawnId;
    QString position; ///< "from,to", or "from,Sto,dest" and "from,Lto,dest".
    int dice = 0;
    QString score; ///< The mover's, after the move.

    void Fields(JsonFields& f) override;
};

/// "turnSkipped".
struct SNL_TurnSkippedResVo : MVK_SocketVo {
    QString playerId;
    int lives = 0;

    void Fields(JsonFields& f) override { f("playerId", playerId)("lives", lives); }
};

/// "playerLeft".
struct SNL_LeaveTableResponseVo : MVK_SocketVo {
    QString tableId;
    QString playerId;

    void Fields(JsonFields& f) override { f("tableId", tableId)("playerId", playerId); }
};

/// One player's result.
struct Players {
    QString playerId;
    QString name;
    std::optional<int> avatar;
    QString totalScore;
    QString winAmount;
    bool isWinner = false;

    /// Plain text. A name that begins with "User" is kept whole, any other is cut to twelve characters.
    QString GetName() const;
    QUrl GetAvatarSprite() const;
    void Fields(JsonFields& f);
};

/// "gameEnd", with the players ranked.
struct SNL_GameEndedResVo : MVK_SocketVo {
    QString tableId;
    QList<Players> players;

    void Fields(JsonFields& f) override { f("tableId", tableId)("players", players); }
};

/// "leaveWaitingTableRes".
struct SNL_LeaveWaitingTableResponseVo : MVK_SocketVo {
    bool status = false; ///< False when nothing happened.
    QString leftPlayerId;
    QString oldMyPlayerId;
    QString newMyPlayerId;
    QList<SNL_PlayerVo> players; ///< Those who still wait, renumbered.

    /// Whether the local player is the one who left.
    bool CanLeave() const { return leftPlayerId == oldMyPlayerId; }
    void Fields(JsonFields& f) override;
};

struct PawnPos {
    QString pawnId;
    int pos = 0; ///< A tile, or 0 off the board.

    void Fields(JsonFields& f) { f("pawnId", pawnId)("pos", pos); }
};

struct PlayersData {
    QString playerId;
    QString score;
    int lives = 0;
    int dice = 0;
    QList<PawnPos> pawnPos; ///< In the seat's order of pawns.

    void Fields(JsonFields& f);
};

struct SNL_SetOngoingBoardVo {
    QList<PlayersData> setBoard;

    void Fields(JsonFields& f) { f("setBoard", setBoard); }
};

/// "reconnectGame" on this game's connection. Any part may be missing.
struct SNL_ReconnectGameResVo : MVK_SocketVo {
    bool isReconnected = false;
    QString status;
    SNL_TableTypeVo tableType;
    std::optional<SNL_JoinTableResVo> joinTableRes;
    std::optional<SNL_StartGameResVo> startGameRes;
    std::optional<SNL_SetOngoingBoardVo> setOngoingBoard;
    std::optional<SNL_NextTurnResVo> nextTurnRes;
    std::optional<SNL_GameEndedResVo> gameEndedResVo;

    /// The local player's id, from the start or else from the join, which a restart has no other way to know.
    QString MyPlayerId() const;
    void Fields(JsonFields& f) override;
};

/// The result's rows, in the server's order, which is the ranking.
QList<games::ResultPlayerData::Standing> StandingsOf(const SNL_GameEndedResVo& result);
/// Whether the local player won; none when the result does not list them, which shows no banner and plays no sound.
std::optional<bool> OwnResultOf(const SNL_GameEndedResVo& result, const QString& myPlayerId);

/// What a reconnection replays, by its status, of what it carries.
struct SNL_ReplayPlan {
    bool join = false;
    bool start = false;
    bool board = false;
    bool turn = false;
    bool end = false;

    bool operator==(const SNL_ReplayPlan&) const = default;
};
SNL_ReplayPlan ReplayPlanOf(const SNL_ReconnectGameResVo& answer);

} // namespace ostrel::snakesandladders
