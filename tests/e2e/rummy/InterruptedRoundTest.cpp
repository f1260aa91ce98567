#include "e2e/rummy/RummyPlayer.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "games/rummy/table/MYO_GameplayScreenView.h"

#include <functional>

namespace ostrel::test {
namespace {

using namespace rummy;
using namespace MYO_PanelConstants;
class RummyInterrupted : public RummyPlayer {
protected:
    /// Opens a table of two from the lobby and waits for its screen.
    void SitDown()
    {
        OpenLobby();
        PressTable("point-2-0.1");
        WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    }
    /// Sits at a table of two with the winning deck and declares with it.
    void WinARound(const Json& changes)
    {
        SetUpTwoSeats(changes);
        StackDeck(WinningDeck());
        SitDown();
        DeclareTheWinningHand();
    }
    /// Cuts the game's connection and waits until the table has come back and `until` holds.
    void CutAndResume(const std::function<bool()>& until)
    {
        const auto reopened = [this] { return Log().filter("<MYO_ReconnectGameCommand/Execute>").size(); };
        const qsizetype before = reopened();
        sandbox.Drop("Rummy");
        WaitUntil([&] { return reopened() > before && until(); }, 30);
    }
};

TEST_F(RummyInterrupted, AKillMidRoundResumesTheHandAsGroupedAndLeavingGoesBackToTheLobby)
{
    SetUpTwoSeats({{"result", 8}});
    StackDeck(WinningDeck());
    SitDown();
    const auto model = [this]() -> const MYO_IGameModel& { return Get<MYO_IGameModel>(); };
    WaitUntil([&] { return model().IsMyTurn() && model().TurnStatus() == MYO_TurnStatus::DRAW; }, 60);
    Step(0.5);
    // A group of its own, as the player made it, is what the sandbox holds after "groupReq".
    Select("1,D,5");
    Press(Screen().GamePlayInputView()->groupButtonRef.Get());
    WaitUntil([this] { return sandbox.Count("Rummy groupReq") >= 1; });
    Press(Screen().CloseDeckCardCell()->mButton.Get());
    WaitUntil([&] { return model().TurnStatus() == MYO_TurnStatus::DISCARD; });
    WaitUntil([this] { return HandOfSandbox().size() == 5 && HandOnScreen() == HandOfSandbox(); });

    Kill();
    Start();
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    WaitUntil([&] { return model().TurnStatus() == MYO_TurnStatus::DISCARD; }, 30);
    Step(0.5);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
    // The draw joined the last group.
    EXPECT_EQ(HandOnScreen().last(), QStringList({"1,D,5", "2,S,8"}));
    Screenshot(MYO_ScreenNames::GAMEPLAY_SCREEN + "-resumed");

    // The connection cut in the discard part: the turn comes back with the hand.
    CutAndResume([&] { return model().TurnStatus() == MYO_TurnStatus::DISCARD; });
    Step(1);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
    ASSERT_TRUE(Act());
    WaitUntil([this] { return sandbox.Count("Rummy discardReq") == 1; });
    WaitUntil([this] { return Table()["turn"].AsText() == "PL2"; });

    Press(MYO_ScreenNames::GAMEPLAY_SCREEN + "/backButton");
    WaitForPanel(MYO_PopupNames::CONFIRMATION_POPUP);
    EXPECT_TRUE(Shows(Translated("MYO_Gameplay_021")));
    Press("MYO_Gameplay_021");
    WaitForPanel(MYO_ScreenNames::LOBBY_SCREEN);
    EXPECT_EQ(sandbox.Count("Rummy leaveTable"), 1);
}

TEST_F(RummyInterrupted, ACutAtAnyPointOfTheOwnTurnGivesTheTurnBackWithTheHandTheSandboxHolds)
{
    // Slow bots, so that the turn read on screen is the sandbox's when they are compared.
    SetUpTwoSeats({{"pace", 2}, {"turn", 90}});
    SitDown();
    const auto turn = [this](MYO_TurnStatus status) { return Model().IsMyTurn() && Model().TurnStatus() == status; };
    enum class Cut { InTheDrawPart, WhileTheDrawAwaitsItsAnswer, WhileTheDiscardAwaitsItsAnswer };
    for (const Cut cut : {Cut::InTheDrawPart, Cut::WhileTheDrawAwaitsItsAnswer, Cut::WhileTheDiscardAwaitsItsAnswer}) {
        SCOPED_TRACE(static_cast<int>(cut));
        WaitUntil([&] { return turn(MYO_TurnStatus::DRAW); }, 60);
        Step(0.5);
        if (cut != Cut::InTheDrawPart) {
            ASSERT_TRUE(Act());
        }
        if (cut == Cut::WhileTheDiscardAwaitsItsAnswer) {
            WaitUntil([&] { return turn(MYO_TurnStatus::DISCARD); });
            Step(0.5);
            ASSERT_TRUE(Act());
        }
        // Whether or not the request got through, the table that comes back is the sandbox's.
        CutAndResume([] { return true; });
        Step(1);
        EXPECT_EQ(HandOnScreen(), HandOfSandbox());
        EXPECT_EQ(Model().CurrentTurnId, Table()["turn"].AsText());
        // The turn plays on from where the sandbox has it.
        while (Model().IsMyTurn()) {
            const bool drawing = Model().TurnStatus() == MYO_TurnStatus::DRAW;
            ASSERT_TRUE(Act());
            WaitUntil([&] { return drawing ? turn(MYO_TurnStatus::DISCARD) : !Model().IsMyTurn(); });
            Step(0.5);
        }
        Step(0.5);
        EXPECT_EQ(HandOnScreen(), HandOfSandbox());
    }
}

TEST_F(RummyInterrupted, ATurnResumedInItsDiscardPartStillCountsItsBonusTime)
{
    SetUpTwoSeats({{"turn", 3}});
    SitDown();
    WaitUntil([this] { return Model().IsMyTurn() && Model().TurnStatus() == MYO_TurnStatus::DRAW; }, 60);
    ASSERT_TRUE(Act());
    WaitUntil([this] { return Model().TurnStatus() == MYO_TurnStatus::DISCARD; });
    CutAndResume([&] { return Model().TurnStatus() == MYO_TurnStatus::DISCARD; });
    // The deadline ends with the bonus: its own few seconds run out first, and the bonus time is said.
    WaitUntil([this] { return Shows(Translated("MYO_Dialog_503")); }, 10);
    EXPECT_EQ(Model().TurnStatus(), MYO_TurnStatus::DISCARD);
    ASSERT_TRUE(Act());
    WaitUntil([this] { return sandbox.Count("Rummy discardReq") == 1; });
    WaitUntil([this] { return Table()["turn"].AsText() == "PL2"; });
}

TEST_F(RummyInterrupted, AFirstTurnThatComesWhileTheCardsAreDealtLaysTheTableOutAtOnce)
{
    SetUpTwoSeats({{"deal", 0.5}, {"dealShown", 6}});
    SitDown();
    WaitUntil([this] { return Model().GameStatus == "dealCards"; }, 30);
    WaitUntil([this] { return Model().IsMyTurn() && Model().TurnStatus() == MYO_TurnStatus::DRAW; }, 10);
    Step(0.5);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
    ASSERT_TRUE(Act());
    WaitUntil([this] { return Model().TurnStatus() == MYO_TurnStatus::DISCARD; });
    Step(0.5);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
    ASSERT_TRUE(Act());
    WaitUntil([this] { return Table()["turn"].AsText() == "PL2"; });
    Step(0.5);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
}

TEST_F(RummyInterrupted, ACutWhileOthersDeclareResumesTheDeclaringTableAndTheFinishStillCounts)
{
    SetUpTwoSeats({{"declare", 40}, {"result", 8}});
    StackDeck(BotWinsDeck());
    sandbox.Control("rummyBots", {{"moves", BotDeclares()}});
    SitDown();
    WaitUntil([this] { return Model().IsMyTurn() && Model().TurnStatus() == MYO_TurnStatus::DRAW; }, 60);
    ASSERT_TRUE(Act());
    WaitUntil([this] { return Model().TurnStatus() == MYO_TurnStatus::DISCARD; });
    ASSERT_TRUE(Act());
    WaitUntil([this] { return Model().GameStatus == "declareCards"; }, 30);

    CutAndResume([&] { return Shows(Translated("MYO_Gameplay_005")); });
    Step(1);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
    // The declared card lies on the finish slot again.
    EXPECT_TRUE(Screen().FinishDeckCardCell()->IsInitialized());
    Press("MYO_Gameplay_005");
    WaitUntil([this] { return sandbox.Count("Rummy finishReq") == 1; });
    WaitUntil([this] { return HasResult() && Table()["status"].AsText() == "roundEnded"; }, 30);
    EXPECT_EQ(Table()["winner"].AsText(), "PL2");
}

TEST_F(RummyInterrupted, MaintenanceClosesTheTableOnceTheResultHasCountedDownAndAForcedLogOutAtOnce)
{
    WinARound({{"declare", 2}, {"result", 6}});
    WaitUntil([this] { return HasResult() && Table()["status"].AsText() == "roundEnded"; }, 30);
    sandbox.Control("rummyMaintenance", {{"status", true}});
    // The result keeps its count, and the table closes with it, not before.
    Step(2);
    EXPECT_TRUE(Panels().contains(MYO_ScreenNames::GAMEPLAY_SCREEN));
    WaitForPanel(MYO_ScreenNames::LOBBY_SCREEN, 20);
    sandbox.Control("rummyMaintenance", {{"status", false}});

    SetUpTables({{"matching", 30}});
    Press(MYO_PopupNames::CONFIRMATION_POPUP + "/yesButton");
    PressTable("point-2-0.25");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    WaitUntil([this] { return Get<MYO_IGameModel>().CurrentTable.has_value(); });
    sandbox.Push("Rummy", "forceLogout", {{"cause", "Signed in elsewhere"}});
    WaitUntil([this] { return !Panels().contains(MYO_ScreenNames::GAMEPLAY_SCREEN); });
}

TEST_F(RummyInterrupted, MaintenanceInTheRoundAfterAResultClosesTheTableAtOnce)
{
    WinARound({{"declare", 2}, {"result", 10}});
    WaitUntil([this] { return Table()["round"].AsInt() == 2 && Model().IsMyTurn(); }, 60);
    // The last round's result counts down no more: nothing is left to wait for.
    sandbox.Control("rummyMaintenance", {{"status", true}});
    Step(1);
    EXPECT_TRUE(Panels().contains(MYO_ScreenNames::LOBBY_SCREEN));
    sandbox.Control("rummyMaintenance", {{"status", false}});
}

} // namespace
} // namespace ostrel::test
