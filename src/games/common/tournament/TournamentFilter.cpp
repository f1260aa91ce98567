/*
 * Builds the query's suffix from the fields that are set, so a default filter gives an empty
 * string.
 */
#include "games/common/tournament/TournamentFilter.h"

#include "platform/text/Format.h"

namespace ostrel::games {

QString TournamentFilter::Query() const
{
    QString query;
    if (fee)
        query += Format("&minJoinFee={0}&maxJoinFee={1}", fee->least, fee->most);
    // Zero means no limit on players and is left out.
    if (playersPerGame > 0)
        query += Format("&noPlayersPerGame={0}", playersPerGame);
    if (!winnerCount.isEmpty())
        query += Format("&winnerCount={0}", winnerCount);
    return query;
}

} // namespace ostrel::games
