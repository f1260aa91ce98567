#pragma once

#include "e2e/seated/SeatedGamePlayer.h"
#include "games/handcricket/model/HC_Constants.h"

namespace ostrel::handcricket {
class HC_PlayerView;
}

namespace ostrel::test {

/// A test that plays Hand Cricket. The table types and the control actions are listed in sandbox/games/handcricket.
///
///     OpenLobby();
///     PressTable("hc-10");
class HandCricketPlayer : public SeatedGamePlayer {
protected:
    HandCricketPlayer();

    /// The runs buttons that would take a press now.
    QList<int> PickableRuns();
    /// Picks these runs, or the first that may be picked, once a pick is asked for; tells whether it did.
    bool Pick(int runs = 0);
    /// Picks on every ball until the result popup shows; with `checkEachBall`, first holds what the table shows against
    /// the sandbox's table.
    void PlayToTheResult(bool checkEachBall = false);
    /// The scores, both seats' balls, the innings' wickets and balls left and the own limits, as shown and as the
    /// sandbox has them, once a ball is asked for; `withLimits` false between balls, when the sandbox's limits have
    /// the last picks taken.
    void ExpectTheSandboxsTable(bool withLimits = true);
    /// The same, once the ball that has just ended shows.
    void ExpectTheLastBall();
    static QStringList ShownBalls(handcricket::HC_PlayerView& seat);
};

} // namespace ostrel::test
