/*
 * Checks the game's data without a scene: records read from and written to JSON, table types and
 * user counts, history addresses and row texts, card texts and the ranking list. Records are built
 * from JSON text or by hand, then compared field by field or through the text made from them.
 * Written JSON is compared as an exact string, so the names, order and presence of its keys all
 * count.
 */
#include "games/tresko/cards/TRO_CardText.h"
#include "games/tresko/history/TRO_HistoryRecords.h"
#include "games/tresko/match/TRO_Constants.h"
#include "games/tresko/match/protocol/TRO_JoinRecords.h"
#include "games/tresko/match/protocol/TRO_SideshowRecords.h"
#include "games/tresko/match/rules/TRO_TableRules.h"
#include "games/tresko/ranking/TRO_HandRankingVo.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::tresko {
namespace {

using testing::ElementsAre;

// One JSON text is read into two record types. Each takes the fields it knows and passes over the
// others, so table state and side show result can travel in one object.
TEST(TreskoRecords, AReconnectionTableCarriesTheSideShowInTheSameObject)
{
    const auto text = QStringLiteral(R"({"tableId": "T1", "myPlayerId": "PL2", "gameStatus": "sideshow",
        "potAmount": "12.00", "sideshowAccepted": true, "hidden": false, "roundNo": 3,
        "tableType": {"tableTypeId": "multiplayer-1", "gameType": "multiplayer", "userCount": "12"},
        "players": [{"playerId": "PL1", "firstCard": null, "playerCardsInfo": null, "active": true},
                    {"playerId": "PL2", "firstCard": "TD", "hiddenCards": ["AS", "2C"], "seen": true,
                     "playerCardsInfo": {"category": "High Card", "cards": ["AS", "TD", "2C"]}}],
        "winner": "PL2", "startPlayerId": "PL2", "receivePlayerId": "PL1", "cards": ["KS", "KD", "4C"],
        "info": [{"id": "PL2", "playerCardsInfo": null}]})");
    const auto table = FromJson<TRO_JoinTableResponseVo>(text);
    EXPECT_EQ(table.sideshowAccepted, true);
    EXPECT_EQ(table.tableType.GetTableType(), TRO_TableType::Multiplayer);
    ASSERT_EQ(table.players.size(), 2);
    // A JSON null becomes an empty string in a plain text field and an empty optional in an
    // optional one.
    EXPECT_EQ(table.players[0].firstCard, "");
    EXPECT_FALSE(table.players[0].playerCardsInfo.has_value());
    // The player is found by myPlayerId, here "PL2", the second in the list.
    EXPECT_EQ(table.GetMyPlayer()->playerCardsInfo->category, "High Card");

    const auto result = FromJson<TRO_SideshowResultResponseVo>(text);
    EXPECT_EQ(result.winner, "PL2");
    // The list being there and an entry having cards are separate matters: here info is present,
    // but its one entry has null cards. In the next record info itself is absent.
    ASSERT_TRUE(result.info.has_value());
    EXPECT_FALSE(result.info->first().playerCardsInfo.has_value());
    const auto others = FromJson<TRO_SideshowResultResponseVo>(R"({"winner": "PL2", "cards": []})");
    EXPECT_FALSE(others.info.has_value()) << "the rest of the table learns only who won";

    // Null is kept apart from false, so a side show with no answer is not taken for a refused one.
    const auto waiting = FromJson<TRO_JoinTableResponseVo>(R"({"gameStatus": "playing", "sideshowAccepted": null})");
    EXPECT_FALSE(waiting.sideshowAccepted.has_value());
}

