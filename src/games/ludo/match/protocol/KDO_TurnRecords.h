#pragma once

#include "games/common/gameplay/TurnRecords.h"
#include "games/ludo/match/protocol/KDO_TableRecords.h"

namespace ostrel::ludo {

/// A pawn that may move, and the dice that it may use.
using KDO_CanMovePawnsVo = games::MovablePawn;

/// "next".
struct KDO_NextResVo : KDO_TableIdSpecificVo {
    QString player;
    QString action;
    std::optional<QList<KDO_CanMovePawnsVo>> canMovePawns;
    QString timeout; ///< Server time.
    QList<int> lives; ///< Of "PL1", "PL2" and so on.

    KDO_GameState GetAction() const { return games::ToTurnState(action); }
    QString ToString() const;
    void Fields(JsonFields& f) override;
};

/// "rollDiceRes".
struct KDO_RollDiceResVo : KDO_TableIdSpecificVo {
    int dice = 0;
    QString playerId;

    QString ToString() const;
    void Fields(JsonFields& f) override { f("dice", dice)("tableId", tableId)("playerId", playerId); }
};

/// Sent as "movePawn".
struct KDO_MovePawnReqVo : KDO_TableIdSpecificVo {
    QString pawn;
    int dice = 0;

    void Fields(JsonFields& f) override { f("pawn", pawn)("dice", dice)("tableId", tableId); }
};

struct KDO_MovePawnVo {
    QString pawn;
    QString position; ///< The cell where it ends.
    int usedDice = 0; ///< 0 for a pawn that was killed.

    QString ToString() const;
    void Fields(JsonFields& f) { f("pawn", pawn)("position", position)("usedDice", usedDice); }
};

struct PlayerScore {
    int PL1 = 0;
    int PL2 = 0;
    int PL3 = 0;
    int PL4 = 0;

    /// None for an id that is no player's.
    std::optional<int> Of(const QString& playerId) const;
    void Fields(JsonFields& f) { f("PL1", PL1)("PL2", PL2)("PL3", PL3)("PL4", PL4); }
};

/// "movePawnRes".
struct KDO_MovePawnResVo : KDO_TableIdSpecificVo {
    QList<KDO_MovePawnVo> movedPawns;
    std::optional<PlayerScore> scores;

    QString ToString() const;
    void Fields(JsonFields& f) override { f("tableId", tableId)("movedPawns", movedPawns)("scores", scores); }
};

} // namespace ostrel::ludo
