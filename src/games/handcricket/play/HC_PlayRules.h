#pragma once

#include "games/handcricket/protocol/HC_Records.h"

namespace ostrel::handcricket {

namespace HC_Innings {
/// The balls of an innings.
constexpr int MAX_BALL_COUNT = 6;
/// The runs buttons: button i picks i + 1.
constexpr int RunsButtons = 6;
/// The turn timers end this much before the server's deadline, so that a late pick still arrives in time.
constexpr double DeadlineMargin = 0.5;
} // namespace HC_Innings

/// "bat" or "bowl" for the local player's part in the innings; empty when the innings does not list the player.
QString RunsEventFor(const HC_InningStartResVo& innings, const QString& myPlayerId);

/// `known`, or when it is empty, as after a damaged join answer, the id of the innings' player whose part is `ownRole`,
/// the part that a "turnStart" names for its receiver. Empty when no single player fits.
QString OwnIdOf(const HC_InningStartResVo& innings, const QString& ownRole, const QString& known);

/// A ball's text in a seat's list: "W" for a wicket.
QString BallText(const QString& overScore);
/// "24-1": the runs and the wickets lost.
QString ScoreText(const QString& score, const QString& wickets);
/// The balls left after ball `turnNo`.
int BallsLeftAfter(int turnNo);

/// A runs button for the picks that it has left.
struct HC_RunsButtonState {
    bool interactable = false;
    double alpha = 0.5;

    bool operator==(const HC_RunsButtonState&) const = default;
};
HC_RunsButtonState RunsButtonStateOf(const QString& limit);

/// What the end of a seat's hand-shake shows.
struct HC_BallCue {
    bool showOut = false;
    bool showConfetti = false; ///< A six by the batsman that is not out.

    bool operator==(const HC_BallCue&) const = default;
};
HC_BallCue BallCueOf(HC_PlayerRole role, const PlayerTurnEnd& ball, bool isOut);

/// One player's part of a ball's end, for the seat that shows it: 0 for the player's own, 1 for the other.
struct HC_SeatBall {
    int seat = 0;
    PlayerTurnEnd record;
};
/// The records of the players at the table, each by its own id wherever it stands in the list; others are logged and
/// passed over.
QList<HC_SeatBall> SeatBallsOf(const HC_TurnEndVo& ball, const QString& myPlayerId, const QStringList& playerIds);

/// The wickets and balls left after a ball, from the batsman's record; none without one.
struct HC_WicketsAndBalls {
    int wicketsLeft = 0;
    int ballsLeft = 0;

    bool operator==(const HC_WicketsAndBalls&) const = default;
};
std::optional<HC_WicketsAndBalls> WicketsAndBallsAfter(const HC_TurnEndVo& ball, int totalWickets);

/// What a reconnection replays, by its status, of what it carries.
struct HC_ReplayPlan {
    bool join = false;
    bool innings = false;
    bool board = false;
    bool turnStart = false;
    bool turnEnd = false;
    bool end = false;

    bool operator==(const HC_ReplayPlan&) const = default;
};
HC_ReplayPlan ReplayPlanOf(const HC_ReconnectGameResVo& answer);

/// The time to pick, which also loses the seconds spent paused.
class HC_TurnTimer {
public:
    /// Starts nothing when the deadline, less the margin, has passed.
    void Start(double secondsToDeadline);
    /// Returns true once, when the time has just run out.
    bool Advance(double elapsed);
    bool IsRunning() const { return running; }
    /// The whole seconds left, rounded up.
    QString Text() const;
    double Fill() const { return turnTimeout > 0 ? turnTime / turnTimeout : 0; }

private:
    double turnTime = 0;
    double turnTimeout = 0;
    bool running = false;
};

} // namespace ostrel::handcricket
