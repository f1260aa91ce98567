#include "e2e/snakesandladders/SnakesAndLaddersPlayer.h"
#include "games/snakesandladders/model/SNL_GameSignals.h"

namespace ostrel::test {
namespace {

using namespace snakesandladders;
using namespace SNL_PanelConstants;

/// A timed game of four against bots, whose dice the test's seed gives.
class SnakesAndLaddersBoard : public SnakesAndLaddersPlayer {
protected:
    void SitDown()
    {
        SetUpTables({{"botsAfter", 1}, {"startSeconds", 1}, {"gameSeconds", 40}, {"pace", 0.3}});
        OpenLobby();
        PressTable("snl-4-10");
        WaitForPanel(SNL_ScreenNames::GAMEPLAY_SCREEN);
    }

    qsizetype Turns() { return sandbox.Sent("SnakesAndLadders next").size(); }

    /// Every "next" first ends the animations of the turn before: from then on until the next event the board must
    /// be the sandbox's, unless that "next" starts a kill, which ends at the one after.
    bool HasSettled()
    {
        const QList<Message> turns = sandbox.Sent("SnakesAndLadders next");
        return !turns.isEmpty() && turns.last().body["action"].AsText() != "pawnKill";
    }

    bool HasResult() { return Panels().contains(SNL_PopupNames::RESULT_POPUP); }
};

TEST_F(SnakesAndLaddersBoard, AfterEveryTurnOfAGameOfFourThePawnsStandOnTheSandboxsTiles)
{
    SitDown();
    // The client's own count of "next": asking the sandbox each frame made the game crawl on a loaded machine.
    Owner listener;
    int turns = 0;
    listener.Listen(Get<SNL_GameSignals>().CompleteTweens, [&] { ++turns; });
    int checked = 0;
    for (int seen = 0; !HasResult();) {
        Step();
        if (std::exchange(seen, turns) != turns && HasSettled()) {
            ExpectTheSandboxsBoard();
            ++checked;
        }
        PlayTurn();
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_GT(checked, 20);
}

TEST_F(SnakesAndLaddersBoard, ABurstOfEventsEndsAsTheSandboxHasIt)
{
    SitDown();
    WaitUntil([this] { return CanRoll(); }, 30);
    PlayTurn();
    // The events of the next three seconds arrive together.
    sandbox.Intercept("SnakesAndLadders *", {.hold = true});
    Step(3);
    const qsizetype held = Turns();
    sandbox.Restore();
    Step();
    WaitUntil([&] { return Turns() > held && HasSettled(); }, 10);
    ExpectTheSandboxsBoard();
    PlayToTheResult(true);
}

} // namespace
} // namespace ostrel::test
