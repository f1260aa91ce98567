/*
 * Checks how the records read JSON and what they make of gaps in it: absent keys, nulls, empty
 * names and empty crash values. It also pins the text form of the multiplier that is sent to the
 * server.
 */
#include "games/jinsor/protocol/JNS_HistoryRecords.h"
#include "games/jinsor/protocol/JNS_SocketRecords.h"

#include "core/session/MVK_ServerTimeResponseVo.h"
#include "platform/routines/Clock.h"
#include "platform/text/Format.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::jinsor {
namespace {

TEST(JinsorRecords, CountsARecordWithoutTheFlagAsResumable)
{
    // An absent key and a null must both count as resumable; only an explicit false does not.
    for (const auto& [json, resumable] : {std::pair{R"({"roundNo": 3})", true},
                                          {R"({"isReconnected": null})", true},
                                          {R"({"isReconnected": true})", true},
                                          {R"({"isReconnected": false})", false}})
        EXPECT_EQ(FromJson<JNS_ReconnectResponseVo>(json).IsReconnected(), resumable) << json;
}

TEST(JinsorRecords, FindsTheOwnBetAndClearsTheAnimationOfRestoredOnes)
{
    // The first player has no avatar or name and has not cashed out; the second has a name of 19
    // characters, longer than the 12 that are kept.
    auto record = FromJson<JNS_ReconnectResponseVo>(R"({"timeout": "0", "players": [
        {"avatar": null, "userId": "a", "username": "", "betAmount": 10, "cashoutAmount": 0},
        {"avatar": 3, "userId": "me", "username": "A name of twenty ch", "betAmount": 20, "cashoutAmount": 30}]})");
    record.Initialize();
    const auto mine = record.GetPlayer("me");
    EXPECT_TRUE(JNS_ReconnectResponseVo::HasPlayerCashedOut(mine));
    EXPECT_FALSE(JNS_ReconnectResponseVo::HasPlayerCashedOut(record.GetPlayer("a")));
    // An unknown id gives no player, which must read as no bet.
    EXPECT_FALSE(JNS_ReconnectResponseVo::HasPlayerBet(record.GetPlayer("nobody")));
    EXPECT_EQ(mine->GetName(), "A name of tw");
    EXPECT_EQ(record.players[0].GetName(), "a");
    EXPECT_FALSE(record.players[0].shouldAnimate);
    const Clock clock{Clock::Mode::Manual};
    MVK_ServerTimeResponseVo serverTime;
    EXPECT_EQ(record.GetTimeout(serverTime), 0);
    // The deadline lies five seconds back, so the result must be negative and not cut off at 0.
    record.timeout = ToIsoTime(clock.UtcNow().addSecs(-5));
    EXPECT_LT(record.GetTimeout(serverTime), 0);
    // Shows that true is the default, so the false seen above comes from Initialize.
    EXPECT_TRUE(FromJson<JNS_PlayerBetResponseVo>("{}").shouldAnimate);
}

TEST(JinsorRecords, SendsTheMultiplierAsShortText)
{
    // 12.34567 uses all seven digits, while 2.0 loses its fraction.
    for (const auto& [multiplier, text] : {std::pair{1.1f, "1.1"}, {2.0f, "2"}, {12.34567f, "12.34567"}})
        EXPECT_EQ(JNS_CashoutRequestVo::MultiplierText(multiplier), text);
    JNS_CashoutRequestVo request;
    request.multiplier = "1.5";
    EXPECT_EQ(request.ToJson(), R"({"multiplier":"1.5"})");
}

TEST(JinsorRecords, TakesNullPlayersOutOfTheRoundHistory)
{
    JNS_RoundHistoryResponseVo gathered;
    // Round 7 has not crashed and has a null beside one real player, so one player must remain;
    // round 6 has no players key at all.
    gathered.AddData(FromJson<JNS_RoundHistoryResponseVo>(R"({"history": [
        {"roundNo": "7", "crashValue": "", "players": [null, {"userId": "u", "playerSeed": "s"}]},
        {"roundNo": "6", "crashValue": "2.5", "createdAt": "2026-01-02T03:04:05Z"}], "meta": {"limit": 26}})"));
    ASSERT_EQ(gathered.history.size(), 2);
    EXPECT_EQ(gathered.history[0].players.size(), 1);
    EXPECT_EQ(gathered.history[0].CrashValue(), 0);
    // 2.5 is exact in binary, so plain equality holds.
    EXPECT_EQ(gathered.history[1].CrashValue(), 2.5f);
    EXPECT_EQ(gathered.meta.limit, 26);
    EXPECT_TRUE(gathered.isLoaded);
}

} // namespace
} // namespace ostrel::jinsor