TEST(TreskoRecords, RequestsCopyTheTableTypeAsEachEventWantsIt)
{
    TRO_TableTypeVo type;
    type.tableTypeId = "pvp-1";
    type.initialBetAmount = "1";
    type.minJoinAmount = "50";
    type.potLimit = "500";
    type.gameType = "pvp";
    type.userCount = "37";
    // The join request keeps the userCount key but sends "0" in place of the 37 set above.
    EXPECT_EQ(ToJson(TRO_JoinTableRequestVo(type)),
              R"({"tableType":{"tableTypeId":"pvp-1","initialBetAmount":"1","minJoinAmount":"50","potLimit":"500",)"
              R"("gameType":"pvp","userCount":"0"}})");
    // The buy-in answer has its own table type record, which copies the other fields and leaves
    // userCount out altogether.
    TRO_BuyInResponseVo answer;
    answer.tableType = TRO_BuyInTableTypeVo(type);
    answer.amount = "120";
    EXPECT_EQ(ToJson(answer),
              R"({"tableType":{"tableTypeId":"pvp-1","initialBetAmount":"1","minJoinAmount":"50",)"
              R"("potLimit":"500","gameType":"pvp"},"amount":"120"})");
    // An empty timeout marks a first buy-in, a given one a rebuy.
    EXPECT_FALSE(FromJson<TRO_BuyInRequestVo>(R"({"timeout": ""})").IsRebuying());
    EXPECT_TRUE(FromJson<TRO_BuyInRequestVo>(R"({"timeout": "2026-01-01T00:00:10Z"})").IsRebuying());
}

TEST(TreskoRecords, TableTypesAndTheirCounts)
{
    const auto tables = FromJson<TRO_TablesResponseVo>(R"({"tables": [
        {"gameType": "multiplayer", "userCount": "10", "initialBetAmount": "5", "minJoinAmount": "250",
         "potLimit": "2500"},
        {"gameType": "Multiplayer", "userCount": "4"},
        {"gameType": "pvp", "userCount": "many"}]})");
    // Only the exact text "multiplayer" gives Multiplayer, so the second table falls to PvP. The
    // counts follow: 10 for Multiplayer, 4 + 0 for PvP since "many" counts as 0, and 14 for Any.
    EXPECT_EQ(tables.tables[1].GetTableType(), TRO_TableType::PvP) << "the game type's case matters";
    EXPECT_EQ(tables.GetUsersCount(TRO_TableType::Any), 14);
    EXPECT_EQ(tables.GetUsersCount(TRO_TableType::Multiplayer), 10);
    EXPECT_EQ(tables.GetUsersCount(TRO_TableType::PvP), 4);
    EXPECT_TRUE(tables.tables[0].GetTableInfo().startsWith("Table Type\t\t:\tMultiplayer\nBet Amount\t\t:\t"));
}

TEST(TreskoRecords, HistoryAddressesEscapeTheTable)
{
    // The slash and question mark in the id are escaped as %2F and %3F; left raw, they would split
    // the path and start the query too early.
    EXPECT_EQ(
        games::RoundHistoryAddress(TRO_BackendConstants::TRO_RequestEndpoints::ROUND_HISTORY, "A/B?x", MVK_MetaVo(5)),
        "/history/tresko/A%2FB%3Fx?skip=0&limit=5");
    EXPECT_EQ(GetwinLossColor(-20), TRO_CountColors::Down);
    EXPECT_EQ(GetwinLossColor(0), "white");
    TRO_RoundHistoryResponseVo page;
    // The page is added to an empty response. Its null player is dropped, so the only entry left,
    // at index 0, is the second one sent.
    page.AddData(FromJson<TRO_RoundHistoryResponseVo>(R"({"items": [{"roundNo": 2, "userInfo": [null,
        {"username": "Asha", "outcome": "won", "handCards": null, "playerCardsInfo": null}]}],
        "meta": {"totalCount": 3, "skip": 0, "limit": 5}})"));
    ASSERT_EQ(page.items[0].userInfo.size(), 1) << "a missing player is dropped";
    EXPECT_TRUE(page.items[0].userInfo[0]->IsWinner());
    EXPECT_FALSE(page.items[0].userInfo[0]->handCards.has_value());
    EXPECT_FALSE(page.items[0].userInfo[0]->playerCardsInfo.has_value());
    // A response that has read nothing yet already has a page limit of 5.
    EXPECT_EQ(TRO_RoundHistoryResponseVo().meta.limit, 5);
}

