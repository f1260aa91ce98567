#pragma once

#include "games/common/tournament/WinningPrize.h"
#include "games/ludo/match/protocol/KDO_TableRecords.h"

namespace ostrel::ludo {

/// The server settles a round a moment after its time is up.
inline constexpr double RoundSettlingSeconds = 2;

struct RoundInfo {
    QString startAt; ///< Server time, as is `endAt`.
    QString endAt;
    int roundNo = 0;
    int totalRounds = 0;
    int remainingUsers = 0;

    /// Unknown while the total is.
    bool IsLast() const { return totalRounds > 0 && roundNo >= totalRounds; }
    void Fields(JsonFields& f);
};

using games::WinningPrize;

/// The tournament that is being played.
struct KDO_TournamentDataVo {
    QString tournamentId;
    QString tournamentName;
    int winnerCount = 0;
    int maxNoPlayers = 0;
    int noJoinedPlayers = 0;
    QList<WinningPrize> winningPrizes;
    QString totalAmount;
    RoundInfo roundInfo;
    int noPlayersPerGame = 0;
    QString joinFee;

    void Fields(JsonFields& f);
};

/// Sent as "forceReconnectTournament".
struct KDO_TournamentForceReconnectReqVo : MVK_SocketVo {
    QString tournamentId;

    explicit KDO_TournamentForceReconnectReqVo(const QString& tournamentId = {})
        : tournamentId(tournamentId)
    {
    }
    void Fields(JsonFields& f) override { f("tournamentId", tournamentId); }
};

/// "ignoreTournament", and the answer of a player who stays in their match.
struct KDO_IgnoreTournamentVo {
    QString tournamentId;
    QString tournamentName;

    void Fields(JsonFields& f) { f("tournamentId", tournamentId)("tournamentName", tournamentName); }
};
using KDO_IgnoreTournamentResVo = KDO_TournamentForceReconnectReqVo;

/// "roundWillStart".
struct KDO_TournamentRoundWillStartVo {
    std::optional<KDO_TableVo> table;
    std::optional<KDO_TournamentDataVo> tournamentData;

    void Fields(JsonFields& f) { f("table", table)("tournamentData", tournamentData); }
};

/// "tournamentWillStart".
struct KDO_TournamentWillStartResVo {
    QString tournamentId;
    QString tournamentName;
    QString startAt;

    void Fields(JsonFields& f)
    {
        f("tournamentId", tournamentId)("tournamentName", tournamentName)("startAt", startAt);
    }
};

/// "tournamentForceTerminated".
struct KDO_TournamentTerminatedResVo {
    QString tournamentId;
    QString tournamentName;
    QString reason;

    void Fields(JsonFields& f) { f("tournamentId", tournamentId)("tournamentName", tournamentName)("reason", reason); }
};

/// "tournamentFinished".
struct KDO_TournamentFinishedVo {
    bool finished = false;
    QString tournamentId;
    QString tournamentName;
    int rank = 0;
    QString prize;
    int noPlayersPerGame = 0;

    void Fields(JsonFields& f);
};

/// The answer to the REST request for a round.
struct KDO_NextRoundVo {
    QList<KDO_BoardPlayerVo> players;
    QString startAt;

    void Fields(JsonFields& f) { f("players", players)("startAt", startAt); }
};

/// What the device's preferences keep, under its id, of a tournament that the player has joined.
struct KDO_SaveTournamentInfoVo {
    QString TournamentId;
    QString GotiColour; ///< The pawn colour's name or number.
    QString EndTime;

    void Fields(JsonFields& f) { f("TournamentId", TournamentId)("GotiColour", GotiColour)("EndTime", EndTime); }
};

} // namespace ostrel::ludo
