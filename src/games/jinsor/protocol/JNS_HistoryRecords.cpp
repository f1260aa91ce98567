/*
 * Reads the history records from JSON and gathers pages of rounds into one list. Each page passes
 * through AddData, which takes out null players before it appends the rounds.
 */
#include "games/jinsor/protocol/JNS_HistoryRecords.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/profile/Avatars.h"

namespace ostrel::jinsor {

QUrl JNS_RoundHistoryCellPlayerVo::GetAvatarSprite() const
{
    // A player without an avatar gets the sprite of number 0.
    return Avatars::Sprite(avatar.value_or(0));
}

QString JNS_RoundHistoryCellPlayerVo::GetName() const
{
    return username.isEmpty() ? userId : GetSubstring(username, 12);
}

void JNS_RoundHistoryCellPlayerVo::Fields(JsonFields& f)
{
    f("avatar", avatar)("_id", _id)("userId", userId)("username", username)("playerSeed", playerSeed);
}

float JNS_RoundHistoryCellVo::CrashValue() const
{
    // An empty text counts as 0, which JNS_RoundHistoryMediator::Shown takes for a round still
    // running.
    return crashValue.isEmpty() ? 0 : ToFloat(crashValue);
}

void JNS_RoundHistoryCellVo::Fields(JsonFields& f)
{
    f("roundNo", roundNo)("crashValue", crashValue)("serverSeed", serverSeed)("createdAt", createdAt);
    f("players", players);
}

void JNS_RoundHistoryResponseVo::RemoveNullData(QList<JNS_RoundHistoryCellVo>& list)
{
    for (JNS_RoundHistoryCellVo& entry : list)
        entry.players.removeIf([](const auto& player) { return !player; });
}

// Takes the page by value, so the nulls leave a copy and not the caller's page. Rounds add up over
// several calls, while meta is replaced by the latest page's.
void JNS_RoundHistoryResponseVo::AddData(JNS_RoundHistoryResponseVo other)
{
    RemoveNullData(other.history);
    history += other.history;
    meta = other.meta;
    isLoaded = true;
}

void JNS_GameHistoryCellVo::Fields(JsonFields& f)
{
    f("roundNo", roundNo)("betAmount", betAmount)("cashoutAmount", cashoutAmount);
    f("multiplierValue", multiplierValue)("crashValue", crashValue)("createdAt", createdAt);
}

} // namespace ostrel::jinsor
