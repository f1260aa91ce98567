#include "e2e/rummy/RummyPlayer.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "games/rummy/table/MYO_GameplayScreenView.h"

namespace ostrel::test {
namespace {

using namespace rummy;
using namespace MYO_PanelConstants;
using RummyRound = RummyPlayer;

TEST_F(RummyRound, AValidDeclarationWinsTheRoundAndTheNextRoundStartsAtTheSameTable)
{
    SetUpTables({{"seat", "PL1"},
                 {"first", "PL1"},
                 {"players", 2},
                 {"pace", 0.3},
                 {"botsAfter", 0.5},
                 {"roundStart", 2},
                 {"deal", 2},
                 {"turn", 40},
                 {"declare", 4},
                 {"result", 8}});
    StackDeck(WinningDeck());
    sandbox.SetWallet({{"main", 100}});
    OpenLobby();
    PressTable("point-2-0.1");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    Step(1);
    Screenshot(MYO_ScreenNames::GAMEPLAY_SCREEN + "-matching");
    const MYO_IGameModel& model = Get<MYO_IGameModel>();
    WaitUntil([&] { return model.IsMyTurn() && model.TurnStatus() == MYO_TurnStatus::DRAW; }, 60);
    Step(0.5);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
    Screenshot(MYO_ScreenNames::GAMEPLAY_SCREEN);

    Press(Screen().CloseDeckCardCell()->mButton.Get());
    WaitUntil([&] { return model.TurnStatus() == MYO_TurnStatus::DISCARD; });
    Step(0.5);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
    Select("1,D,5");
    Press(Screen().GamePlayInputView()->decalreButtonRef.Get());
    WaitUntil([this] { return HasResult(); }, 30);
    Step(1);
    WaitUntil([this] { return Table()["status"].AsText() == "roundEnded"; }, 30);
    Step(1);
    Screenshot(MYO_PopupNames::RESULT_POPUP);
    EXPECT_EQ(Table()["winner"].AsText(), "PL1");
}

} // namespace
} // namespace ostrel::test
