/*
 * Describes the state that a reconnecting player gets back, for an ordinary match or a tournament.
 * The ordinary answer inherits the match state, and the tournament answer holds it as an optional
 * member. Either can be stored in the gameplay model, which later readers consult.
 */
#pragma once

#include "games/ludo/match/protocol/KDO_MatchmakingRecords.h"
#include "games/ludo/match/protocol/KDO_TournamentEventRecords.h"
#include "games/ludo/match/protocol/KDO_TurnRecords.h"

namespace ostrel::ludo {

/// The `status` of a reconnection.
namespace KDO_TableStatus {
inline const QString Started = "started";
inline const QString Waiting = "waiting";
inline const QString Completed = "completed";
inline const QString Discarded = "gameDiscarded";
} // namespace KDO_TableStatus

struct KDO_PawnPositionVo {
    QString pawn;
    QString position;

    void Fields(JsonFields& f) { f("pawn", pawn)("position", position); }
};

/// The state of a match that is under way.
struct KDO_GameTableDataVo : MVK_SocketVo {
    // Raw text from the server, which GetAction converts on each call, so there is no second copy
    // to keep in step.
    QString action;
    QString timeout; ///< Server time.
    QString currentTurn;
    QString currency;
    QList<int> lastDiceValues;
    QList<KDO_PawnPositionVo> pawnPositions;
    QList<KDO_CanMovePawnsVo> canMovePawns;

    KDO_GameState GetAction() const { return games::ToTurnState(action); }
    void Fields(JsonFields& f) override;
};

/// "reconnectGame".
struct KDO_GameReconnectResVo : KDO_GameTableDataVo {
    bool isReconnected = false; ///< Whether the player has a table.
    bool forceReconnect = false;
    QString status;
    QString tableTypeId;
    QString tableId;
    QString gameType;
    QString winner;
    QString winningAmount;
    QString joinFee;
    int roomSize = 0;
    // Empty unless the answer carries a table, so test it before reading.
    std::optional<KDO_TableVo> table;
    QList<KDO_UserDetails> usernames;

    void Fields(JsonFields& f) override;
};

/// "reconnectTournament".
struct KDO_TournamentGameReconnectResVo {
    bool isReconnected = false;
    bool forceReconnect = false;
    QString status;
    std::optional<KDO_TableVo> table;
    std::optional<KDO_GameTableDataVo> gameTableData;
    // The gameplay model copies this into CurrentTournamentData along with the answer. An empty
    // value therefore clears the tournament there, and PlayerColor goes back to the lobby's
    // choice.
    std::optional<KDO_TournamentDataVo> tournamentData;
    std::optional<KDO_RoundFinishedVo> roundFinished;

    void Fields(JsonFields& f);
};

} // namespace ostrel::ludo
