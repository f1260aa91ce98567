/*
 * Checks the matching overlay alone, placed in an empty holder among fake services. The tests
 * drive it by calling its countdown methods and by delivering socket events through the fake
 * connection. They then read its labels, the messages sent, the panels asked for and the signals
 * that the fixture or the test collects.
 */
#include "core/build/MVK_Constants.h"
#include "core/profile/Avatars.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketSignals.h"
#include "games/common/tables/tests/SeatedFakes.h"
#include "games/common/tables/tests/SeatedViewFixture.h"
#include "games/handcricket/matching/HC_MatchingView.h"
#include "platform/injection/Injector.h"

#include "support/Printers.h"

namespace ostrel::handcricket {
namespace {

using testing::ElementsAre;

class HcMatchingView : public games::SeatedViewFixture {
protected:
    HcMatchingView()
        : SeatedViewFixture("Ostrel.HandCricket", "Item { objectName: 'holder'; anchors.fill: parent }")
    {
        // All bindings, the selected table and both listeners come before the view is
        // instantiated, so that it finds its services and nothing it raises while starting is
        // missed.
        Injector& injector = *stage.GetInjector();
        sockets->connection.id = "HandCricket";
        injector.Share<MVK_ISocketService>(sockets);
        injector.Share<MVK_ILocalizationService>(std::make_shared<games::FakeTexts>());
        injector.Share<MVK_IAppModel>(std::make_shared<games::FakeAppModel>());
        injector.Share<HC_IGameModel>(model);
        injector.Share<HC_GameSignals>(gameSignals);
        injector.BindSingleton<MVK_SocketSignals>().CrossContext();
        injector.BindSingleton<MVK_PanelSignals>().CrossContext();
        injector.BindSingleton<MVK_AppSignals>().CrossContext();
        // The view takes its fee and prize from this table: "0" becomes 0.00 and "18" becomes
        // 18.00 in the first test, and "hc-0" is the type sent when the player retries.
        model->SelectedTable = {"hc-0", "0", "18", "3", 0};
        Listen(injector.Get<MVK_PanelSignals>().OpenPanel,
               [this](const std::shared_ptr<MVK_IPanelVo>& panel) { panels.append(panel); });
        Listen(gameSignals->OnInningsStartDone, [this] { ++inningsStarted; });
        matching = stage.Instantiate<HC_MatchingView>(QString("HC_Matching"), Find<QQuickItem>("holder"));
        Wait(0.02);
    }

    // Called in this destructor because the listeners write to panels and inningsStarted, which
    // are already destroyed when the base's destructor runs.
    ~HcMatchingView() override { EndLifetime(); }

    // A hidden overlay reads as empty, even if its label still holds a text. The fake texts show a
    // key in brackets, so the checks name keys instead of wording.
    QString Shown() const { return matching->matchingObject->isVisible() ? matching->matchingText->Text() : ""; }

    std::shared_ptr<games::FakeSocketService> sockets = std::make_shared<games::FakeSocketService>();
    std::shared_ptr<HC_IGameModel> model = std::make_shared<HC_GameModel>();
    std::shared_ptr<HC_GameSignals> gameSignals = std::make_shared<HC_GameSignals>();
    HC_MatchingView* matching = nullptr;
    QList<std::shared_ptr<MVK_IPanelVo>> panels;
    int inningsStarted = 0;
};

TEST_F(HcMatchingView, ShowsOnePrizeAndStartsEachInningsAtTheEndOfItsCountdown)
{
    const QString symbol = MVK_Constants::CURRENCY_SYMBOL();
    EXPECT_EQ(matching->joinAmountText->Text(), symbol + " 0.00") << "a free table's fee";
    EXPECT_EQ(matching->winAmountText->Text(), symbol + " 18.00");
    matching->SetMatchingTimeout(30);
    EXPECT_EQ(Shown(), "[HC_Gameplay_002]");
    // Slightly more than the 30 seconds, so that the countdown has surely run out.
    Wait(30.1);
    EXPECT_EQ(Shown(), "[HC_Gameplay_003]");
    EXPECT_EQ(inningsStarted, 0) << "the end of matching starts nothing";

    matching->matchingPlayers[0]->SetData(true, Avatars::Sprite(3), "Asha");
    matching->matchingPlayers[1]->SetData(true, Avatars::Sprite(5), "Ravi Kumar");
    // Each pass waits 3.1 seconds in all for a countdown of 3. The counter has to equal the
    // innings' number, which proves one signal for each countdown, neither none nor two.
    for (int innings = 1; innings <= 2; ++innings) {
        matching->SetGameStartTimeout(3);
        EXPECT_EQ(Shown(), "[HC_Gameplay_005]");
        Wait(0.1);
        if (innings == 1)
            Picture("HC_Matching");
        Wait(3);
        EXPECT_EQ(Shown(), "");
        EXPECT_EQ(inningsStarted, innings) << "no toss before the second innings";
    }
    // Nothing hides the players, but the overlay goes with its time, so that it covers no ball.
    EXPECT_FALSE(matching->matchingPlayersObject->isVisible());
}

TEST_F(HcMatchingView, RetriesAndLeavesOnTheGamesOwnConnection)
{
    QList<HC_LeaveWaitingTableResponseVo> renumbered;
    Listen(gameSignals->PlayerLeftOnWaiting,
           [&](const HC_LeaveWaitingTableResponseVo& answer) { renumbered.append(answer); });
    auto& connection = sockets->connection;
    // Another player left: "PL1" is not the old own id "PL2". The answer is passed on with the new
    // id, and no panel opens, as the count of one after the next event confirms.
    connection.Deliver("leaveWaitingTableRes", R"({"status": true, "leftPlayerId": "PL1", "oldMyPlayerId": "PL2",
                                                   "newMyPlayerId": "PL1", "players": [{"playerId": "PL1"}]})");
    ASSERT_EQ(renumbered.size(), 1);
    EXPECT_EQ(renumbered[0].newMyPlayerId, "PL1");

    connection.Deliver("matchingTimeout", "");
    ASSERT_EQ(panels.size(), 1);
    auto* dialog = dynamic_cast<MVK_ConfirmationPopupVo*>(panels[0].get());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Name, "HC_ConfirmationPopup_Bundle");
    dialog->OnYesButtonClicked();
    // Matches the whole list of messages, so the answer to the departure must have sent nothing.
    EXPECT_THAT(connection.sent, ElementsAre(std::pair(QString("joinTable"), QString(R"({"tableTypeId":"hc-0"})"))));
    // Now the one who left is the player, as both ids are "PL1", and the lobby opens.
    connection.Deliver("leaveWaitingTableRes", R"({"status": true, "leftPlayerId": "PL1", "oldMyPlayerId": "PL1"})");
    EXPECT_EQ(panels.last()->Name, "HC_LobbyScreen_Bundle");
}

} // namespace
} // namespace ostrel::handcricket
