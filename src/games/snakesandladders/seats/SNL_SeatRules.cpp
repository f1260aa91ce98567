/*
 * Holds the seat rules that need no drawing: place and colour of a seat, the state of the local
 * player's buttons, and the course of a die roll. The view acts on the answers and keeps the roll
 * going.
 */
#include "games/snakesandladders/seats/SNL_SeatRules.h"

#include "games/common/tablekit/frame/Seating.h"

namespace ostrel::snakesandladders {

std::optional<int> SeatIndexOf(int playerNumber, int myPlayerNumber, int numberOfPlayersAtStart, int seats)
{
    constexpr int Across = 2;
    const std::optional<int> seat = games::RelativeSeat(myPlayerNumber - 1, playerNumber - 1, seats);
    if (!seat)
        return std::nullopt;
    // At a table that started with two, the opponent faces the player, unless numbered three above.
    const int d = playerNumber - myPlayerNumber;
    // With two players, the local number 3 and the opponent's 1 give d = -2, so seat 2.
    if (numberOfPlayersAtStart == 2 && (d < 0 || d == 1))
        return Across;
    return seat;
}

int ColorOfSeat(int seat, int chosenColor, int seats)
{
    // The second modulo keeps a negative sum in range: -1 with 4 seats gives 3. Seat 3 with colour
    // 2 gives 1.
    return ((seat + chosenColor) % seats + seats) % seats;
}

void SNL_TurnButtons::On(Moment moment, bool isMine)
{
    switch (moment) {
    case Moment::RollTurn:
        dice = skip = isMine;
        break;
    case Moment::MoveTurn:
        // The dice button keeps its state here.
        skip = isMine;
        break;
    case Moment::SkipTapped:
    case Moment::OwnMove:
        skip = false;
        break;
    case Moment::GameStarted:
    case Moment::DiceTapped:
    case Moment::RingRanOut:
        dice = skip = false;
        break;
    }
}

SNL_DiceRoll::Next SNL_DiceRoll::Reset()
{
    // Stop must be asked before the value is cleared, as its answer depends on it.
    const Next shown = rolling ? Stop() : Next::ShowDefault;
    value = 0;
    return shown;
}

SNL_DiceRoll::Next SNL_DiceRoll::CycleEnded()
{
    if (value == 0)
        return Next::RollAgain;
    rolling = false;
    return Next::ShowValue;
}

SNL_DiceRoll::Next SNL_DiceRoll::Stop()
{
    rolling = false;
    return value != 0 ? Next::ShowValue : Next::ShowDefault;
}

} // namespace ostrel::snakesandladders
