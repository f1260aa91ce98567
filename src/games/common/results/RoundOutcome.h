#pragma once

#include <QString>

namespace ostrel::games {

/// Whether a round's own outcome has been shown: its sound, confetti and counting happen once, however often its
/// result is refreshed, after a reconnection too. Its holder outlives the result popup: the game's model.
class RoundOutcome {
public:
    /// True only the first time it is given a round.
    bool Claim(const QString& roundId);
    /// For a new table, whose rounds may be numbered anew.
    void Forget() { claimed = false; }

private:
    bool claimed = false;
    QString claimedRound;
};

} // namespace ostrel::games
