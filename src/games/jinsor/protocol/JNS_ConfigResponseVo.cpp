/*
 * Reads Jinsor's configuration from its JSON keys and picks its learnings by tag.
 */
#include "games/jinsor/protocol/JNS_ConfigResponseVo.h"

#include "core/config/Tags.h"

namespace ostrel::jinsor {

QList<MVK_Learning> JNS_ConfigResponseVo::GetLearningByTags(const QStringList& tags) const
{
    // The edition's tag joins the caller's, so the default empty list still selects by one tag.
    return Tags::Select(learnings, tags + QStringList{Tags::Edition()});
}

void JNS_ConfigResponseVo::Fields(JsonFields& f)
{
    f("underMaintenance", underMaintenance)("minBetAmount", minBetAmount)("maxBetAmount", maxBetAmount);
    f("deltaBetAmount", deltaBetAmount)("betAmounts", betAmounts)("onlineUsersCount", onlineUsersCount);
    f("learnings", learnings)("assets", assets);
}

} // namespace ostrel::jinsor
