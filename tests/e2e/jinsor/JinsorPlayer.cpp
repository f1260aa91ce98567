/*
 * Gives the Jinsor tests their shared steps on top of the end-to-end driver. Some steer or ask the
 * sandbox through its control actions, others work the screen as a player would. A phase or round
 * number from the sandbox can be ahead of what the screen shows, so tests let some frames pass
 * after waiting for one.
 */
#include "e2e/jinsor/JinsorPlayer.h"

#include "games/jinsor/graph/JNS_GraphView.h"
#include "games/jinsor/protocol/JNS_SocketConstants.h"
#include "platform/text/Format.h"

namespace ostrel::test {

using namespace jinsor;

JinsorPlayer::JinsorPlayer()
{
    // A partner plays in the host's sandbox, which the host has set up.
    if (HostLink::OfThisProcess())
        return;
    // Without bots, the rows in a round are the player's and those a test scripts.
    sandbox.Control("jinsorSetup", {{"windowSeconds", 6}, {"pauseSeconds", 2}, {"bots", 0}});
    sandbox.SetWallet({{"main", 500}, {"win", 0}});
}

QString JinsorPlayer::Rupees(double amount)
{
    return "₹ " + ToText(amount, "N2");
}

void JinsorPlayer::ScriptRounds(const QList<double>& crashes, const Json& botBets)
{
    Json list = Json::Array();
    for (const double crash : crashes)
        list.Append(crash);
    // Bot bets join the message only when there are some; a call with crashes alone does not
    // mention them.
    Json setup{{"crashes", list}};
    if (!botBets.Items().isEmpty())
        setup.Set("botBets", botBets);
    sandbox.Control("jinsorSetup", setup);
}

Json JinsorPlayer::Round()
{
    return sandbox.Control("jinsorRound", sandbox.Player());
}

void JinsorPlayer::WaitForPhase(const QString& phase, double seconds)
{
    WaitUntil([&] { return Round()["phase"].AsText() == phase; }, seconds);
}

void JinsorPlayer::WaitForNextRound()
{
    // Read once, before the wait. Called in the middle of a window, this passes over the rest of
    // that round.
    const int round = Round()["roundNo"].AsInt();
    WaitUntil([&] { return Round()["roundNo"].AsInt() > round; }, RoundPatience);
}

void JinsorPlayer::OpenGame()
{
    if (!IsRunning())
        StartSignedIn();
    Press("Jinsor/gameButton");
    WaitForPanel(JNS_PanelConstants::JNS_ScreenNames::GAMEPLAY_SCREEN);
}

void JinsorPlayer::Bet(double amount)
{
    Type("amountInput", ToText(amount));
    // The bet button takes the stake when editing ends.
    PressKey(Qt::Key_Return);
    Press("betButton");
}

void JinsorPlayer::WaitForMultiplier(double multiplier)
{
    WaitUntil([&] { return ShownMultiplier() >= multiplier; }, RoundPatience);
}

double JinsorPlayer::ShownMultiplier()
{
    return Find<JNS_GraphView>("graphView").MultiplierValue;
}

} // namespace ostrel::test
