/*
 * Checks the game model alone, without a scene: ids, piles, hand, selection, resets and the
 * table's description. The tests act on the interface that Model() returns and read the result
 * back from it, while listeners on the shared signals count what it announces.
 */
#include "games/rummy/tests/ModelFixture.h"

namespace ostrel::rummy {
namespace {

using test::Wire;
using testing::ElementsAre;

class RummyGameModel : public test::ModelFixture {
protected:
    RummyGameModel()
    {
        owner.Listen(signals.OnTurnStatusChanged, [this] { ++statusChanges; });
        owner.Listen(signals.OnSelectCardCountChanged, [this] { ++selectionChanges; });
    }

    Owner owner;
    int statusChanges = 0;
    int selectionChanges = 0;
};

TEST_F(RummyGameModel, FillsTheOwnIdEitherWayAndFindsTheOwnPlayer)
{
    MYO_IGameModel& model = Model();
    MYO_TableVo table;
    // This table has no own id, so the model must fill it in from MyPlayerID. Further down the
    // table brings PL1, and that one replaces the model's PL3.
    table.players = {MYO_PlayerVo{.playerId = "PL3"}};
    table.gameStatus = "roundStarted";
    model.MyPlayerID = "PL3";
    model.UpdateTable(table);
    EXPECT_EQ(model.CurrentTable->myPlayerId, "PL3");
    EXPECT_EQ(model.CurrentTable->myPlayer->playerId, "PL3");
    EXPECT_EQ(model.GameStatus, "roundStarted");

    table.myPlayerId = "PL1";
    model.UpdateTable(table);
    EXPECT_EQ(model.MyPlayerID, "PL1");
    model.CurrentTurnId = "PL1";
    EXPECT_TRUE(model.IsMyTurn());
}

TEST_F(RummyGameModel, KeepsTheOpenPileTopLastAndTheHandAsGroupedMarkingWildCards)
{
    MYO_IGameModel& model = Model();
    model.UpdateTable({});
    model.AssignWildCard("2,D,9");
    // The unreadable entry is skipped, which leaves three cards, and the last of the list is the
    // top.
    model.AssignOpenDeckCards({"1,S,5", "bad", "1,H,6", "1,C,7"});
    EXPECT_EQ(model.GetOpenDeckCard(false)->ToString(), "1,C,7");
    EXPECT_EQ(model.GetOpenDeckCards().size(), 3);
    EXPECT_EQ(model.GetOpenDeckCard(true)->ToString(), "1,C,7");
    model.ShuffleCloseDeck("1,D,4");
    EXPECT_EQ(model.GetOpenDeckCards().size(), 1);
    // Passing true takes the card off the pile. One card is left here, so the second call finds
    // none.
    EXPECT_FALSE(model.GetOpenDeckCard(true) && model.GetOpenDeckCard(true));

    model.AssignMyPlayerCards({Wire({"1,S,9", "1,S,10"}), Wire({"oops", "1,H,2"})});
    EXPECT_EQ(model.MyPlayerCards.size(), 3);
    const QList<MYO_GroupCardVo*> groups = model.MyPlayerCardGroups.InOrder();
    ASSERT_EQ(groups.size(), 2);
    EXPECT_THAT(groups[1]->GetCardList(), ElementsAre("1,H,2"));
    // The wild card is a nine, so the nine of spades is marked although its suit differs, and the
    // ten is not.
    EXPECT_TRUE(groups[0]->cardVos[0]->isWildCard);
    EXPECT_FALSE(groups[0]->cardVos[1]->isWildCard);
}

TEST_F(RummyGameModel, SelectsTheVeryCardRecordAndTellsEachTime)
{
    MYO_IGameModel& model = Model();
    const MYO_Card card = std::make_shared<MYO_CardVo>(MYO_CardVo{"1", 5, "S"});
    model.AddSelectedCard(card);
    // The copy has equal values but is another record, so it does not count as selected.
    EXPECT_FALSE(model.RemoveSelectedCard(std::make_shared<MYO_CardVo>(*card)));
    EXPECT_EQ(model.SelectedCards.size(), 1);
    EXPECT_TRUE(model.RemoveSelectedCard(card));
    // One addition, one removal that failed and one that succeeded: the failed one is announced
    // too.
    EXPECT_EQ(selectionChanges, 3);
}

TEST_F(RummyGameModel, ResetsForgetTheTableOrOnlyTheRound)
{
    MYO_IGameModel& model = Model();
    // Both changes come from the Model() call, as nothing else has run yet.
    EXPECT_EQ(statusChanges, 2);
    app.IsPlaying = true;
    model.UpdateTable({});
    model.AssignMyPlayerCards({Wire({"1,S,9"})});
    model.ResultDeclared = true;
    model.UnderMaintenance = true;
    model.NewGame();
    EXPECT_TRUE(model.CurrentTable);
    EXPECT_TRUE(model.MyPlayerCardGroups.isEmpty());
    EXPECT_FALSE(model.ResultDeclared);
    EXPECT_TRUE(model.UnderMaintenance);

    model.ResetTable();
    EXPECT_FALSE(model.CurrentTable);
    EXPECT_FALSE(app.IsPlaying);
    EXPECT_FALSE(model.UnderMaintenance);
    // Neither reset empties this flat list; NewGame cleared just the groups.
    EXPECT_EQ(model.MyPlayerCards.size(), 1);
    EXPECT_FALSE(model.IsWildCard({}));
    EXPECT_EQ(model.TurnStatus(), MYO_TurnStatus::NONE);
}

TEST_F(RummyGameModel, DescribesTheChosenTableInThreeLines)
{
    MYO_IGameModel& model = Model();
    EXPECT_EQ(model.GetTableDetails(), "");
    model.SelectedTableTypeVo = MYO_TableTypeVo{.variation = "point", .pointValue = "0.5"};
    const QStringList lines = model.GetTableDetails().split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("MYO_Gameplay_017          :       MYO_Gameplay_018")) << lines[0].toStdString();
    EXPECT_TRUE(lines[2].endsWith("40.00")) << lines[2].toStdString();
}

} // namespace
} // namespace ostrel::rummy
