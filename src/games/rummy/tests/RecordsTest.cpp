/*
 * Pins the JSON that rummy requests produce and the records that socket events and table lists are
 * read into. Requests are compared as whole strings, so key order and nulls count too. The reading
 * tests go from JSON text through ReadEvent to a record and then ask its helper methods.
 */
#include "core/socket/ReadEvent.h"
#include "games/rummy/config/MYO_ConfigResponseVo.h"
#include "games/rummy/protocol/MYO_MoveRecords.h"

#include <gmock/gmock.h>

namespace ostrel::rummy {
namespace {

using testing::ElementsAre;

TEST(RummyRecords, WritesTheRequestsAsTheServerReadsThem)
{
    // The record takes deck, value, suit, but its text form is deck, suit, value, hence "1,S,5".
    QList<MYO_Card> cards{std::make_shared<MYO_CardVo>(MYO_CardVo{"1", 5, "S"})};
    MYO_GroupCardVo group(cards);
    group.valid = true;
    group.groupState = MYO_GroupState::ImpureSequence;

    EXPECT_EQ(MYO_GroupReqVo({CardsGroupVo(group)}).ToJson(),
              R"({"cardsGroups":[{"cards":["1,S,5"],"groupState":"Impure Sequence","valid":true}]})");
    // Passing false withholds the group's kind: the key is still written, with null as its value.
    EXPECT_EQ(MYO_GroupReqVo({CardsGroupVo(group, false)}).ToJson(),
              R"({"cardsGroups":[{"cards":["1,S,5"],"groupState":null,"valid":true}]})");
    EXPECT_EQ(MYO_DrawcardReqVo("1,S,5", "CloseCardCell").ToJson(), R"({"card":"1,S,5","drawFrom":"CloseCardCell"})");
    EXPECT_EQ(MYO_JoinTableReqVo("point-2-0.5").ToJson(), R"({"tableTypeId":"point-2-0.5"})");
    EXPECT_EQ(MYO_DeclareReqVo("1,S,5", {}).ToJson(), R"({"card":"1,S,5","cardsGroups":[]})");
}

TEST(RummyRecords, ReadsTheTableAndItsPlayers)
{
    const auto table = ReadEvent<MYO_TableVo>(MVK_SocketVo("Rummy", R"({"tableId": "T", "myPlayerId": "PL2",
        "dropPoints": null, "openDeckCards": ["1,S,5", "2,H,9"], "tableType": {"pointValue": "0.5", "maxPlayer": 6},
        "players": [{"playerId": "PL1", "status": "leave"}, {"playerId": "PL2", "status": "active", "declare": true,
        "cardGroups": [{"cards": ["1,S,5"], "groupState": "Set", "valid": true}]}]})"));
    ASSERT_TRUE(table);
    EXPECT_FALSE(table->dropPoints);
    // The open deck grows at its end, so the latest card is the last of the list.
    EXPECT_EQ(table->GetLatestDrawCard()->ToString(), "2,H,9");
    // The fee is 80 times the point value: 0.5 gives 40.00, and 0.05 further down gives 4.00.
    EXPECT_EQ(table->tableType.EntryFee(), "40.00");
    EXPECT_EQ(table->tableType.PlayerCount(), "2 - 6");

    const MYO_PlayerVo* left = table->GetPlayer("PL1");
    EXPECT_TRUE(left->Drop());
    EXPECT_FALSE(left->Active());
    EXPECT_FALSE(left->HasDeclared());
    EXPECT_FALSE(left->IsWinner());
    EXPECT_THAT(table->GetPlayer("PL2")->cardGroups[0].cards, ElementsAre("1,S,5"));
    EXPECT_EQ(table->GetPlayer("PL9"), nullptr);

    // The changes are made on a copy, while left still comes from the table that was read. A
    // player already listed cannot join again, and a departure is reported as a change once.
    MYO_TableVo copy = *table;
    EXPECT_FALSE(copy.OnJoinedNewPlayer(*left));
    EXPECT_TRUE(copy.OnLeftPlayer(*left));
    EXPECT_FALSE(copy.OnLeftPlayer(*left));
    // The own player is looked up by myPlayerId, here PL2.
    copy.SetMyPlayer();
    EXPECT_EQ(copy.myPlayer->playerId, "PL2");
}

TEST(RummyRecords, ReadsTheGroupsOfAnAnswerUnderItsOwnKey)
{
    const auto answer = ReadEvent<MYO_GroupResVo>(
        MVK_SocketVo("Rummy", R"({"tableId": "T", "cardGroups": [{"cards": ["1,S,5"], "valid": false}]})"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->cardGroups.size(), 1);
    EXPECT_FALSE(answer->cardGroups[0].groupState);
}

TEST(RummyConfig, CountsTheUsersThatReadAsNumbers)
{
    MYO_TablesResponseVo tables;
    // A count that is not a number adds nothing: 12 + 0 + 3 = 15.
    tables.AddData({{.userCount = "12"}, {.userCount = "many"}, {.userCount = "3"}});
    EXPECT_TRUE(tables.isLoaded);
    EXPECT_EQ(tables.GetUsersCount(), 15);
    const MYO_TableTypeVo cheap{.pointValue = "0.05", .maxPlayer = 2};
    EXPECT_EQ(cheap.EntryFee(), "4.00");
    EXPECT_EQ(cheap.PlayerCount(), "2");
    // A point value that cannot be read gives a fee of zero instead of failing.
    const MYO_TableTypeVo unreadable{.pointValue = "cheap"};
    EXPECT_EQ(unreadable.EntryFee(), "0.00");
}

} // namespace
} // namespace ostrel::rummy
