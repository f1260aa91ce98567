/*
 * Follows the overlay shown while a table fills: its countdowns, its places for players, and its
 * reactions to a player leaving or to matching running out. The services member puts a table for
 * four in the model before the constructor makes the view. The tests then call the view directly
 * or deliver socket messages through the fake connection, and read the result from the view's
 * texts, the panels it asked to open, or the messages it sent.
 */
#include "core/profile/Avatars.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketSignals.h"
#include "games/snakesandladders/matching/SNL_MatchingView.h"
#include "games/snakesandladders/tests/FakeServices.h"
#include "games/snakesandladders/tests/SnlViewFixture.h"
#include "platform/injection/Injector.h"

#include "support/Printers.h"

namespace ostrel::snakesandladders {
namespace {

using testing::ElementsAre;

class SnlMatchingView : public SnlViewFixture {
protected:
    SnlMatchingView()
        : SnlViewFixture("Item { objectName: 'holder'; anchors.fill: parent }")
    {
        auto* holder = Find<QQuickItem>("holder");
        matching = stage.Instantiate<SNL_MatchingView>(QString("SNL_Matching"), holder);
        // Keeps the panels themselves, so that a test can press the buttons of a dialog later.
        Listen(stage.GetInjector()->Get<MVK_PanelSignals>().OpenPanel,
               [this](const std::shared_ptr<MVK_IPanelVo>& panel) { panels.append(panel); });
        Wait(0.02);
    }

    // What the listeners record goes before the views, which may still report as they end.
    ~SnlMatchingView() override { EndLifetime(); }

    // The text counts only while its object is visible, so that what a hidden object still holds
    // is not taken for shown.
    QString Shown() const { return matching->matchingObject->isVisible() ? matching->matchingText->Text() : ""; }
    FakeConnection& Connection() { return services.sockets->connection; }

    SnlServices services{stage};
    SNL_MatchingView* matching = nullptr;
    QList<std::shared_ptr<MVK_IPanelVo>> panels;
};

TEST_F(SnlMatchingView, ShowsTheStakeAndCountsDownToTheDeadlineAndThenToTheStart)
{
    EXPECT_EQ(matching->joinAmountText->Text(), services.model->SelectedTable.GetJoinAmount());
    EXPECT_EQ(matching->winAmountText->Text(), services.model->SelectedTable.GetTotalWinAmount());
    // 61 s reads as "01:01". After 46 s away 61 - 46 = 15 s are left, and below a minute the
    // minutes are dropped and the separate text object appears.
    matching->SetMatchingTimeout(61);
    EXPECT_EQ(matching->timerText->Text(), "01:01");
    EXPECT_FALSE(matching->localizedTextObject->isVisible());
    EXPECT_EQ(Shown(), "[SNL_Gameplay_002]");
    stage.GetInjector()->Get<MVK_AppSignals>().UpdateInternal.Dispatch(46);
    EXPECT_EQ(matching->timerText->Text(), "15") << "the time spent away counts";
    EXPECT_TRUE(matching->localizedTextObject->isVisible());
    // Just past the 15 s that are left, so the deadline has run out and the next message shows.
    Wait(15.1);
    EXPECT_EQ(Shown(), "[SNL_Gameplay_003]");

    matching->SetGameStartTimeout(4.2);
    EXPECT_EQ(Shown(), "[SNL_Gameplay_005]");
    matching->matchingPlayers[0]->SetData(true, Avatars::Sprite(3), "Asha");
    matching->matchingPlayers[1]->SetData(true, Avatars::Sprite(5), "Ravi Kumar");
    Wait(0.1);
    Picture("SNL_Matching");
    // With the 0.1 s above this makes 5.2 s, more than the 4.2 s to the start, so the message is
    // gone.
    Wait(5.1);
    EXPECT_EQ(Shown(), "");
}

TEST_F(SnlMatchingView, ATableOfTwoShowsTwoPlaces)
{
    const auto shownSlots = [](const SNL_MatchingView* view) {
        QList<bool> shown;
        for (const auto& slot : view->matchingPlayers)
            shown.append(slot->isVisible());
        return shown;
    };
    EXPECT_THAT(shownSlots(matching), ElementsAre(true, true, true, true));

    // The places are laid out when the view is made, so the table is changed between destroying
    // the old view and making a new one.
    Destroy(matching);
    services.model->SelectedTable = {"snl-2-5", "5", 2, {"9"}, 0};
    matching = stage.Instantiate<SNL_MatchingView>(QString("SNL_Matching"), Find<QQuickItem>("holder"));
    Wait(0.02);
    EXPECT_THAT(shownSlots(matching), ElementsAre(true, true, false, false));
}

TEST_F(SnlMatchingView, GoesToTheLobbyAfterItsOwnLeaveAndRenumbersAfterAnothers)
{
    QList<SNL_LeaveWaitingTableResponseVo> renumbered;
    Listen(services.gameSignals->PlayerLeftOnWaiting,
           [&](const SNL_LeaveWaitingTableResponseVo& answer) { renumbered.append(answer); });
    // The ids say that the player itself left, but a false status outweighs them.
    Connection().Deliver("leaveWaitingTableRes", R"({"status": false, "leftPlayerId": "PL1", "oldMyPlayerId": "PL1"})");
    EXPECT_TRUE(panels.isEmpty()) << "nothing happened";
    // PL1 left and the own id was PL2, so the player stays and moves up to PL1; no panel opens.
    Connection().Deliver("leaveWaitingTableRes", R"({"status": true, "leftPlayerId": "PL1", "oldMyPlayerId": "PL2",
                                                     "newMyPlayerId": "PL1", "players": [{"playerId": "PL1"}]})");
    ASSERT_EQ(renumbered.size(), 1);
    EXPECT_EQ(renumbered[0].newMyPlayerId, "PL1");
    // Here the player who left and the own old id are the same, PL2, so this is the player's own
    // leave.
    Connection().Deliver("leaveWaitingTableRes", R"({"status": true, "leftPlayerId": "PL2", "oldMyPlayerId": "PL2"})");
    ASSERT_EQ(panels.size(), 1);
    EXPECT_EQ(panels[0]->Name, "SNL_LobbyScreen_Bundle");
}

TEST_F(SnlMatchingView, OffersARetryWhenMatchingRunsOut)
{
    Connection().Deliver("matchingTimeout", "");
    ASSERT_EQ(panels.size(), 1);
    // The pointer stays valid because the panels list keeps the dialog alive, also after more
    // panels are added.
    auto* dialog = dynamic_cast<MVK_ConfirmationPopupVo*>(panels[0].get());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(std::pair(dialog->Heading, dialog->Message),
              std::pair(QString("Common_005"), QString("Confirmation_064")));
    // Yes joins again with the table type still selected in the model; No, pressed below on the
    // same dialog, opens the lobby as the second panel.
    dialog->OnYesButtonClicked();
    EXPECT_THAT(Connection().sent,
                ElementsAre(std::pair(QString("joinTable"), QString(R"({"tableTypeId":"snl-4-10"})"))));
    dialog->OnNoButtonClicked();
    EXPECT_EQ(panels.last()->Name, "SNL_LobbyScreen_Bundle");

    // The wait lets the destruction take effect before the message arrives; the count then stays
    // at the two panels from above.
    Destroy(matching);
    Wait(0.02);
    Connection().Deliver("matchingTimeout", "");
    EXPECT_EQ(panels.size(), 2) << "a closed overlay hears nothing";
}

} // namespace
} // namespace ostrel::snakesandladders
