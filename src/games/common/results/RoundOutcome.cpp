/*
 * Grants a claim when the id differs from the last one claimed or none is held.
 */
#include "games/common/results/RoundOutcome.h"

namespace ostrel::games {

bool RoundOutcome::Claim(const QString& roundId)
{
    if (claimed && claimedRound == roundId)
        return false;
    claimed = true;
    claimedRound = roundId;
    return true;
}

} // namespace ostrel::games
