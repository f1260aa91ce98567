#pragma once

#include "core/socket/MVK_SocketVo.h"
#include "games/common/events/TableIdVo.h"
#include "games/common/gameplay/TurnRecords.h"
#include "games/megatournament/tournament/MT_TournamentRecords.h"

// The records of the mega tournament's connection.

namespace ostrel::megatournament {

/// "playTournamentGame".
struct MT_InitializeTournamentVo : MVK_SocketVo {
    QString tournamentId;

    void Fields(JsonFields& f) override { f("tournamentId", tournamentId); }
};

/// Every request that names only the table, the answer "readyToStartAck", and the base of the events of a table.
struct MT_TableIdSpecificVo : games::TableIdVo {
    using TableIdVo::TableIdVo;
};

/// "readyToStart".
struct MT_SendReadyCommandVo : MT_TableIdSpecificVo {
    using MT_TableIdSpecificVo::MT_TableIdSpecificVo;
};

/// "forceReconnect".
struct MT_ForceReconnectReqVo : MT_TableIdSpecificVo {
    using MT_TableIdSpecificVo::MT_TableIdSpecificVo;
};

/// "movePawn". `dice` is -1 when the chosen value is no longer among the dice held.
struct MT_MovePawnReqVo : MVK_SocketVo {
    QString pawn;
    int dice = 0;
    QString tableId = "";

    void Fields(JsonFields& f) override { f("pawn", pawn)("dice", dice)("tableId", tableId); }
};

/// Where a pawn stands, and its points as text.
struct PawnDetails {
    QString pawn;
    QString position;
    QString points;

    void Fields(JsonFields& f) { f("pawn", pawn)("position", position)("points", points); }
};

/// "tournamentGameStarted": the table of an entry.
struct MT_TableVo : MT_TableIdSpecificVo {
    QStringList playerIds{"PL1", "PL2", "PL3", "PL4"};
    QList<PawnDetails> pawnPositions;
    QString myPlayerId;
    QString joinFee;
    int totalMoves = 0;
    int lives = 0;
    double homeBonus = 0; ///< For each pawn that comes home.

    void Fields(JsonFields& f) override;
};

/// "exception".
struct MT_SocketExceptionVo : MVK_SocketVo {
    int code = 0;
    QString message;
    QString cause;

    bool IsFull() const { return code == 400 && message.contains("full"); }
    bool IsMaintenance() const { return message.contains("maintenance", Qt::CaseInsensitive); }
    void Fields(JsonFields& f) override { f("code", code)("message", message)("cause", cause); }
};

/// A pawn that may move, and by which of the dice held.
using MT_CanMovePawnsVo = games::MovablePawn;

/// "next": what the player must do now.
struct MT_NextResVo : MT_TableIdSpecificVo {
    QString action; ///< "rollDice" or "movePawn".
    std::optional<QList<MT_CanMovePawnsVo>> canMovePawns;
    QString timeout; ///< Server time.
    int lives = 0;
    int remainingMoves = 0;
    bool isNewTurn = false; ///< With "rollDice": the dice held are cleared.

    void Fields(JsonFields& f) override;
};

/// "rollDiceRes".
struct MT_RollDiceResVo : MT_TableIdSpecificVo {
    int dice = 0;

    void Fields(JsonFields& f) override { f("dice", dice)("tableId", tableId); }
};

/// One pawn that an answer moves.
struct MT_MovePawnVo {
    QString pawn;
    QString position;
    int usedDice = 0; ///< 0 spends no die.
    int points = 0;

    void Fields(JsonFields& f) { f("pawn", pawn)("position", position)("usedDice", usedDice)("points", points); }
};

/// "movePawnRes". The seat shows `score` and `totalBonus` together.
struct MT_MovePawnResVo : MT_TableIdSpecificVo {
    QList<MT_MovePawnVo> movedPawns;
    double score = 0;
    double bonus = 0;
    double totalBonus = 0;
    int turnScore = 0; ///< 0 shows no notice.
    bool gotExtraMove = false;

    double Total() const { return score + totalBonus; }
    void Fields(JsonFields& f) override;
};

/// "remainingMovesBonus": the end bonus for the moves left.
struct MT_MegaBonusResVo : MT_TableIdSpecificVo {
    double bonus = 0;
    int remainingMoves = 0;
    double maxScorePerRemainingMove = 0;

    void Fields(JsonFields& f) override;
};

/// "gameFinished".
struct MT_GameCompletedResVo : MT_TableIdSpecificVo {
    double score = 0;
    double highestScore = 0; ///< The player's best in this tournament.
    int entriesLeft = 0;
    int rank = 0;

    void Fields(JsonFields& f) override;
};

/// The `status` of a reconnection.
namespace MT_TableStatus {
inline const QString Started = "started";
inline const QString Completed = "completed";
} // namespace MT_TableStatus

/// "reconnectGame" on this connection.
struct MT_TournamentGameReconnectResVo : MVK_SocketVo {
    bool isReconnected = false;
    bool forceReconnect = false; ///< It answers a "forceReconnect".
    QString status;
    QString action;
    QString timeout; ///< Server time.
    std::optional<QList<int>> dices;
    std::optional<QList<MT_CanMovePawnsVo>> canMovePawns;
    QString score; ///< The bonuses included.
    std::optional<MT_TableVo> tableInfo;
    std::optional<MT_TournamentItem> tournamentData;
    std::optional<MT_GameCompletedResVo> gameResult;

    void Fields(JsonFields& f) override;
};

/// "tournamentForceTerminated".
struct MT_TournamentTerminatedResVo : MVK_SocketVo {
    QString tournamentId;
    QString tournamentName;
    QString reason;

    void Fields(JsonFields& f) override;
};

/// The player whose turn a skip ends.
using MT_SkipTurnResVo = QString;

// The records below never travel.

/// What leaving asks for.
struct MT_LeaveTableReqVo {
    QString player;
    QString tableId;

    void Fields(JsonFields& f) { f("player", player)("tableId", tableId); }
};

/// One pawn to put on its cell when a table is laid out.
struct MT_PawnToCellVo {
    QString pawnId;
    QString cellId;
    QString points;

    MT_PawnToCellVo() = default;
    explicit MT_PawnToCellVo(const PawnDetails& details)
        : pawnId(details.pawn)
        , cellId(details.position)
        , points(details.points)
    {
    }
    void Fields(JsonFields& f) { f("pawnId", pawnId)("cellId", cellId)("points", points); }
};

struct MT_PlayerStartCellVo {
    QString playerId;
    QString cellId;

    void Fields(JsonFields& f) { f("playerId", playerId)("cellId", cellId); }
};

struct MT_PlayerStartCellResVo {
    QList<MT_PlayerStartCellVo> startCells;

    void Fields(JsonFields& f) { f("startCells", startCells); }
};

/// Each player's start cell: a pawn sent there from anywhere but its base has been knocked out.
struct MT_OfflineModeVo {
    static QString StartCellOf(const QString& playerId);
};

} // namespace ostrel::megatournament
