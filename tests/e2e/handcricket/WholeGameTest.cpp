#include "core/model/MVK_IAppModel.h"
#include "e2e/handcricket/HandCricketPlayer.h"

namespace ostrel::test {
namespace {

using namespace handcricket;
using namespace HC_PanelConstants;

using HandCricketGame = HandCricketPlayer;

TEST_F(HandCricketGame, PlaysTwoInningsToTheResultAndThenAgain)
{
    SetUpTables({{"botsAfter", 1}, {"batsFirst", "PL1"}, {"pace", 0.5}});
    sandbox.SetWallet({{"main", 100}});
    StartSignedIn();
    OpenLobby();
    Screenshot(HC_ScreenNames::LOBBY_SCREEN);
    PressTable("hc-10");
    WaitForPanel(HC_ScreenNames::GAMEPLAY_SCREEN);
    Screenshot(HC_ScreenNames::GAMEPLAY_SCREEN + "-matching");

    WaitFor("HC_TossEventView", 10);
    Step(1.5);
    Screenshot(HC_ScreenNames::GAMEPLAY_SCREEN + "-toss");
    WaitUntil([this] { return !PickableRuns().isEmpty(); }, 30);
    Screenshot(HC_ScreenNames::GAMEPLAY_SCREEN);
    PlayToTheResult();
    Step(1);
    Screenshot(HC_PopupNames::RESULT_POPUP);
    EXPECT_EQ(Table()["status"].AsText(), "finished");
}

} // namespace
} // namespace ostrel::test
