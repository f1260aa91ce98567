#pragma once

#include "e2e/megatournament/MegaPlayer.h"
#include "games/megatournament/board/MT_PlayerSeat.h"
#include "games/megatournament/game/model/MT_GameplayModel.h"

namespace ostrel::test {

/// A test that plays entries of the mega tournament: the rules of the sandbox's game are in its README.
///
///     StartEntry("Solo Sprint");
///     ScriptDice({6, 3});
///     Act();
///     WaitForBoard();
class MegaGame : public MegaPlayer {
protected:
    static inline const QString Gameplay = megatournament::MT_PanelConstants::MT_ScreenNames::GAMEPLAY_SCREEN;
    static inline const QString Gameover = megatournament::MT_PanelConstants::MT_ScreenNames::GameoverScreen;

    // What the sandbox does
    /// `SetUpGames({{"totalMoves", 6}, {"turnSeconds", 2}})`, for the games that start after it.
    void SetUpGames(const Json& rules) { sandbox.Control("megaSetup", rules); }
    void ScriptDice(const QList<int>& dice);
    /// The true state of this application's player's game.
    Json Game() { return sandbox.Control("megaGame", sandbox.Player()); }

    // What the player does
    /// From the lobby, or from the start of the application: buys an entry and waits for its first turn.
    void StartEntry(const QString& tournament = "Solo Sprint");
    void WaitForGame();
    bool IsMyTurn();
    void WaitForMyTurn();
    /// The roll or the move that is asked for next; a move takes the sandbox's first pawn and die.
    void Act();
    /// Plays until the game-over screen is up.
    void PlayToTheEnd();

    // The board
    bool IsBoardShown();
    megatournament::MT_PlayerSeat& Seat();
    /// Pawn to cell, read from where each is drawn; with the score, the lives and the moves left on the screen.
    Json Shown();
    /// The same, as the sandbox has it.
    Json Truth();
    testing::AssertionResult BoardMatches();
    void WaitForBoard(double seconds = Patience, std::source_location where = std::source_location::current());
};

} // namespace ostrel::test
