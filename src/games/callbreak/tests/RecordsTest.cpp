/*
 * Checks how callbreak's records turn text and JSON into values and back: cards, the table and its
 * players, join and reconnection answers, scoreboards and history cells. The tests fill records in
 * place with designated initialisers, or pass a socket event through ReadEvent, and then compare
 * what the record's methods return. They hand no state from one to the next. The history tests
 * alone run on a fixture, test::RunningBuild.
 */
#include "core/build/tests/RunningBuild.h"
#include "core/socket/ReadEvent.h"
#include "games/callbreak/history/TKO_GameHistoryRecords.h"
#include "games/callbreak/protocol/TKO_CardVo.h"
#include "games/callbreak/protocol/TKO_TableRecords.h"
#include "platform/text/Markup.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::callbreak {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CallbreakCards, ReadAndWriteTheirTextForm)
{
    // A card's text is exactly two parts, a suit and a number. "D,1,0" has three and "D,ten" no
    // number, so both give an empty optional.
    const auto ten = TKO_CardVo::Parse("D,10");
    ASSERT_TRUE(ten);
    EXPECT_EQ(std::pair(ten->suit, ten->value), std::pair(QString("D"), 10));
    EXPECT_EQ(ten->ToString(), "D,10");
    EXPECT_TRUE(ten->IsRed());
    for (const char* broken : {"", "D", "D,", "D,ten", "D,1,0"})
        EXPECT_FALSE(TKO_CardVo::Parse(broken)) << broken;

    // Equals goes by the value alone, so the ten of S equals the ten of D. EqualsCard wants suit
    // and value alike, and also takes the text form.
    const TKO_CardVo spade{10, "S"};
    EXPECT_TRUE(spade.Equals(ten));
    EXPECT_FALSE(spade.EqualsCard(ten));
    EXPECT_FALSE(spade.EqualsSuit(ten));
    EXPECT_FALSE(spade.Equals(std::nullopt));
    EXPECT_TRUE(spade.EqualsCard(QString("S,10")));
    EXPECT_THAT((QStringList{TKO_GameExtensions::ToCardString(14), TKO_GameExtensions::ToCardString(12),
                             TKO_GameExtensions::ToCardString(9)}),
                ElementsAre("A", "Q", "9"));
}

TEST(CallbreakTable, SeatsEachPlayerOnceAndFindsThem)
{
    TKO_TableVo table;
    table.myPlayerId = "PL3";
    EXPECT_TRUE(table.OnJoinedNewPlayer({.playerId = "PL1"}));
    EXPECT_TRUE(table.OnJoinedNewPlayer({.playerId = "PL3", .handBid = 4}));
    // A second join under the same id is refused whole: the bid of 9 does not replace the seated
    // player's 0.
    EXPECT_FALSE(table.OnJoinedNewPlayer({.playerId = "PL1", .handBid = 9}));
    EXPECT_EQ(table.players.size(), 2);
    EXPECT_EQ(table.players[0].handBid, 0);

    // Finds the own player among those seated by myPlayerId, so it has to follow the joins.
    table.SetMyPlayer();
    ASSERT_TRUE(table.myPlayer);
    EXPECT_EQ(table.myPlayer->handBid, 4);
    EXPECT_TRUE(table.IsMe("PL3"));
    EXPECT_EQ(table.GetPlayer("PL4"), nullptr);

    const TKO_TablePlayerVo stranger{.playerId = "PL2"};
    EXPECT_FALSE(table.OnLeftPlayer(&stranger));
    EXPECT_FALSE(table.OnLeftPlayer(nullptr));
    EXPECT_TRUE(table.OnLeftPlayer(table.GetPlayer("PL1")));
    EXPECT_EQ(table.players.size(), 1);
}

TEST(CallbreakProtocol, SendsOnlyWhatTheServerReads)
{
    const TKO_TableTypeVo type{.tableTypeId = "callbreak-10", .amount = "10", .winnings = "36", .totalRounds = 3};
    // The request keeps the whole table type for its caller but writes only the id, so amounts and
    // winnings stay off the wire.
    const TKO_JoinTableReqVo join(type);
    EXPECT_EQ(join.ToJson(), R"({"tableTypeId":"callbreak-10"})");
    EXPECT_EQ(join.tableType.winnings, "36");
    EXPECT_EQ(TKO_HandBidReqVo(5).ToJson(), R"({"hand":5})");
    EXPECT_EQ(TKO_ThrowCardReqVo("H,12").ToJson(), R"({"card":"H,12"})");
}

TEST(CallbreakProtocol, ReadsTheTableInsideTheJoinAndTheReconnection)
{
    // The null name has to come out as an empty string and not fail the whole read.
    const auto joined = ReadEvent<TKO_JoinTableResVo>(MVK_SocketVo("Callbreak", R"({"accepted": true,
        "timeout": "2026-01-01T10:00:30.000Z", "table": {"tableId": "T1", "gameStatus": "waiting", "myPlayerId": "PL2",
        "tableType": {"tableTypeId": "callbreak-0", "amount": "0", "totalRounds": 2},
        "players": [{"playerId": "PL2", "playerInfo": {"name": null}, "scores": []}]}})"));
    ASSERT_TRUE(joined);
    EXPECT_TRUE(joined->accepted);
    EXPECT_TRUE(joined->table.tableType.IsFreeTable());
    EXPECT_EQ(joined->table.players[0].playerInfo.name, "");

    // A refusal carries a null table. It must still be read as a record, or the caller could not
    // tell a refusal from a broken message.
    const auto refused =
        ReadEvent<TKO_JoinTableResVo>(MVK_SocketVo("Callbreak", R"({"accepted": false, "table": null})"));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->accepted);

    const auto back = ReadEvent<TKO_ReconnectionResVo>(MVK_SocketVo("Callbreak", R"({"isReconnected": true,
        "table": {"tableId": "T1", "currentTurn": "PL2"}, "cards": ["S,2", "H,9"], "playablecards": ["H,9"]})"));
    ASSERT_TRUE(back);
    EXPECT_THAT(back->playablecards, ElementsAre("H,9"));
    EXPECT_EQ(back->table.currentTurn, "PL2");
}

