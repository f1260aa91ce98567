#pragma once

#include "games/common/gameplay/GameplayConstants.h"

#include <QList>

namespace ostrel {
class PreferenceFile;
}

namespace ostrel::games {

/// What the turn waits for.
enum class TurnState { waiting, rollDice, movePawn };
/// The state that an action of the server's asks for; waiting for an unknown one.
TurnState ToTurnState(const QString& action);

/// The turn of a match between "PL1" and up, and the dice that this player holds in it.
class GameplayModel {
public:
    static constexpr int NoDice = -1;
    static constexpr int MaxDice = 3;
    /// What a die rolled while three are held does: it is dropped, or the three go and it is the first.
    enum class FullHand { Keep, StartAgain };

    explicit GameplayModel(FullHand whenFull = FullHand::Keep)
        : fullHand(whenFull)
    {
    }
    virtual ~GameplayModel() = default;

    const QString& MyPlayerId() const { return myPlayerId; }
    int MyPlayerNumberIdentifier() const { return myPlayerId.right(1).toInt(); }
    void SetPlayerId(const QString& playerId) { myPlayerId = playerId; }

    TurnState CurrentState() const { return state; }
    void UpdateState(TurnState turnState) { state = turnState; }
    /// Empty before a table's first turn.
    const QString& TurnOf() const { return turnOf; }
    void SetTurn(const QString& playerId) { turnOf = playerId; }
    bool IsMyTurn() const { return !turnOf.isEmpty() && turnOf == myPlayerId; }

    /// Never stores over a held die.
    void AddRolledDice(int dice);
    /// Spends a die of this value and returns it, or `NoDice` when none is held.
    int GetRolledDice(int dice);
    /// Always `MaxDice` entries; the empty ones come first, as `NoDice`.
    QList<int> GetAllRolledDices() const;
    void ClearRolledDices() { rolledDices.clear(); }

private:
    FullHand fullHand;
    QString myPlayerId;
    QString turnOf;
    TurnState state = TurnState::waiting;
    QList<int> rolledDices;
};

/// A flag kept as the plain text "True" or "False", which any case of "true" reads as set.
bool ReadFlag(const PreferenceFile& preferences, const QString& key);
void WriteFlag(PreferenceFile& preferences, const QString& key, bool value);

} // namespace ostrel::games
