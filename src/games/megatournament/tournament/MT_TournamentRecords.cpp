/*
 * Reads times and amounts out of the backend's text fields and names the JSON fields of the
 * records. A time or amount is kept as the text that arrived and is parsed again at each call, so
 * an unreadable one writes its log line each time it is asked for.
 */
#include "games/megatournament/tournament/MT_TournamentRecords.h"

#include "core/config/Tags.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "platform/routines/Clock.h"
#include "platform/text/Format.h"

namespace ostrel::megatournament {

std::optional<QDateTime> MT_TournamentItem::EndTime() const
{
    const auto end = ParseIsoTime(endAt);
    if (!end)
        MVK_Debug::LogErrorFormat("<MT_TournamentItem/EndTime> '{0}' of {1} is no time.", endAt, id);
    return end;
}

// The moment of the end itself counts as ended: with an end at 19:30:00, the answer is false at
// 19:29:59 and true from 19:30:00 on.
bool MT_TournamentItem::HasEnded() const
{
    const auto end = EndTime();
    return !end || Clock::Get().UtcNow() >= *end;
}

double MT_TournamentItem::JoinFee() const
{
    return ToDouble(joinFee);
}

double MT_TournamentItem::PrizePool() const
{
    return ToDouble(totalPrizePool);
}

// The quoted texts are the keys of the JSON. A member can be renamed freely, but a changed text no
// longer meets the field that the backend sends.
void MT_TournamentItem::Fields(JsonFields& f)
{
    f("id", id)("name", name)("alias", alias)("joinFee", joinFee)("status", status)("createdAt", createdAt);
    f("endAt", endAt)("winningPrizes", winningPrizes)("maxTotalEntries", maxTotalEntries);
    f("maxEntriesPerUser", maxEntriesPerUser)("enteredUserCount", enteredUserCount);
    f("totalPrizePool", totalPrizePool)("totalWinners", totalWinners)("myEntryCount", myEntryCount);
    f("myHighestScore", myHighestScore)("highestScore", highestScore)("deepLink", deepLink);
}

void MT_TournamentDetailUpdatedVo::Fields(JsonFields& f)
{
    f("tournamentId", tournamentId)("joinedPlayer", joinedPlayer);
    f("winningAmount", winningAmount)("totalRounds", totalRounds);
}

QList<MVK_Learning> MT_ConfigResponseVo::GetLearningByTags(const QStringList& tags) const
{
    // The edition's tag is added to whatever the caller asks for, so an empty list still selects
    // by edition.
    return Tags::Select(learnings, tags + QStringList{Tags::Edition()});
}

void MT_ConfigResponseVo::Fields(JsonFields& f)
{
    f("underMaintenance", underMaintenance)("onlineUsersCount", onlineUsersCount)("learnings", learnings);
    f("assets", assets)("shareOneLink", shareOneLink);
}

} // namespace ostrel::megatournament