TEST(CallbreakTableTypes, AreFreeOnlyForTheTextZeroAndCountWholeNumbers)
{
    EXPECT_TRUE(TKO_TableTypeVo{.amount = "0"}.IsFreeTable());
    // The amount is compared as text here, whereas the fee in the history cell is taken as a
    // number and shows "0.00" as free.
    EXPECT_FALSE(TKO_TableTypeVo{.amount = "0.00"}.IsFreeTable());
    TKO_TablesResponseVo list;
    // A count that is no number adds nothing: 12 + 0 + 3 = 15.
    list.AddData({{.userCount = "12"}, {.userCount = "many"}, {.userCount = "3"}});
    EXPECT_TRUE(list.isLoaded);
    EXPECT_EQ(list.GetUsersCount(), 15);
}

// Gives one row to each total, in the order given, so a row's index is the total's index. The two
// round scores are the same everywhere and do not add up to the total.
TKO_ScoreBoardResVo ScoreboardOf(const QStringList& totals)
{
    TKO_ScoreBoardResVo board;
    for (const QString& total : totals)
        board.scoreboard.append({.scores = {"1", "2"}, .totalScore = total});
    return board;
}

TEST(CallbreakScoreboard, MarksTheLeadersUnlessFourShareTheLead)
{
    // Totals compare as numbers. As text "9.5" would beat "12"; as numbers rows 0 and 2 share the
    // lead.
    EXPECT_THAT(ScoreboardOf({"12", "9.5", "12", "8"}).GetLeadingPlayerIndex(), ElementsAre(0, 2));
    // With all totals below zero the best is still -1.2, so the search cannot start from a best of
    // 0.
    EXPECT_THAT(ScoreboardOf({"-3", "-1.2", "-4", "-2"}).GetLeadingPlayerIndex(), ElementsAre(1));
    EXPECT_THAT(ScoreboardOf({"5", "5", "5", "5"}).GetLeadingPlayerIndex(), IsEmpty());
    EXPECT_THAT(ScoreboardOf({}).GetLeadingPlayerIndex(), IsEmpty());

    TKO_ScoreBoardResVo uneven = ScoreboardOf({"1", "2", "3", "4"});
    // The rows now hold 2, 2, 1 and 2 scores, and the shortest one decides the count.
    uneven.scoreboard[2].scores.removeLast();
    EXPECT_EQ(uneven.RoundCount(), 1);
}

TEST(CallbreakNames, KeepMadeUpNamesWholeAndCutTheRest)
{
    // At 18 characters this is longer than the 12 that "Shubhankar M" is cut to, yet it stays
    // whole because of its made-up form.
    const QString made = "User1234567890abcd";
    const QString long_ = "Shubhankar Mukherjee";
    EXPECT_EQ(Players{.name = made}.GetName(), made);
    EXPECT_EQ(Players{.name = long_}.GetName(), "Shubhankar M");
    EXPECT_EQ((Scoreboard{.name = long_}.GetName()), "Shubhankar M");
    // Without a name the username is shown, and without that the user id.
    EXPECT_EQ((Scoreboard{.userId = "u1", .username = "ravi_k"}.GetName()), "ravi_k");
    EXPECT_EQ((Scoreboard{.userId = "u1"}.GetName()), "u1");
}

using CallbreakHistory = test::RunningBuild;

TEST_F(CallbreakHistory, ShowsTheFeeOrFreeAndMarksALeaver)
{
    // A fee that is zero or no number shows the word passed in; others get the currency sign and
    // two decimals.
    for (const auto& [fee, shown] : {std::pair{"0", "Free"}, {"0.00", "Free"}, {"ten", "Free"}, {"25", "₹ 25.00"}})
        EXPECT_EQ(TKO_GameHistoryCellVo{.joinFee = fee}.GetJoinFee("Free"), shown) << fee;

    const TKO_GameHistoryCellVo left{.tableId = "<b>T1</b>", .active = false};
    EXPECT_EQ(left.GetTableText("Left Table"),
              Markup::Escape("<b>T1</b>") + "\n<size=28><color=#FCEE22>Left Table</color></size>");
    // The second line's markup stays for an active player, only with nothing in it.
    EXPECT_EQ((TKO_GameHistoryCellVo{.tableId = "T1", .active = true}.GetTableText("Left Table")),
              "T1\n<size=28><color=#FCEE22></color></size>");
    EXPECT_FALSE(TKO_GameHistoryCellVo{.outcome = "Won"}.IsWon());
}

} // namespace
} // namespace ostrel::callbreak
