/*
 * Interrupts a four-player game twice while bets are on offer, first by killing and restarting the
 * app, then by dropping the connection. After each return the table is compared with the
 * sandbox's, and the game is then played on.
 */
#include "e2e/tresko/TreskoPlayer.h"
#include "games/tresko/table/TRO_GameplayScreenView.h"

#include <QPointer>

namespace ostrel::test {
namespace {

using namespace tresko;
using namespace TRO_PanelConstants;
using TreskoInterrupted = TreskoPlayer;

TEST_F(TreskoInterrupted, AKillAndACutInTheOwnTurnBringBackTheTableAsTheSandboxHoldsIt)
{
    sandbox.SetWallet({{"main", 500}, {"win", 0}});
    SetUpTables({{"seat", 2}, {"players", 4}, {"rounds", 2}, {"pace", 0.3}, {"turnSeconds", 40}});
    JoinTable("multiplayer-1");
    WaitUntil([this] { return !OfferedBets().isEmpty(); }, 120);
    Act();
    WaitUntil([this] { return !OfferedBets().isEmpty(); }, 120);

    Kill();
    Start();
    WaitForPanel(TRO_ScreenNames::GameplayScreen);
    WaitUntil([this] { return !OfferedBets().isEmpty(); });
    ExpectTableAsSandbox();
    EXPECT_EQ(sandbox.Count("Tresko joinTable"), 1) << "a table that is taken over is not joined again";
    Act();

    WaitUntil([this] { return !OfferedBets().isEmpty(); }, 120);
    // The connection comes back with the table, which opens the screen anew.
    const QPointer<TRO_GameplayScreenView> before = &Screen();
    sandbox.Drop("Tresko");
    // The QPointer turns null once the old screen is destroyed, so bets still offered there cannot
    // end the wait.
    WaitUntil([&] { return before.isNull() && !OfferedBets().isEmpty(); }, 60);
    ExpectTableAsSandbox();
    PlayToTheEnd();
}

} // namespace
} // namespace ostrel::test
