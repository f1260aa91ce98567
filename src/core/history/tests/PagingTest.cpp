/*
 * Checks how paging advances, when it stops and how pages are merged into a leaderboard.
 */
#include "core/history/ReferralRecords.h"

#include <gmock/gmock.h>

namespace ostrel {
namespace {

TEST(Paging, AsksForEachRowOnce)
{
    MVK_MetaVo meta(20);
    meta.totalCount = 45;
    QList<std::pair<int, int>> pages;
    // `CanContinue` also moves on to the next page. From rows 0 to 19 it goes to skip 20, then to
    // skip 40 with the limit cut to the 5 rows left of 45, then ends.
    while (meta.CanContinue())
        pages.append({meta.skip, meta.limit});
    EXPECT_EQ(pages, (QList<std::pair<int, int>>{{20, 20}, {40, 5}}));
}

TEST(Paging, EndsWhateverTheServerSays)
{
    // A zero limit would never advance, a negative skip would repeat rows, and 5 + 2147483647
    // overflows an int; paging must end for each of them.
    for (const char* json : {"{}", R"({"totalCount":9,"limit":0})", R"({"totalCount":9,"skip":-50})",
                             R"({"totalCount":9,"skip":5,"limit":2147483647})"})
        EXPECT_FALSE(FromJson<MVK_MetaVo>(json).CanContinue()) << json;
}

TEST(Paging, ALeaderboardGathersRowsAndTakesTheLatestOwnRow)
{
    using Board = MVK_ReferralLeaderboardResponseVo;
    Board board;
    board.AddData(FromJson<Board>(R"({"myPlayerReferral":{"rank":9},"referralHistory":[{"rank":1}]})"));
    board.AddData(
        FromJson<Board>(R"({"myPlayerReferral":{"rank":8},"referralHistory":[{"rank":2}],"meta":{"skip":1}})"));
    ASSERT_EQ(board.referralHistory.size(), 2);
    EXPECT_EQ(board.referralHistory[1].rank, 2);
    EXPECT_EQ(board.myPlayerReferral.value().rank, 8);
    // The skip comes from the second page; the total and the limit show their defaults.
    EXPECT_EQ(ToJson(board.meta), R"({"totalCount":0,"skip":1,"limit":20})");
    EXPECT_TRUE(board.isLoaded);
}

} // namespace
} // namespace ostrel
