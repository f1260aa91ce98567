#pragma once

#include <optional>

namespace ostrel::snakesandladders {

/// The seats of a table, clockwise from the local player's at the bottom.
namespace SNL_Seats {
constexpr int Count = 4;
constexpr int PawnsOfASeat = 3;
constexpr int Lives = 3;
/// The dice of one turn: a six rolls again, and the third ends the turn.
constexpr int DiceSlots = 3;
} // namespace SNL_Seats

/// The seat of player number `playerNumber`: the local player at 0, the others in number order round the table,
/// and a lone opponent across. None for a number that no seat can take.
std::optional<int> SeatIndexOf(int playerNumber, int myPlayerNumber, int numberOfPlayersAtStart,
                               int seats = SNL_Seats::Count);

/// The colour of a seat, so that the local player's (seat 0) is the chosen one and the others follow it.
int ColorOfSeat(int seat, int chosenColor, int seats = SNL_Seats::Count);

/// The local player's dice and skip buttons through a turn.
class SNL_TurnButtons {
public:
    enum class Moment {
        GameStarted,
        RollTurn, ///< "next" to roll
        MoveTurn, ///< "next" to move
        DiceTapped,
        SkipTapped,
        OwnMove, ///< "movePawnRes" of the local player
        RingRanOut, ///< any seat's
    };

    /// `isMine` says whether the turn is the local player's, where that matters.
    void On(Moment moment, bool isMine = false);
    bool Dice() const { return dice; }
    bool Skip() const { return skip; }

private:
    bool dice = false;
    bool skip = false;
};

/// A die that tumbles until the server's value is known. A cycle that ends by itself shows the value or tumbles
/// again; a cycle that is cut short shows the value when it is known, else the plain face, and ends.
class SNL_DiceRoll {
public:
    enum class Next { RollAgain, ShowValue, ShowDefault };

    void Begin() { rolling = true; }
    void SetValue(int dice) { value = dice; }
    /// Forgets the value for the next turn; a roll under way is stopped as by `Stop`.
    Next Reset();
    Next CycleEnded();
    Next Stop();
    bool IsRolling() const { return rolling; }
    int Value() const { return value; }

private:
    int value = 0;
    bool rolling = false;
};

} // namespace ostrel::snakesandladders