TEST(TreskoHistory, RowsShowAmountsWithTheirColoursAndTheServersTextsAsWritten)
{
    const auto entry = FromJson<TRO_GameHistoryCellVo>(R"({"tableId": "T<1>", "startAmount": "100",
        "endAmount": "x", "createdAt": "2026-03-05T14:07:00Z"})");
    const TRO_GameHistoryRowTexts row = GameHistoryRowTexts(entry);
    // The id's "<1>" must not come through raw, where it could be read as markup. The entry names
    // no game type, and the row then shows PvP.
    EXPECT_THAT(row.tableId.toStdString(),
                testing::AllOf(testing::Not(testing::HasSubstr("<1>")), testing::HasSubstr("PvP")));
    EXPECT_THAT(row.endAmount.toStdString(), testing::HasSubstr("0.00")) << "an amount that is no number";
    EXPECT_THAT(row.heading.toStdString(), testing::HasSubstr("#81AAEC"));

    const auto lost = FromJson<TRO_RoundHistoryPlayerInfoVo>(R"({"username": "Asha", "outcome": "lost",
        "winLossAmount": "-20", "betAmount": "20", "playerAmount": "80", "status": "Packed",
        "playerCardsInfo": {"category": "Pair"}})");
    const TRO_RoundHistoryRowTexts texts = RoundHistoryRowTexts(lost, false, "You");
    // The -20 takes the colour for a loss, while the amount won in a lost round shows as 0.00.
    EXPECT_THAT(texts.winLossAmount.toStdString(), testing::HasSubstr(TRO_CountColors::Down.toStdString()));
    EXPECT_THAT(texts.winAmount.toStdString(), testing::HasSubstr("0.00</color>"));
    EXPECT_EQ(texts.name, "Asha");
    EXPECT_FALSE(texts.isWinner);
    // The second argument says that the row is the player's own, and the given label then replaces
    // the name.
    EXPECT_EQ(RoundHistoryRowTexts(lost, true, "You").name, "You");
    EXPECT_EQ(RoundNumberText("Round:", 3), "Round: 3");
}

TEST(TreskoCards, CardTextsAndTheRankingList)
{
    // The first letter is the rank, with T shown as 10, and the second the suit. An unknown suit
    // or a missing one gives no card at all.
    const auto ten = TRO_CardText::Parse("TD");
    ASSERT_TRUE(ten.has_value());
    EXPECT_EQ(ten->rank, "10");
    EXPECT_TRUE(ten->IsRed());
    EXPECT_EQ(TRO_CardText::Parse("AX"), std::nullopt);
    EXPECT_EQ(TRO_CardText::Parse("A"), std::nullopt);
    // Only the first three cards count, so the king is left out; fewer than three give an empty
    // text.
    EXPECT_EQ(RanksOf({"AS", "TD", "2C", "KH"}), "[A, 10, 2]");
    EXPECT_EQ(RanksOf({"AS", "TD"}), "");

    const TRO_HandRankingVo ranking;
    ASSERT_EQ(ranking.items.size(), 6);
    EXPECT_THAT(ranking.items[0].highestCards, ElementsAre("AS", "AD", "AH"));
    EXPECT_THAT(ranking.items[0].lowestCards, ElementsAre("2S", "2D", "2H"));
    // Text keys are numbered from 1, so index 5 gives 006, and the description adds "_1" to the
    // name's key.
    EXPECT_EQ(ranking.items[5].NameKey(), "TRO_HandRanking_006");
    EXPECT_EQ(ranking.items[5].DescriptionKey(), "TRO_HandRanking_006_1");
}

} // namespace
} // namespace ostrel::tresko
