/*
 * Works out the rules of play from the server's records and returns plain values, without touching
 * a view. The functions keep no state between calls; only HC_TurnTimer does, and its Advance has
 * no effect until Start has found time left.
 */
#include "games/handcricket/play/HC_PlayRules.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "games/handcricket/protocol/HC_SocketConstants.h"

#include <cmath>

namespace ostrel::handcricket {

QString RunsEventFor(const HC_InningStartResVo& innings, const QString& myPlayerId)
{
    const PlayerRoles* mine = innings.PlayerOf(myPlayerId);
    if (!mine)
        return {};
    // Whatever RoleOf does not read as the batsman counts as bowling.
    return RoleOf(mine->role) == HC_PlayerRole::Batsman ? "bat" : "bowl";
}

QString OwnIdOf(const HC_InningStartResVo& innings, const QString& ownRole, const QString& known)
{
    // A known id stands, even against the ball's role (a spoilt role reads as the bowler's) or an innings that does
    // not list it (a spoilt innings): only a damaged join answer leaves it to the ball.
    if (!known.isEmpty())
        return known;
    const HC_PlayerRole role = RoleOf(ownRole);
    QString found;
    for (const PlayerRoles& player : innings.players) {
        if (RoleOf(player.role) != role)
            continue;
        // A second player with the same role makes the answer ambiguous, so no id is returned
        // rather than the first match.
        if (!found.isEmpty())
            return {};
        found = player.playerId;
    }
    return found;
}

QString BallText(const QString& overScore)
{
    return overScore == u"-1" ? "W" : overScore;
}

QString ScoreText(const QString& score, const QString& wickets)
{
    return score + '-' + wickets;
}

int BallsLeftAfter(int turnNo)
{
    // After ball 2 of 6 there are 4 left; a number above 6 gives 0 and not a negative count.
    return std::max(HC_Innings::MAX_BALL_COUNT - turnNo, 0);
}

HC_RunsButtonState RunsButtonStateOf(const QString& limit)
{
    // A limit of "3" gives a live button at full opacity, and "0" a dead one at half.
    return ToInt(limit) > 0 ? HC_RunsButtonState{true, 1} : HC_RunsButtonState{false, 0.5};
}

HC_BallCue BallCueOf(HC_PlayerRole role, const PlayerTurnEnd& ball, bool isOut)
{
    constexpr int Six = 6;
    // The two cues exclude each other: a six that is out shows only the out, and a bowler's six
    // shows no confetti.
    return {isOut, role == HC_PlayerRole::Batsman && ball.runs == Six && !isOut};
}

QList<HC_SeatBall> SeatBallsOf(const HC_TurnEndVo& ball, const QString& myPlayerId, const QStringList& playerIds)
{
    QList<HC_SeatBall> seats;
    for (const PlayerTurnEnd& record : ball.players) {
        if (!playerIds.contains(record.playerId)) {
            MVK_Debug::LogErrorFormat("<HC_GameplayScreenView/SetTurnResult> No player '{0}' at the table",
                                      record.playerId);
            continue;
        }
        seats.append({record.playerId == myPlayerId ? 0 : 1, record});
    }
    return seats;
}

std::optional<HC_WicketsAndBalls> WicketsAndBallsAfter(const HC_TurnEndVo& ball, int totalWickets)
{
    const auto batsman = std::ranges::find_if(
        ball.players, [](const PlayerTurnEnd& record) { return RoleOf(record.role) == HC_PlayerRole::Batsman; });
    if (batsman == ball.players.end())
        return std::nullopt;
    // With 3 wickets in total, a batsman's record of "1" and turn 4, this gives 2 wickets and 2
    // balls left.
    return HC_WicketsAndBalls{totalWickets - ToInt(batsman->wickets), BallsLeftAfter(ball.turnNo)};
}

HC_ReplayPlan ReplayPlanOf(const HC_ReconnectGameResVo& answer)
{
    using namespace HC_GameplayConstants::HC_GameStatus;
    // An ongoing game counts as started too, so its innings is replayed along with the board and
    // the ball.
    const bool isStarted = answer.status == START_GAME || answer.status == ONGOING;
    const bool isOngoing = answer.status == ONGOING;
    // The order follows HC_ReplayPlan's fields: join, innings, board, turnStart, turnEnd, end. All
    // are bools, so a swap would compile unnoticed.
    return {
        answer.joinTableRes.has_value(),    isStarted && answer.inningStartRes,
        isOngoing && answer.setOngoingGame, isOngoing && answer.turnStartRes,
        isOngoing && answer.turnEndRes,     answer.status == GAME_END && answer.gameEndedRes,
    };
}

void HC_TurnTimer::Start(double secondsToDeadline)
{
    // A deadline 10 seconds away leaves 9.5 to pick; one 0.4 seconds away leaves 0, and the timer
    // does not run. turnTimeout keeps the full span that Fill divides by.
    turnTime = turnTimeout = std::max(secondsToDeadline - HC_Innings::DeadlineMargin, 0.0);
    running = turnTime > 0;
}

bool HC_TurnTimer::Advance(double elapsed)
{
    if (!running)
        return false;
    // A long pause can pass more time than is left, and the clamp keeps Text and Fill from going
    // below zero.
    turnTime = std::max(turnTime - elapsed, 0.0);
    if (turnTime > 0)
        return false;
    // Cleared on the step that reaches zero, so the next call stops at the first check and the end
    // is not reported twice.
    running = false;
    return true;
}

QString HC_TurnTimer::Text() const
{
    // With 0.2 seconds left this still reads "1"; "0" appears only when the time is over.
    return QString::number(int(std::ceil(turnTime)));
}

} // namespace ostrel::handcricket
