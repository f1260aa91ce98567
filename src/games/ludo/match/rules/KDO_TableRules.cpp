/*
 * Works out seats, colours and board angles as one player sees them, and the furious4 score, from
 * the arguments alone.
 */
#include "games/ludo/match/rules/KDO_TableRules.h"

#include "games/common/board/rules/BoardRules.h"
#include "games/ludo/match/KDO_Constants.h"

namespace ostrel::ludo {

using namespace games::BoardRules;

std::optional<Seating> SeatingFor(const QString& myPlayerId, KDO_PlayerColors myColor)
{
    constexpr int QuarterTurn = 90;
    const QStringList playersAlongRing{KDO_PlayerId::PL1, KDO_PlayerId::PL3, KDO_PlayerId::PL2, KDO_PlayerId::PL4};
    const QStringList seats{KDO_SeatId::LBSeat, KDO_SeatId::LTSeat, KDO_SeatId::RTSeat, KDO_SeatId::RBSeat};

    const int me = int(playersAlongRing.indexOf(myPlayerId));
    if (me < 0)
        return std::nullopt;
    const int color = static_cast<int>(myColor);
    Seating seating{{}, me * QuarterTurn, color * QuarterTurn};
    // With PL3 (index 1) and colour 2, the corners get PL3, PL2, PL4, PL1 in colours 2, 3, 0, 1;
    // the cells turn by 90 and the picture by 180.
    for (int corner = 0; corner < PlayerCount; ++corner) {
        seating.places.append({playersAlongRing[(me + corner) % PlayerCount], seats[corner],
                               static_cast<KDO_PlayerColors>((color + corner) % PlayerCount)});
    }
    return seating;
}

int ScoreOf(const QString& playerId, const QList<KDO_PawnPositionVo>& positions)
{
    const QStringList path = PlayerPath(playerId);
    const qsizetype start = path.indexOf(StartCell(playerId));
    int score = 0;
    for (const auto& [pawn, position] : positions) {
        // A pawn 10 cells past the start adds 10, or 20 if that cell is FinalHome. Positions off
        // the player's path add nothing.
        if (OwnerOf(pawn) == playerId && path.contains(position))
            score += int(path.indexOf(position) - start) * (position == FinalHome ? 2 : 1);
    }
    return score;
}

} // namespace ostrel::ludo
