/*
 * Checks the rules of play that need no scene: what a pick sends, whose record belongs to which
 * seat, what the counters show, what a reconnection replays and how the result is read. Server
 * events are mostly given as JSON and read through ReadEvent, so the tests cover the field names
 * along with the rules. Many cases put the own entry second, which a rule relying on position
 * would get wrong.
 */
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/socket/ReadEvent.h"
#include "games/handcricket/model/HC_IGameModel.h"
#include "games/handcricket/play/HC_PlayRules.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::handcricket {
namespace {

using testing::ElementsAre;

// Expects text that can be read, as value() throws on an empty result. Fields that a test does not
// need may be left out.
HC_InningStartResVo InningsOf(const char* json)
{
    return ReadEvent<HC_InningStartResVo>(MVK_SocketVo("HandCricket", json)).value();
}

TEST(HcRuns, SendsThePickAsThePartOfTheOwnEntryWhateverItsPlace)
{
    const HC_InningStartResVo innings = InningsOf(R"({"tableId": "T", "innings": 2, "players": [
        {"playerId": "PL2", "role": "bowler"}, {"playerId": "PL1", "role": "batsman"}]})");
    EXPECT_EQ(RunsEventFor(innings, "PL1"), "bat");
    EXPECT_EQ(RunsEventFor(innings, "PL2"), "bowl");
    EXPECT_EQ(RunsEventFor(innings, "PL3"), "") << "sends nothing";
    // Roles are compared exactly: "Batsman" with a capital is not "batsman" and so counts as
    // bowling.
    EXPECT_EQ(RunsEventFor(InningsOf(R"({"players": [{"playerId": "PL1", "role": "Batsman"}]})"), "PL1"), "bowl");

    HC_RunsReqVo pick;
    pick.tableId = "T";
    pick.runs = 4;
    pick.turnNo = 3;
    EXPECT_EQ(pick.ToJson(), R"({"tableId":"T","runs":4,"turnNo":3})");
}

// A known id is kept even when the ball's role contradicts it or the innings does not list it. An
// empty id is filled in when exactly one entry has the ball's role; with two or none it stays
// empty, since a guess could play for the opponent.
TEST(HcRuns, TakesTheOwnIdFromTheBallsPartOnlyWhenNoneIsKnown)
{
    const HC_InningStartResVo innings = InningsOf(R"({"players": [
        {"playerId": "PL2", "role": "bowler"}, {"playerId": "PL1", "role": "batsman"}]})");
    EXPECT_EQ(OwnIdOf(innings, "batsman", "PL1"), "PL1");
    EXPECT_EQ(OwnIdOf(innings, "bowler", "PL1"), "PL1") << "a listed id, whatever the ball's role";
    EXPECT_EQ(OwnIdOf(innings, "bowler", ""), "PL2") << "a missing id";
    EXPECT_EQ(OwnIdOf(innings, "bowler", "PL3"), "PL3") << "an id that a spoilt innings does not list";
    const HC_InningStartResVo unclear = InningsOf(R"({"players": [
        {"playerId": "PL2", "role": "bowler"}, {"playerId": "PL1", "role": "bowler"}]})");
    EXPECT_EQ(OwnIdOf(unclear, "bowler", ""), "") << "two fit";
    EXPECT_EQ(OwnIdOf(unclear, "batsman", ""), "") << "none fits";
}

TEST(HcRuns, GreysAButtonWhosePicksAreUsedUp)
{
    // A limit has to be a number above 0 for the button to work. "0", "-2" and the unreadable "x"
    // all give the disabled state with 0.5.
    EXPECT_THAT((QList<HC_RunsButtonState>{RunsButtonStateOf("1"), RunsButtonStateOf("0"), RunsButtonStateOf("-2"),
                                           RunsButtonStateOf("x")}),
                ElementsAre(HC_RunsButtonState{true, 1}, HC_RunsButtonState{false, 0.5}, HC_RunsButtonState{false, 0.5},
                            HC_RunsButtonState{false, 0.5}));
}

