#pragma once

#include "e2e/ludo/LudoPlayer.h"

namespace ostrel::games {
class BoardRegistry;
}

namespace ostrel::test {

/// A way through the application from the home screen. A new game is a few more lines.
///
/// A step is a press of what it names, "field=text" to type, "@Panel" to wait until that panel opens, "link:..." to
/// follow a link, "card:Name" to open the tournament of that name, "play" to roll and move while the match asks,
/// "cards" to bid and throw while the table asks, "rummy" to draw and throw while the Rummy table asks, "pawns" to roll
/// and move while the Snakes and Ladders table asks, or
/// "finish:won" or "finish:lost" for the sandbox to end the match.
struct Flow {
    const char* name;
    /// Taken before the damage begins, so that it cannot bar the way.
    QStringList approach;
    /// Taken under damage.
    QStringList steps;
    /// The answers and events that the steps depend on, whose keys are spoilt one at a time.
    QStringList keyed;
    /// How long the damage goes on after the last step, and how long "play" plays.
    double seconds = 3;
    /// The flow is the application's start, and each round of it starts the application again.
    bool isStart = false;
    /// What the sandbox holds first, and again before each round of keys.
    std::function<void(Sandbox&)> prepare;
    /// What the flow leaves behind outlasts its way home (a cache, a verified identity), so each round of keys starts
    /// the application again.
    bool restartsEachRound = false;
    /// Swept too in the wider run, which OSTREL_DAMAGE_SEEDS asks for: they are long.
    QStringList alsoKeyed;
};

/// Whether OSTREL_DAMAGE_SEEDS asks for a wider run, and with how many seeds.
bool IsWiderRun();
int SeedCount();

void PrintTo(const Flow& flow, std::ostream* out);
const QList<Flow>& Flows();
/// Those with keys to spoil.
QList<Flow> KeyedFlows();

/// Plays a flow under damage and gets back home as a player would.
class DamagedServer : public LudoPlayer {
protected:
    /// At the home screen, with the flow's approach taken.
    void Begin(const Flow& flow);
    /// The same, from the home screen.
    void Again(const Flow& flow);
    void Approach(const Flow& flow);
    /// As far as the damage lets it, and then a while longer; returns how many steps were taken.
    int TakeSteps(const Flow& flow, double playing, double lingering);
    /// Ends the damage, and returns what was spoilt and, for a key, how many there were.
    Json StopDamage();
    /// Back to the home screen by what is on it: fails at a dead end, and returns the presses.
    QStringList GoHome();

    /// Shown, usable and uncovered.
    bool IsReachable(const QString& name);
    bool IsReachable(QQuickItem* item);
    /// Steps until it holds; false if it never did.
    bool Await(const std::function<bool()>& condition, double seconds, double secondsPerLook = 0.1);
    /// The open panels, without the two that are always there.
    QStringList OwnPanels();

private:
    bool Take(const QString& step, double seconds);
    /// Rolls or moves, as the screen asks, for so long; false if it never asked.
    bool Play(double seconds);
    bool ActOnScreen();
    /// The same on the mega tournament's board.
    bool PlayMega(double seconds);
    bool ActOnMegaBoard();
    /// Presses the first reachable pawn of the sandbox's `moves`, and the chooser's first die if it opens.
    bool MovePawnOnScreen(const games::BoardRegistry& board, const Json& moves);
    /// Bids and throws at a card table, as it asks, for so long; false if it never asked.
    bool PlayCards(double seconds);
    /// Picks runs whenever a ball asks for them.
    bool PlayRuns(double seconds);
    /// Rolls, and moves a pawn that may move, whenever the Snakes and Ladders table asks.
    bool PlayPawns(double seconds);
    bool ActOnCardTable();
    /// Draws and throws at the Rummy table, as its turn asks, for so long; false if it never asked.
    bool PlayRummy(double seconds);
    bool ActOnRummyTable();
    /// Buys in and bets at a Tresko table while it lasts.
    bool PlayBets(double seconds);
    bool ActOnBetTable();
    /// The bets made at the Tresko table this round of keys: a chaal first, and then a pack that ends the game.
    int betsMade = 0;
};

template <class Param>
class DamagedServerWith : public DamagedServer, public testing::WithParamInterface<Param> {
};

} // namespace ostrel::test
