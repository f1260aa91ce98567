/*
 * Checks how history records read from JSON become table text, and how successive pages of rounds
 * add up in one response whose paging data gives the next request.
 */
#include "core/backend/MVK_MetaVo.h"
#include "games/rummy/history/MYO_HistoryRecords.h"
#include "platform/json/Json.h"
#include "platform/text/Markup.h"

#include <gmock/gmock.h>

namespace ostrel::rummy {
namespace {

using testing::ElementsAre;

TEST(RummyHistory, AnEntryNamesItsTableWithTheVariationAndPointValueEscaped)
{
    const auto entry = [](const char* json) { return FromJson<MYO_GameHistoryCellVo>(json).GetTableText(); };
    EXPECT_EQ(entry(R"({"tableId": "T<1>", "tableType": {"variation": "point", "pointValue": "0.5"}})"),
              Markup::Escape("T<1>") + "\n<color=yellow>point (0.5)</color>");
    // A missing point value drops the brackets, while one that is present but empty keeps them as
    // "()".
    EXPECT_EQ(entry(R"({"tableId": "T", "tableType": {"variation": "point"}})"), "T\n<color=yellow>point</color>");
    EXPECT_EQ(entry(R"({"tableId": "T", "tableType": {"variation": "point", "pointValue": ""}})"),
              "T\n<color=yellow>point ()</color>");
}

TEST(RummyHistory, PagesOfRoundsGatherWithoutMissingPlayersAndAskOnUntilTheLast)
{
    MYO_RoundHistoryResponseVo rounds;
    EXPECT_EQ(
        games::RoundHistoryAddress(MYO_BackendConstants::MYO_RequestEndpoints::ROUND_HISTORY, "A/B C", rounds.meta),
        "/history/rummy/A%2FB%20C?skip=0&limit=5");
    for (int page = 0; page < 3; ++page) {
        auto answer = FromJson<MYO_RoundHistoryResponseVo>(
            R"({"items": [{"roundId": "R", "userInfo": [{"username": "a"}, null, {"username": "b"}]}],
                "meta": {"totalCount": 12, "skip": 0, "limit": 5}})");
        // The answer takes over the skip and limit that were asked for, in place of the fixed ones
        // in the JSON, so each pass acts as the reply to the current request.
        answer.meta = rounds.meta;
        answer.meta.totalCount = 12;
        rounds.AddData(answer);
        if (page < 2) {
            EXPECT_TRUE(rounds.meta.CanContinue());
        }
    }
    // With 12 rounds in pages of 5, skip goes 0, 5, 10 and the last limit shrinks to the 2 that
    // remain. The last page leaves both as they were.
    EXPECT_EQ(rounds.meta.skip, 10);
    EXPECT_EQ(rounds.meta.limit, 2);
    EXPECT_FALSE(rounds.meta.CanContinue());
    EXPECT_TRUE(rounds.isLoaded);
    ASSERT_EQ(rounds.items.size(), 3);
    EXPECT_EQ(rounds.items[0].userInfo.size(), 2);
}

} // namespace
} // namespace ostrel::rummy