TEST(HcBalls, ShowsWicketsAsWAndTheScoreWithItsWickets)
{
    EXPECT_THAT((QStringList{BallText("1"), BallText("-1"), BallText("6")}), ElementsAre("1", "W", "6"));
    EXPECT_EQ(ScoreText("24", "1"), "24-1");
    // An innings has six balls: 6 - 1 leaves 5, 6 - 6 leaves 0, and a seventh ball stays at 0
    // instead of going to -1.
    EXPECT_THAT((QList<int>{BallsLeftAfter(1), BallsLeftAfter(6), BallsLeftAfter(7)}), ElementsAre(5, 0, 0));
}

TEST(HcBalls, CelebratesOnlyTheBatsmansSixThatIsNotOut)
{
    // The record is the same in all three cases; just the role and the out flag change. The first
    // value of the cue stands for out, the second for the celebration, and out excludes the
    // latter.
    const PlayerTurnEnd six{"PL1", 6};
    EXPECT_EQ(BallCueOf(HC_PlayerRole::Batsman, six, false), (HC_BallCue{false, true}));
    EXPECT_EQ(BallCueOf(HC_PlayerRole::Batsman, six, true), (HC_BallCue{true, false}));
    EXPECT_EQ(BallCueOf(HC_PlayerRole::Bowler, six, false), (HC_BallCue{false, false}));
}

TEST(HcBalls, TakesEachPlayersOwnRecordWhereverItStands)
{
    const auto ball = ReadEvent<HC_TurnEndVo>(MVK_SocketVo("HandCricket", R"({"turnNo": 2, "isOut": true, "players": [
        {"playerId": "PL2", "runs": 4, "role": "bowler"}, {"playerId": "PL9", "runs": 1},
        {"playerId": "PL1", "runs": 4, "role": "batsman", "wickets": "1"}]})"))
                          .value();
    // The parts keep the order of the ball's entries, not that of the seats: "PL2" comes first
    // with seat 1, then the own "PL1" with seat 0. "PL9" is not among the ids given and gets none.
    const QList<HC_SeatBall> seats = SeatBallsOf(ball, "PL1", {"PL1", "PL2"});
    ASSERT_EQ(seats.size(), 2) << "a stranger is passed over";
    EXPECT_EQ(std::pair(seats[0].seat, seats[0].record.playerId), std::pair(1, QString("PL2")));
    EXPECT_EQ(std::pair(seats[1].seat, seats[1].record.playerId), std::pair(0, QString("PL1")));
    // The batsman's "1" wicket of 3 leaves 2, and ball 2 of 6 leaves 4. A ball without players
    // yields no counters at all.
    EXPECT_EQ(WicketsAndBallsAfter(ball, 3), (HC_WicketsAndBalls{2, 4}));
    EXPECT_FALSE(WicketsAndBallsAfter(HC_TurnEndVo(), 3));
}

// The answer holds each part except the result of a ball, and the status alone changes between the
// checks. This shows that a part is replayed when the status calls for it and it is there:
// "waiting" ignores the innings although it was sent.
TEST(HcProtocol, ReplaysByTheStatusWhatIsThere)
{
    HC_ReconnectGameResVo answer;
    answer.joinTableRes.emplace();
    answer.inningStartRes.emplace();
    answer.setOngoingGame.emplace();
    answer.turnStartRes.emplace();
    answer.gameEndedRes.emplace();
    // Writes the status into the shared answer, so each call replaces the one before.
    const auto with = [&](const char* status) {
        answer.status = status;
        return ReplayPlanOf(answer);
    };
    EXPECT_EQ(with("waiting"), (HC_ReplayPlan{true, false, false, false, false, false}));
    EXPECT_EQ(with("started"), (HC_ReplayPlan{true, true, false, false, false, false}));
    EXPECT_EQ(with("ongoing"), (HC_ReplayPlan{true, true, true, true, false, false})) << "no ball has ended yet";
    EXPECT_EQ(with("gameEnd"), (HC_ReplayPlan{true, false, false, false, false, true}));
}

