/*
 * Checks what is sent for a hand and how the model is put right when the server's answer differs
 * from the card already shown. Each test starts from two groups, S5 S6 and H9, and reads the
 * result back through Hand. The last test follows a resend budget through its requests, busy
 * answers and refusals, and needs no model.
 */
#include "games/rummy/protocol/MYO_SocketConstants.h"
#include "games/rummy/table/MYO_TableMoves.h"
#include "games/rummy/tests/ModelFixture.h"

namespace ostrel::rummy {
namespace {

using test::Wire;
using testing::ElementsAre;

MYO_CardVo Card(const QString& text)
{
    // The text must be a readable card, since the optional is dereferenced unchecked.
    return *MYO_GameExtensions::ToCardVo(text);
}

class RummyTableMoves : public test::ModelFixture {
protected:
    RummyTableMoves()
    {
        // The injector owns the model, so this pointer is valid until the base fixture clears it.
        model = &Model();
        model->UpdateTable({});
        model->AssignMyPlayerCards({Wire({"1,S,5", "1,S,6"}), Wire({"1,H,9"})});
    }

    QList<QStringList> Hand()
    {
        QList<QStringList> hand;
        for (const MYO_GroupCardVo* group : model->MyPlayerCardGroups.InOrder())
            hand.append(group->GetCardList());
        return hand;
    }

    MYO_IGameModel* model = nullptr;
};

TEST_F(RummyTableMoves, ADeclarationLeavesItsCardOutAndAGroupItEmptiesAndAFinishSendsNoKinds)
{
    // H9 is alone in its group, so leaving it out removes that group too and one remains.
    const QList<CardsGroupVo> declared = MYO_TableMoves::GroupsWithout(*model, Card("1,H,9"));
    ASSERT_EQ(declared.size(), 1);
    EXPECT_THAT(declared[0].cards, ElementsAre("1,S,5", "1,S,6"));
    EXPECT_EQ(declared[0].groupState, "Invalid");
    EXPECT_FALSE(MYO_TableMoves::GroupsOf(*model, false)[0].groupState);
}

TEST_F(RummyTableMoves, ADrawThatGotAnotherCardTakesTheShownOneOutAndTheServersIntoTheLastGroup)
{
    // This sets up a draw that is shown but not yet confirmed: D2 is in the first group and also
    // recorded as pending. The repair takes D2 out there, yet adds the server's C8 to the last
    // group.
    const MYO_Card shown = std::make_shared<MYO_CardVo>(Card("1,D,2"));
    model->MyPlayerCardGroups.InOrder().first()->AddCard(shown);
    model->PlayerDrawCard = {true, shown};
    model->CloseDeckCard = *shown;
    EXPECT_TRUE(MYO_TableMoves::RepairDraw(*model, Card("2,C,8")));
    EXPECT_THAT(Hand(), ElementsAre(ElementsAre("1,S,5", "1,S,6"), ElementsAre("1,H,9", "2,C,8")));
    EXPECT_FALSE(model->PlayerDrawCard.initialised);
    EXPECT_FALSE(model->CloseDeckCard);
    EXPECT_FALSE(MYO_TableMoves::RepairDraw(*model, Card("2,C,8"))) << "nothing pending";
}

TEST_F(RummyTableMoves, AThrowOfAnotherCardPutsTheShownOneBackEvenWhenItsGroupIsGone)
{
    // The thrown H9 came from a group that no longer exists. It therefore returns to the last
    // group left, while the S6 that the server took leaves it.
    const MYO_Card shown = std::make_shared<MYO_CardVo>(Card("1,H,9"));
    const QString emptied = model->MyPlayerCardGroups.InOrder().last()->Id;
    model->MyPlayerCardGroups.Remove(emptied);
    model->PlayerDiscardCard = {true, shown, emptied};
    EXPECT_TRUE(MYO_TableMoves::RepairThrow(*model, Card("1,S,6")));
    EXPECT_THAT(Hand(), ElementsAre(ElementsAre("1,S,5", "1,H,9")));
}

TEST_F(RummyTableMoves, ABusyServerIsOwedTwoResendsOfThePendingRequestOfThatKind)
{
    using namespace MYO_SocketConstants::MYO_RequestEndpoints;
    MYO_ResendBudget budget;
    const auto discard = std::make_shared<MYO_DiscardReqVo>("1,S,5");
    budget.Sent(DISCARD, discard);
    const QString busy = "still processing your previous request";
    EXPECT_EQ(budget.ForException(DRAW_CARD, busy), nullptr) << "no draw is pending";
    // An error other than the busy one brings no resend and uses up none of the budget.
    EXPECT_EQ(budget.ForException(DISCARD, "Not your turn"), nullptr);
    // The very same request object is handed back, twice at most after the first sending.
    EXPECT_EQ(budget.ForException(DISCARD, busy), discard);
    EXPECT_FALSE(budget.Refused(DISCARD, busy)) << "a resend is still owed";
    EXPECT_EQ(budget.ForException(DISCARD, busy), discard);
    EXPECT_EQ(budget.ForException(DISCARD, busy), nullptr) << "three times in all";
    EXPECT_TRUE(budget.Refused(DISCARD, busy)) << "the last busy answer refuses it";
    EXPECT_FALSE(budget.Refused(DISCARD, busy)) << "once";
    budget.Sent(DISCARD, discard);
    // An answer ends the pending request, so a later busy message for that kind finds nothing to
    // resend.
    budget.Answered(DISCARD);
    budget.Sent(DRAW_CARD, std::make_shared<MYO_DrawcardReqVo>("1,S,7", "CloseCardCell"));
    EXPECT_NE(budget.ForException(DRAW_CARD, busy), nullptr) << "a new request has its own budget";
    EXPECT_EQ(budget.ForException(DISCARD, busy), nullptr) << "its answer came";
}

} // namespace
} // namespace ostrel::rummy
