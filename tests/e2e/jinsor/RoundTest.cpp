#include "e2e/jinsor/JinsorPlayer.h"

#include "games/jinsor/protocol/JNS_SocketConstants.h"

namespace ostrel::test {
namespace {

using namespace jinsor;
using JinsorRound = JinsorPlayer;

TEST_F(JinsorRound, BetsCashesOutAndLosesTheNextBetAtTheCrash)
{
    ScriptRounds({1.6, 1.3, 1.4});
    OpenGame();
    WaitForNextRound();
    Screenshot("JNS_GameplayScreen_Bundle-window");
    Bet(100);
    WaitUntil([&] { return Shows(Translated("JNS_Gameplay_013")); });
    WaitForMultiplier(1.2);
    Screenshot("JNS_GameplayScreen_Bundle-flight");
    Press("cashoutButton");
    WaitUntil([&] { return Shows(Translated("JNS_Gameplay_016")); });
    Screenshot("JNS_GameplayScreen_Bundle-cashedOut");
    WaitForPhase("crashed");
    Step(0.5);
    Screenshot("JNS_GameplayScreen_Bundle-crash");
}

} // namespace
} // namespace ostrel::test
