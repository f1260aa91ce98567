#pragma once

#include "driver/EndToEnd.h"
#include "games/ludo/match/KDO_Constants.h"

namespace ostrel::test {

/// A test that plays Ludo. The table types and the control actions are listed in sandbox/games/ludo/README.md.
///
///     StartMatch("quick-2-5");
///     PlacePawns({{"PW1-1", "4"}, {"PW2-1", "7"}});
///     ScriptDice({3});
///     RollDice();
///     MovePawn("PW1-1");
///     WaitForBoard();
///
/// Unless `SetUpTables` says otherwise, the player sits at "PL1" and begins. A lone opponent sits at "PL2".
class LudoPlayer : public EndToEnd {
protected:
    /// Long enough for three opponents to have their turns.
    static constexpr double RoundPatience = 90;

    LudoPlayer();

    /// As the screens show it: "₹ 1,000.00".
    static QString Rupees(double amount);

    // What the sandbox does

    /// `SetUpTables({{"seat", "PL3"}, {"first", nullptr}, {"pace", 0}})`
    void SetUpTables(const Json& settings);
    /// The next dice of the player, and of the bots.
    void ScriptDice(const QList<int>& mine, const QList<int>& bots = {});
    /// Starts the turn afresh, that of the seat `turn` if one is named, and waits until the screen shows the pawns.
    void PlacePawns(const Json& pawnsToCells, const QString& turn = {});
    /// Ends the match, or the tournament's round, at once.
    void FinishMatch(bool won);
    /// The true state of the player's table.
    Json Table();

    // What the player does

    /// From the home screen, or from the start of the application if it does not run.
    void OpenLobby();
    /// Presses that table's row in the lobby, whatever comes of it.
    void PressTable(const QString& tableTypeId);
    /// Until the board is shown and the first turn has begun.
    void WaitForMatch(double seconds = Patience);
    /// The three above.
    void StartMatch(const QString& tableTypeId = "classic-2-10");

    /// Whether the screen asks the player to roll or to move.
    bool IsMyTurn();
    void WaitForMyTurn();
    /// Both wait until they are asked for. `die` answers the chooser if it opens; 0 takes its first.
    void RollDice();
    void MovePawn(const QString& pawnId, int die = 0);
    /// Makes the one roll or move that is asked for next.
    void Act();
    /// Waits for the player's turn and plays all of it.
    void PlayMyTurn();
    /// Plays until the board has gone, and returns whether the sandbox counts the player among the winners.
    bool PlayToTheEnd();

    // The board

    bool IsBoardShown();
    /// Pawn to cell, read from where each is drawn.
    Json BoardOnScreen();
    /// Whether the pawns, the turn and the lives on the screen are the sandbox's now.
    testing::AssertionResult BoardMatches();
    /// Until they are, which is once the screen has caught up. Set a slow `pace` if the bots must not play on.
    void WaitForBoard(double seconds = Patience, std::source_location where = std::source_location::current());

private:
    void PlayWhile(const std::function<bool()>& condition);
};

} // namespace ostrel::test
