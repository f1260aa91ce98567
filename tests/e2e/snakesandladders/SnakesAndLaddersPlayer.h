#pragma once

#include "e2e/seated/SeatedGamePlayer.h"
#include "games/snakesandladders/model/SNL_Constants.h"

#include <QPointer>

namespace ostrel::snakesandladders {
class SNL_GameplayScreenView;
class SNL_PawnView;
} // namespace ostrel::snakesandladders

namespace ostrel::test {

/// A test that plays Snakes and Ladders. The table types and the control actions are listed in
/// sandbox/games/snakesandladders.
///
///     OpenLobby();
///     PressTable("snl-2-5");
///     PlayToTheResult();
class SnakesAndLaddersPlayer : public SeatedGamePlayer {
protected:
    SnakesAndLaddersPlayer();

    /// The next dice of the player: `Dice({6, 3})`.
    void Dice(const QList<int>& mine);

    /// The one table screen, once it has its seats; none while a reconnection replaces it.
    snakesandladders::SNL_GameplayScreenView* PlayingScreen();
    /// Whether the roll button would take a press now.
    bool CanRoll();
    /// The own pawns that would take a tap now, and their ids.
    QList<snakesandladders::SNL_PawnView*> MovableOwnPawns();
    QStringList MovablePawns();
    /// Rolls, or moves this pawn or else the first that may move, once the turn asks for it; tells whether it did.
    bool PlayTurn(const QString& pawnId = {});
    /// Plays every own turn until the result popup shows; with `checkEachTurn`, first holds the board against the
    /// sandbox's table at each.
    void PlayToTheResult(bool checkEachTurn = false);
    /// Every pawn on its tile, each seat's score and lives, as the sandbox has them.
    void ExpectTheSandboxsBoard();

private:
    QPointer<snakesandladders::SNL_GameplayScreenView> playingScreen;
};

} // namespace ostrel::test
