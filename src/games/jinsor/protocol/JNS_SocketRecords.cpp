/*
 * Reads and writes the records of the Jinsor connection and answers questions about a restored
 * round. For a reconnection, GetPlayer finds a bet by user id, and its result goes straight into
 * HasPlayerBet or HasPlayerCashedOut, which take a missing player for a no.
 */
#include "games/jinsor/protocol/JNS_SocketRecords.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/profile/Avatars.h"
#include "core/session/MVK_ServerTimeResponseVo.h"

namespace ostrel::jinsor {

namespace {

constexpr int NameLength = 12;

} // namespace

QString JNS_CashoutRequestVo::MultiplierText(float multiplier)
{
    // Seven digits hide the float's rounding error, so 1.1f gives "1.1", and the 'g' format drops
    // trailing zeros, so 2.0f gives "2".
    return QString::number(double(multiplier), 'g', 7);
}

QUrl JNS_PlayerBetResponseVo::GetAvatarSprite() const
{
    return Avatars::Sprite(avatar.value_or(0));
}

QString JNS_PlayerBetResponseVo::GetName() const
{
    return username.isEmpty() ? userId : GetSubstring(username, NameLength);
}

void JNS_PlayerBetResponseVo::Fields(JsonFields& f)
{
    f("avatar", avatar)("userId", userId)("username", username)("betAmount", betAmount);
    f("cashoutAmount", cashoutAmount)("multiplierValue", multiplierValue)("shouldAnimate", shouldAnimate);
}

void JNS_CashoutResponseVo::Fields(JsonFields& f)
{
    f("userId", userId)("username", username)("amount", amount)("multiplierValue", multiplierValue);
}

// Returns a copy, so changing it leaves the record as it was.
std::optional<JNS_PlayerBetResponseVo> JNS_ReconnectResponseVo::GetPlayer(const QString& userId) const
{
    for (const JNS_PlayerBetResponseVo& player : players)
        if (player.userId == userId)
            return player;
    return std::nullopt;
}

bool JNS_ReconnectResponseVo::HasPlayerBet(const std::optional<JNS_PlayerBetResponseVo>& player)
{
    return player && player->betAmount > 0;
}

bool JNS_ReconnectResponseVo::HasPlayerCashedOut(const std::optional<JNS_PlayerBetResponseVo>& player)
{
    return player && player->cashoutAmount > 0;
}

double JNS_ReconnectResponseVo::GetTimeout(const MVK_ServerTimeResponseVo& serverTime) const
{
    return SecondsTo(serverTime, timeout);
}

// Call it after the record is read: shouldAnimate starts as true and Fields may set it too.
void JNS_ReconnectResponseVo::Initialize()
{
    for (JNS_PlayerBetResponseVo& player : players)
        player.shouldAnimate = false;
}

void JNS_ReconnectResponseVo::Fields(JsonFields& f)
{
    f("roundNo", roundNo)("isReconnected", isReconnected)("multiplierValue", multiplierValue)("timeout", timeout);
    f("playerState", playerState)("players", players);
}

double SecondsTo(const MVK_ServerTimeResponseVo& serverTime, const QString& deadline)
{
    // "0" is a marker and not a time, so it is never handed to GetTimeSpan. A deadline already
    // past gives a negative number.
    return deadline == u"0" ? 0 : serverTime.GetTimeSpan(deadline);
}

} // namespace ostrel::jinsor
