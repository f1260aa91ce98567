/*
 * Tests what the game model remembers between tables, rounds and reconnections, and what it
 * forgets. Each test feeds it small tables built by TableOf and reads back its public state: the
 * player's id, the turn, the hand, the scoreboard and the join request. The order of calls within
 * a test matters, since later checks rest on what earlier tables left in the model.
 */
#include "core/build/tests/RunningBuild.h"
#include "core/model/MVK_AppModel.h"
#include "games/callbreak/model/TKO_GameModel.h"
#include "games/callbreak/model/TKO_TableModel.h"
#include "platform/injection/Injector.h"
#include "platform/routines/Clock.h"
#include "support/Printers.h"
#include "support/SilentServices.h"

#include <gmock/gmock.h>

namespace ostrel::callbreak {
namespace {

struct GameModel : test::RunningBuild {
    GameModel()
    {
        // The services must be shared before the model gets its injector and runs PostConstruct,
        // which may already use them.
        injector->Share<MVK_IAppModel>(appModel);
        injector->Share<MVK_ILocalizationService>(texts);
        injector->Share<TKO_ITableModel>(tableModel);
        model.SetInjector(injector);
        model.PostConstruct();
    }
    ~GameModel() override { injector->Clear(); }

    // Only PL2 has a bid, 3, so a test can tell by the bid which player was found. An empty
    // myPlayerId stands for a table that leaves the id out.
    static TKO_TableVo TableOf(const QString& myPlayerId)
    {
        TKO_TableVo table;
        table.tableId = "T1";
        table.myPlayerId = myPlayerId;
        table.players = {{.playerId = "PL1"}, {.playerId = "PL2", .handBid = 3}};
        return table;
    }

