/*
 * Pins down the lobby's rules for links, counts and the online line with plain values, and reads
 * one socket message through the same `ReadEvent` that the lobby uses.
 */
#include "games/common/tablelobby/TableLobbyRules.h"

#include "core/socket/ReadEvent.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::games {
namespace {

TEST(TableLobbyRulesTest, ALinkNamesTheAmountAfterItsLastEquals)
{
    EXPECT_EQ(LinkedAmount("osg://Callbreak/Join=10"), "10");
    // "join" matches in lower case too, and of the three "=" only the last one counts.
    EXPECT_EQ(LinkedAmount("Lobby=x;join=a=25.50"), "25.50");
    // Without "=" the whole link is the amount, which normally matches no table.
    EXPECT_EQ(LinkedAmount("JOIN"), "JOIN");
    // An amount alone is not enough: without "join" in the link there is nothing to join.
    EXPECT_EQ(LinkedAmount("Callbreak=10"), std::nullopt);
}

TEST(TableLobbyRulesTest, CountsAreWholeNumbersOrNothing)
{
    EXPECT_EQ(WholeCount("42"), 42);
    EXPECT_EQ(WholeCount(" -3 "), -3);
    // Nothing is rounded or read in part, so "4.5" does not become 4, nor "12abc" 12.
    for (const char* unreadable : {"", "4.5", "many", "12abc"})
        EXPECT_EQ(WholeCount(unreadable), 0) << unreadable;
}

TEST(TableLobbyRulesTest, TheOnlineLineIsGreenOnlyWhileSomeonePlays)
{
    const QString format = "<color={0}></color> <color=#FFCB57>{1} {2}</color>";
    EXPECT_EQ(OnlinePlayersText(format, 12, "Online"), "<color=green></color> <color=#FFCB57>12 Online</color>");
    EXPECT_EQ(OnlinePlayersText(format, 0, "Online"), "<color=grey></color> <color=#FFCB57>0 Online</color>");
    // A negative count is shown as it is, but in grey like 0.
    EXPECT_EQ(OnlinePlayersText(format, -2, "x"), "<color=grey></color> <color=#FFCB57>-2 x</color>");
}

TEST(TableLobbyRulesTest, CountsAreReadUnderEitherNameAsNumbersOrTexts)
{
    // The count 7 and the text "8" both end up as text, and the field "amount", which the record
    // does not name, does no harm.
    const auto counts = ReadEvent<TableCountsVo>(MVK_SocketVo(
        "Callbreak", R"({"tables": [{"tableTypeId": "a", "userCount": 7}, {"tableTypeId": "b", "userCount": "8"}],
                          "tableTypes": [{"tableTypeId": "c", "userCount": 9, "amount": "10"}]})"));
    ASSERT_TRUE(counts);
    QStringList read;
    for (const TableCountVo& count : counts->Counts())
        read.append(count.tableTypeId + "=" + count.userCount);
    // "c" comes last because `Counts` puts `tableTypes` after `tables`.
    EXPECT_EQ(read, (QStringList{"a=7", "b=8", "c=9"}));
    // A list of the wrong type fails the whole message instead of passing as an empty list.
    EXPECT_FALSE(ReadEvent<TableCountsVo>(MVK_SocketVo("Callbreak", R"({"tables": 5})")));
}

} // namespace
} // namespace ostrel::games
