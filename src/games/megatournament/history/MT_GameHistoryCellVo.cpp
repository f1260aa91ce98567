/*
 * Names the JSON keys of a history entry and builds the markup of its details.
 */
#include "games/megatournament/history/MT_GameHistoryCellVo.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::megatournament {

QString MT_GameHistoryCellVo::DetailsText() const
{
    const QString pattern = "\tName\t\t\t:\t{0}\n\tID\t\t\t:\t{1}\n\tJoin Fee\t\t:\t{2}\n\tScore\t\t\t:\t{3}\n"
                            "\tEntry\t\t\t:\t{4}\n\tWin Amount\t:\t{5}\n";
    // The arguments fill {0} to {5} in this order. Name, id and score are free text and are
    // escaped, so that a "<" in a name is not read as a tag.
    return Format(pattern, Markup::Escape(tournamentName), Markup::Escape(tournamentId), ToCurrency(joinFee),
                  Markup::Escape(score), entryNo, ToCurrency(winAmount));
}

void MT_GameHistoryCellVo::Fields(JsonFields& f)
{
    f("tournamentId", tournamentId)("tournamentName", tournamentName)("joinFee", joinFee)("score", score);
    f("entryNo", entryNo)("winAmount", winAmount)("endAt", endAt);
}

} // namespace ostrel::megatournament
