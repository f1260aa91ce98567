#pragma once

#include "driver/EndToEnd.h"

namespace ostrel::test {

/// A test that plays Jinsor. The rounds and the control actions are in sandbox/games/jinsor/README.md.
///
///     OpenGame();
///     WaitForPhase("window");
///     Bet(50);
///     WaitForMultiplier(1.5);
///     Press("cashoutButton");
class JinsorPlayer : public EndToEnd {
protected:
    /// Long enough for a pause, a window and a flight to the highest crash that a test sets.
    static constexpr double RoundPatience = 60;

    JinsorPlayer();

    static QString Rupees(double amount);

    /// The next rounds' crash points, and the bots of the next round as `{amount, after, cashoutAt}`.
    void ScriptRounds(const QList<double>& crashes, const Json& botBets = Json::Array());
    /// The sandbox's round: `roundNo`, `phase`, `multiplier`, `crashAt`, `bets`.
    Json Round();
    void WaitForPhase(const QString& phase, double seconds = RoundPatience);
    /// Until the round after the one under way has begun.
    void WaitForNextRound();

    /// From the home screen, or from the start of the application if it does not run.
    void OpenGame();
    /// Types the stake and bets it.
    void Bet(double amount);
    /// Until the screen shows this multiplier or more.
    void WaitForMultiplier(double multiplier);
    double ShownMultiplier();
};

} // namespace ostrel::test