TEST(HcTurnTimer, EndsHalfASecondEarlyAndNotAtAllWhenTheTimeIsOver)
{
    HC_TurnTimer timer;
    timer.Start(8.3);
    EXPECT_EQ(timer.Text(), "8");
    EXPECT_FALSE(timer.Advance(3.9));
    EXPECT_EQ(timer.Text(), "4");
    // The time runs to half a second before the deadline: 8.3 - 0.5 is 7.8, of which 3.9 is
    // exactly half.
    EXPECT_DOUBLE_EQ(timer.Fill(), 0.5);
    EXPECT_TRUE(timer.Advance(10)) << "the seconds spent paused count too";
    // The end is reported once; advancing a finished timer gives false, so a turn cannot run out
    // twice.
    EXPECT_FALSE(timer.Advance(1));
    // 0.4 seconds is less than the half second held back, so the timer does not start and reports
    // no end.
    timer.Start(0.4);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_FALSE(timer.Advance(1));
}

TEST(HcProtocol, ReadsAReconnectionAndTheOwnLimits)
{
    const auto answer = ReadEvent<HC_ReconnectGameResVo>(MVK_SocketVo("HandCricket", R"({
        "isReconnected": true, "status": "ongoing",
        "tableType": {"tableTypeId": "hc-10", "amount": "10", "winnings": "18", "wickets": "3"},
        "inningStartRes": {"tableId": "T", "innings": 1, "totalWickets": 3, "players": []},
        "setOngoingGame": {"setGame": [{"playerId": "PL1", "score": "7", "remainingWickets": "2",
                                        "oversScore": ["3", "-1", "4"], "remainingRunsLimit": ["2", "1"]}]},
        "turnStartRes": {"tableId": "T", "playerRole": "bowler", "turnNo": 4,
                         "batsmanRunsLimit": ["2"], "bowlersRunsLimit": ["1", "0"]}})"));
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->turnEndRes);
    // The ball names the player as bowler, so the limits come from the bowler's list and not from
    // the batsman's "2".
    EXPECT_THAT(answer->turnStartRes->OwnLimits(), ElementsAre("1", "0"));
    EXPECT_EQ(answer->setOngoingGame->setGame[0].oversScore.size(), 3);
    EXPECT_EQ(answer->tableType.GetWinAmount(), ToCurrency(18.f));
}

TEST(HcResult, FindsTheOwnRowByTheModelsId)
{
    HC_GameEndedResVo result;
    result.players = {{"PL2", "Ravi", "", std::nullopt, "31", "18", true}, {"PL1", "", "asha_k", 2, "30", "0", false}};
    // False means that the own row was found and lost, while an id without a row gives nullopt.
    // Callers have to tell the two apart.
    EXPECT_EQ(OwnResultOf(result, "PL1"), false);
    EXPECT_EQ(OwnResultOf(result, "PL7"), std::nullopt);
    // The second row has an empty name, so its user name stands in.
    EXPECT_EQ(StandingsOf(result)[1].name, "asha_k");
    EXPECT_EQ(StandingsOf(result)[0].score, "31");
}

TEST(HcResult, ShowsTheUserNameForAnEmptyOrUserName)
{
    const auto name = [](const char* text) { return Players{"PL1", text, "asha_k"}.GetName(); };
    // An empty name and one of the form "User123456" give way to the user name. A long name is cut
    // to 12 characters, and a short one stays whole.
    EXPECT_THAT((QStringList{name(""), name("User123456"), name("Venkataraghavan S"), name("Ravi")}),
                ElementsAre("asha_k", "asha_k", "Venkataragha", "Ravi"));
}

} // namespace
} // namespace ostrel::handcricket