    Clock clock{Clock::Mode::Manual};
    MVK_AppModel appModel;
    test::SilentTexts texts{[](const QString& key) { return '[' + key + ']'; }};
    TKO_TableModel tableModel;
    std::shared_ptr<Injector> injector = std::make_shared<Injector>();
    TKO_GameModel model;
};

TEST_F(GameModel, KeepsThePlayersIdWhenATableLeavesItOut)
{
    model.OnJoinedTable(TableOf("PL2"), "2026-01-01T10:00:00Z");
    ASSERT_TRUE(model.CurrentTable());
    EXPECT_EQ(model.MyPlayerID, "PL2");

    // The id is missing here, so the model fills in PL2 from the table joined before and finds
    // that player again, with the bid of 3.
    model.UpdateTable(TableOf(""));
    EXPECT_EQ(model.CurrentTable()->myPlayerId, "PL2");
    ASSERT_TRUE(model.CurrentTable()->myPlayer);
    EXPECT_EQ(model.CurrentTable()->myPlayer->handBid, 3);

    EXPECT_FALSE(model.IsMyTurn());
    model.CurrentTurnId = "PL2";
    EXPECT_TRUE(model.IsMyTurn());

    // Only a new round or table forgets that the player played himself, not a reconnection to the same round.
    model.PlayedHimself = true;
    model.UpdateTable(TableOf(""));
    EXPECT_TRUE(model.PlayedHimself);
    // Even a reset keeps PlayedHimself, because the table joined next is still T1 in the same
    // round.
    model.ResetTable();
    model.OnJoinedTable(TableOf(""), "0");
    EXPECT_TRUE(model.PlayedHimself);
    TKO_TableVo next = TableOf("");
    // The table id is still T1, so the new round alone must clear the flag.
    next.roundNo = 2;
    model.UpdateTable(next);
    EXPECT_FALSE(model.PlayedHimself);
    model.PlayedHimself = true;
    // Now the round stays 2 and only the table changes, which must clear the flag as well.
    next.tableId = "T2";
    model.UpdateTable(next);
    EXPECT_FALSE(model.PlayedHimself);
}

TEST_F(GameModel, HasNoTurnWithoutATableOrATurn)
{
    // The player's id and the turn's id are both empty here. They are equal, yet that must not
    // count as the player's turn.
    model.CurrentTurnId = "";
    model.UpdateTable(TableOf(""));
    EXPECT_FALSE(model.IsMyTurn());
    model.ResetTable();
    // The other half of the rule: a turn is named, but there is no table to play it on.
    model.CurrentTurnId = "PL2";
    EXPECT_FALSE(model.IsMyTurn());
    EXPECT_EQ(model.GameStatus(), "");
    EXPECT_FALSE(model.IsCurrentTable("T1", "OnHandBidTurn"));
}

TEST_F(GameModel, SkipsUnreadableCardsOfTheHand)
{
    // The rank "x" is not a number, so "H,x" is dropped and the other three keep their order, with
    // "D,10" last.
    model.AssignMyPlayerCards({"S,2", "S,14", "H,x", "D,10"});
    ASSERT_EQ(model.MyPlayerCards.size(), 3);
    EXPECT_EQ(model.MyPlayerCards.last().ToString(), "D,10");
}

TEST_F(GameModel, ForgetsTheTableButKeepsTheJoinRequest)
{
    const TKO_TableTypeVo type{.tableTypeId = "callbreak-10", .amount = "10", .winnings = "36"};
    model.JoinTableReqVo = TKO_JoinTableReqVo(type);
    model.CurrentTableType = type;
    model.ScoreBoardVo = TKO_ScoreBoardResVo();
    appModel.IsPlaying = true;
    model.OnJoinedTable(TableOf("PL1"), "soon");
    // Joining a table already discards the scoreboard of the one before, so it is set again below
    // to test the reset by itself.
    EXPECT_FALSE(model.ScoreBoardVo);

    model.ScoreBoardVo = TKO_ScoreBoardResVo();
    model.ReconnectedTable = MVK_SocketVo("Callbreak", R"({"isReconnected": true})");
    EXPECT_TRUE(model.IsReconnection());
    model.ResetTable();
    EXPECT_FALSE(model.CurrentTable());
    EXPECT_FALSE(model.ScoreBoardVo);
    EXPECT_FALSE(model.IsReconnection());
    EXPECT_FALSE(appModel.IsPlaying);
    EXPECT_EQ(model.MatchingTimeOut, "");
    // The request and the table type outlive the reset, so the same kind of table can be asked for
    // again.
    ASSERT_TRUE(model.JoinTableReqVo);
    // Only the type's id is written to the request; the amount of 10 and the winnings of 36 stay
    // out of it.
    EXPECT_EQ(model.JoinTableReqVo->ToJson(), R"({"tableTypeId":"callbreak-10"})");
    EXPECT_TRUE(model.CurrentTableType);
}

TEST_F(GameModel, WritesTheBannerOfTheFeeAndThePrize)
{
    // Without a join request there is no fee or prize to write, so the result is empty and not a
    // blank banner.
    EXPECT_FALSE(model.GetTableDetails());
    const QString gap(8, ' ');
    model.JoinTableReqVo = TKO_JoinTableReqVo({.tableTypeId = "free", .amount = "0", .winnings = "1"});
    // A fee of "0" is written as the text TKO_Gameplay_016 and not as a sum, while a prize of "1"
    // becomes ₹ 1.00.
    EXPECT_EQ(model.GetTableDetails(),
              gap + "[TKO_Gameplay_014]" + gap + "[Symbol_011]" + gap + "[TKO_Gameplay_016]\n" + gap
                  + "[TKO_Gameplay_015]" + gap + "[Symbol_011]" + gap + "₹ 1.00");
    model.JoinTableReqVo = TKO_JoinTableReqVo({.tableTypeId = "ten", .amount = "10", .winnings = "36"});
    // The line break after the sum shows that it is the fee, which ends the first line, and not
    // the prize on the second.
    EXPECT_THAT(model.GetTableDetails().value().toStdString(), testing::HasSubstr("₹ 10.00\n"));
}

} // namespace
} // namespace ostrel::callbreak
