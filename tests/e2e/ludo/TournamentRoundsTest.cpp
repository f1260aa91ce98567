/*
 * Plays tournaments from the call to a round through the waiting screen and the match to the
 * qualified, won or lost screen, and through what can go wrong between them: missed calls, lost
 * verdicts, terminations, broken connections. JoinCup adds a cup already joined, FollowTheCall
 * accepts the call, and Enter does both from the lobby. Interceptions have to stand before the
 * step whose traffic they change, mostly FinishMatch. Many tests end in ExpectToPlayOn, since a
 * roll that the sandbox takes shows that both sides hold the same match. The resumption tests run
 * once for each kind of interruption.
 */
#include "core/auth/MVK_IAuthService.h"
#include "core/socket/MVK_ISocketService.h"
#include "e2e/ludo/TournamentPlayer.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"
#include "games/ludo/tournament/model/KDO_ITournamentModel.h"
#include "platform/scene/Stage.h"
#include "platform/signals/Owner.h"
#include "platform/text/Format.h"

namespace ostrel::test {
namespace {

using namespace ludo::KDO_ScreenNames;

const QString Waiting = TOURNAMENT_WAITING_SCREEN;
// Follows a round that was won, and is also where the winner of a final waits while the verdict is
// not known.
const QString Qualified = TOURNAMENT_BINGO_SCREEN;
const QString Won = TOURNAMENT_WINNING_SCREEN;
// Has a panel for a plain loss and one for a loser whose rank still pays.
const QString Lost = TOURNAMENT_LOST_SCREEN;

class TournamentRounds : public TournamentPlayer {
protected:
    /// From the lobby to the waiting screen of the first round.
    void Enter(Json plan = Json::Object())
    {
        OpenLobby();
        JoinCup(std::move(plan));
        FollowTheCall();
    }
    // Adds a cup that the player has joined already, without the join request or the details
    // popup.
    void JoinCup(Json plan = Json::Object())
    {
        plan.Set("joined", true);
        // Overwrites a start given in the plan. A test that needs another one calls AddCup itself,
        // as the first one below does.
        plan.Set("startsIn", 22);
        AddCup(plan);
    }
    /// Opens the joined cup's details, where the round's call lets its time run out.
    void MissTheCallOnTheDetails()
    {
        // The list is loaded before the cup exists, so it is the press on Joined that brings its
        // card.
        OpenTournaments();
        JoinCup();
        Press(Joined);
        OpenCard("Test Cup");
        WaitForPanel(Dialog);
        // The dialog is left unanswered and closes by itself; the details then offer Play as the
        // way in.
        WaitUntilGone(Dialog, 9);
        WaitFor(Details + "/playButton");
    }
    void FollowTheCall()
    {
        Answer("yesButton");
        WaitForPanel(Waiting);
    }
    // Needs a cup with a second round, which the default plan has; in a one-round cup the same win
    // would be the final.
    void WinFirstRound()
    {
        Enter();
        WaitForMatch();
        FinishMatch(true);
        WaitForPanel(Qualified);
    }
    /// Wins the match of a one-round cup whose verdict neither comes nor can be asked for.
    void WinWithoutAVerdict()
    {
        WaitForMatch();
        // All three must stand before the match ends. The event is dropped, the question about the
        // verdict fails each time, and a request for a second round would get no answer, so
        // nothing but the dialog leads on from the qualified screen.
        sandbox.Intercept("tournamentFinished", {.drop = true});
        sandbox.Intercept(CupPath("checkIfFinished"), {.status = 500});
        sandbox.Intercept(CupPath("rounds/2"), {.hold = true});
        FinishMatch(true);
        WaitForPanel(Qualified);
    }
    QString RoundOf(int round, int total)
    {
        return Format("{0} {1}/{2}", Translated("KDO_TournamentCard_006"), round, total);
    }
    /// The match is the sandbox's, and takes a roll.
    void ExpectToPlayOn()
    {
        WaitForMatch();
        // A client still holding an older table would show a board as well, so the ids are
        // compared before the roll.
        EXPECT_EQ(Get<ludo::KDO_IGameplayModel>().TableId(), Table()["tableId"].AsText());
        PlayMyTurn();
        // The turn has to come round again, which shows that the match goes on after the roll and
        // does not merely accept it.
        WaitForMyTurn();
        WaitForBoard();
    }
};

TEST_F(TournamentRounds, TwoRoundsLeadFromJoiningToTheWinningScreen)
{
    sandbox.SetWallet({{"main", 100}, {"win", 0}, {"bonus", 0}});
    AddCup({{"startsIn", 70}});
    OpenTournaments();
    OpenCard("Test Cup");
    // The colour picked before joining has to last until the match, where PlayerColor is checked.
    Press("Green");
    Press("joinButton");

    // Two dialogs follow. This one only announces the start and closes when confirmed; the next,
    // up to a minute later, is the call that leads to the waiting screen.
    WaitForPanel(Dialog);
    EXPECT_EQ(Text("messageText"), Format(Translated("KDO_TournamentLobby_501"), "Test Cup", 1));
    Answer("yesButton");
    WaitUntilGone(Dialog);
    WaitForPanel(Dialog, 60);
    Screenshot("ConfirmationPopup-roundWillStart");
    FollowTheCall();
    EXPECT_EQ(OwnPanels(), QStringList{Waiting});
    EXPECT_EQ(Text("roundText"), RoundOf(1, 2));
    // The opponent's name comes after the screen opens, and the picture should have it.
    WaitUntil([this] { return !Text("users[1]/usernameText").isEmpty(); });
    Screenshot(Waiting);

    WaitForMatch();
    EXPECT_EQ(Get<ludo::KDO_IGameplayModel>().PlayerColor(), ludo::KDO_PlayerColors::Green);
    PlayMyTurn();
    Screenshot("KDO_GameplayScreen_Bundle-tournament");
    FinishMatch(true);
    WaitForPanel(Qualified);
    WaitFor("startTimeText");
    EXPECT_EQ(sandbox.Count(CupPath("rounds/2")), 1);
    EXPECT_EQ(Text("roundText"), RoundOf(2, 2));
    Screenshot(Qualified);

    // The leaderboard opens over the qualified screen and must leave it in place, still able to go
    // on to the second round.
    Press("leaderboardButton");
    WaitForPanel(Leaderboard);
    WaitFor("localCellView");
    Press("closeButton");
    WaitUntilGone(Leaderboard);
    EXPECT_EQ(OwnPanels(), QStringList{Qualified});

    WaitForPanel(Waiting);
    ExpectToPlayOn();
    FinishMatch(true);
    WaitForPanel(Won);
    EXPECT_EQ(Text("winAmountText"), "₹ 36.00");
    EXPECT_EQ(Text("prizeText"), Format(Translated("KDO_TournamentWin_503"), "1st", 1));
    Step(1);
    Screenshot(Won);

    Press("homeButton");
    WaitForPanel(Lobby);
    // The 100 in the wallet, less the entry of 10, plus the prize of 36.
    WaitFor("₹ 126.00");
}

TEST_F(TournamentRounds, ALoserGetsTheLostScreen)
{
    Enter({{"playersPerGame", 4}});
    Step(12);
    Screenshot(Waiting + "-four");
    WaitForMatch();
    FinishMatch(false);
    WaitForPanel(Lost);
    // The screen opens before the player's rank is known. Which of its two panels applies can be
    // told only after loading.
    WaitUntilGone("loadingPanel");
    EXPECT_TRUE(IsShown("losePanel"));
    EXPECT_EQ(Text("roundText"), RoundOf(1, 2));
    Screenshot(Lost);

    Press("winningsButton");
    WaitForPanel(PrizeTable);
    // Two rounds at tables of four take 16 players, four times the 4 that tables of two take, so
    // the first prize is four times 36.
    EXPECT_EQ(Text("amount"), "₹ 144.00");
}

TEST_F(TournamentRounds, ALoserWhoseRankPaysSeesThePrize)
{
    // Whoever loses the first of two rounds at tables of two comes 3rd or 4th of four players.
    // With four paid places that rank earns a tenth of the 36.
    Enter({{"winners", 4}});
    WaitForMatch();
    FinishMatch(false);
    WaitFor("winPanel");
    EXPECT_EQ(Text("winAmountText"), "₹ 3.60");
    Screenshot(Lost + "-prize");
}

TEST_F(TournamentRounds, AByeSkipsTheMatch)
{
    OpenLobby();
    JoinCup();
    // Has to come before the call, as it decides whether the round holds a match for the player.
    sandbox.Control("ludoTournamentBye");
    FollowTheCall();
    WaitForPanel(Qualified);
    // No match was asked for, so the qualified screen did not come from one played quickly.
    EXPECT_EQ(sandbox.Count("readyToStart"), 0);
    WaitForPanel(Waiting);
    ExpectToPlayOn();
}

TEST_F(TournamentRounds, TheRoundOpensWithoutItsPreload)
{
    OpenLobby();
    JoinCup();
    auto& tournaments = Get<ludo::KDO_ITournamentModel>();
    // The screen takes this for its preload, and starts none.
    tournaments.gameSceneLoadOperation = std::make_shared<SceneLoad>();
    FollowTheCall();
    // One step lets the waiting screen find the placeholder. Once it is taken away there is no
    // loaded scene to use, and the round has to open without one.
    Step();
    tournaments.gameSceneLoadOperation.reset();
    ExpectToPlayOn();
}

TEST_F(TournamentRounds, APlayerWhoMissesTheCallEntersFromTheDetails)
{
    MissTheCallOnTheDetails();
    Screenshot(Details + "-playable");

    // Without an answer Play is freed again.
    sandbox.Intercept("forceReconnectTournament", {.drop = true, .times = 1});
    Press(Details + "/playButton");
    EXPECT_FALSE(IsEnabled(Details + "/playButton"));
    // The press locks Play, and only the missing answer can free it. When the wait runs out a
    // dialog says so, after which the second press gets through.
    WaitFor("KDO_GamePlay_007", 16);
    Answer("yesButton");
    Press(Details + "/playButton");
    ExpectToPlayOn();

    FinishMatch(false);
    WaitForPanel(Lost);
    Press("homeButton");
    Press(Joined);
    OpenCard("Test Cup");
    WaitFor("lostSection");
    Screenshot(Details + "-eliminated");
}

TEST_F(TournamentRounds, ARoundThatEndedWithoutThePlayerShowsInTheDetails)
{
    MissTheCallOnTheDetails();

    // The round ends while the player looks at the details: there is nothing left to enter.
    sandbox.Control("ludoFinish", {{"won", false}});
    // Only the answer to this press is replaced. It says that there is no round to return to, so
    // the client must tell the player and ask for the details afresh.
    sandbox.Intercept("Ludo reconnectTournament",
                      {.body = Json{{"isReconnected", false}, {"forceReconnect", true}}, .times = 1});
    Press(Details + "/playButton");
    WaitFor("KDO_TournamentLobby_011");
    Answer("yesButton");
    WaitFor("lostSection");
    EXPECT_FALSE(IsShown(Details + "/playButton"));
}

TEST_F(TournamentRounds, TheDetailsOfAMissedRoundAreAskedForAgainWhenItsTimeIsUp)
{
    MissTheCallOnTheDetails();
    // Taken once Play is shown, so that the request which brought it is not counted.
    const int asked = sandbox.Count(CupPath("userStatus"));

    // The round plays on without the player, who never presses Play.
    WaitFor("lostSection", 180);
    EXPECT_FALSE(IsShown(Details + "/playButton"));
    // Exactly one more: the details are asked for when the time is up and not again and again
    // until then.
    EXPECT_EQ(sandbox.Count(CupPath("userStatus")), asked + 1);
}

TEST_F(TournamentRounds, AMissedRoundIsStillRefreshedAtItsEndAfterARestart)
{
    MissTheCallOnTheDetails();
    // Where the server does not take the player back into the round on their return.
    sandbox.Intercept("Ludo reconnectTournament", {.body = Json{{"isReconnected", false}}, .times = 1});
    // The restart wipes whatever the client had planned for the end of the round, so the refresh
    // has to follow from the details loaded afterwards.
    Kill();
    Start();
    WaitForPanel(Lobby);
    Press("modeTabs/KDO_Lobby_004");
    Press(Joined);
    OpenCard("Test Cup");
    WaitFor(Details + "/playButton");
    // The restarted client has already asked once to show Play. Counting from here leaves the
    // refresh alone to be seen.
    const int asked = sandbox.Count(CupPath("userStatus"));

    WaitFor("lostSection", 180);
    EXPECT_EQ(sandbox.Count(CupPath("userStatus")), asked + 1);
}

TEST_F(TournamentRounds, TheCallTakesThePlayerOutOfAnOrdinaryMatch)
{
    StartMatch();
    JoinCup();
    FollowTheCall();
    // The ordinary table is left once, by the client, before the round takes its place.
    EXPECT_EQ(sandbox.Count("leaveTable"), 1);
    ExpectToPlayOn();
}

TEST_F(TournamentRounds, APlayerInAFuriousMatchIsAskedAndMayStay)
{
    StartMatch("furious4-2-25");
    const QString tableId = Table()["tableId"].AsText();
    // The sandbox holds no such tournament; the event alone makes the client believe that a round
    // is waiting on another table.
    sandbox.Push("Ludo", "reconnectTournament",
                 Json::Parse(R"({"isReconnected": true, "status": "started", "table": {"tableId": "other"},
                                 "tournamentData": {"tournamentId": "T1"}})"));
    WaitFor("KDO_TournamentLobby_013");
    Answer("noButton");
    // Staying means claiming the present table back from the server, hence a forceReconnect with
    // its id.
    EXPECT_EQ(sandbox.Last("forceReconnect").body["tableId"].AsText(), tableId);
    WaitUntilGone(Dialog);

    // The event and the client's answer share a name. The event goes out first, so the drop set up
    // after it meets the answer to the dialog.
    sandbox.Push("Ludo", "ignoreTournament", {{"tournamentId", "T1"}});
    sandbox.Intercept("ignoreTournament", {.drop = true});
    Answer("noButton");
    EXPECT_EQ(sandbox.Last("ignoreTournament").body["tournamentId"].AsText(), "T1");
    EXPECT_EQ(sandbox.Count("leaveTable"), 0);
    ExpectToPlayOn();
}

TEST_F(TournamentRounds, AnOrdinaryMatchIsLeftForAResumedRoundAndKeptWhenThereIsNone)
{
    StartMatch();
    // The event says that there is nothing to resume, so the match must neither close nor be left.
    sandbox.Push("Ludo", "reconnectTournament", {{"isReconnected", false}});
    Step(1);
    EXPECT_TRUE(IsBoardShown()) << "nothing to resume leaves the match alone";
    EXPECT_EQ(sandbox.Count("leaveTable"), 0);
    ExpectToPlayOn();

    sandbox.Push("Ludo", "reconnectTournament",
                 Json::Parse(R"({"isReconnected": true, "status": "started", "table": {"tableId": "other"},
                                 "tournamentData": {"tournamentId": "T1"}})"));
    WaitFor("KDO_TournamentLobby_013");
    Answer("yesButton");
    EXPECT_EQ(sandbox.Count("leaveTable"), 1);
}

TEST_F(TournamentRounds, ACallThatComesAsTheRoundEndsMovesTheQualifiedPlayerOn)
{
    Enter();
    WaitForMatch();
    // The next round is called while the result of this one is still on its way.
    sandbox.Intercept("Ludo roundFinished", {.hold = true});
    FinishMatch(true);
    WaitForPanel(Dialog, 90);
    // The dialog is still unanswered. Once the held result shows that the player qualified, the
    // client has to go on to the waiting screen by itself.
    sandbox.Restore("Ludo roundFinished");
    WaitForPanel(Waiting, 20);
}

TEST_F(TournamentRounds, AWaitResumedWithoutATableIsMovedOnAtTheNextCall)
{
    WinFirstRound();
    auto& model = Get<ludo::KDO_IGameplayModel>();
    // Sending the client its own tournament back makes the event one for the cup it is in. Any
    // other id would take a different path.
    const Json tournament = Json::Parse(ToJson(*model.CurrentTournamentData));
    sandbox.Push("Ludo", "reconnectTournament",
                 {{"isReconnected", true},
                  {"status", "waiting"},
                  {"tournamentData", tournament},
                  {"roundFinished", Json{{"roundNo", tournament["roundInfo"]["roundNo"]}}}});
    // The qualified screen is open already, so waiting for it would pass before the event is
    // handled. The table disappearing shows that it has been.
    WaitUntil([&] { return !model.CurrentTable; });
    WaitForPanel(Qualified);

    WaitForPanel(Waiting, 60);
    EXPECT_FALSE(IsShown(Dialog)) << "moved at once, not asked";
}

TEST_F(TournamentRounds, PlayOnAGameAlertLeavesTheMatch)
{
    StartMatch();
    sandbox.Push("Ludo", "ignoreTournament", {{"tournamentId", "T1"}});
    Answer("yesButton");
    // Going to the tournament leaves the match, and only staying would send ignoreTournament.
    EXPECT_EQ(sandbox.Count("leaveTable"), 1);
    EXPECT_EQ(sandbox.Count("ignoreTournament"), 0);
}

TEST_F(TournamentRounds, AnotherTournamentsRoundDoesNotTakeThePlayerFromThisOne)
{
    Enter();
    WaitForMatch();
    const QString cup = Get<ludo::KDO_IGameplayModel>().CurrentTournamentData->tournamentId;
    sandbox.Push("Ludo", "reconnectTournament",
                 Json::Parse(R"({"isReconnected": true, "status": "started", "table": {"tableId": "other"},
                                 "tournamentData": {"tournamentId": "another"}})"));
    // The client answers an event for a foreign tournament by claiming its own round back, without
    // asking the player.
    WaitUntil([this] { return sandbox.Count("forceReconnectTournament") == 1; });
    EXPECT_EQ(sandbox.Last("forceReconnectTournament").body["tournamentId"].AsText(), cup);
    EXPECT_FALSE(IsShown(Dialog));
    ExpectToPlayOn();
}

TEST_F(TournamentRounds, TheSameTournamentOnAnotherTableRestartsTheMatchThere)
{
    Enter();
    WaitForMatch();
    // The client still holds the table of an earlier round when the server resumes this one. Set while the
    // connection is down, so that no event of the table's puts the right one back first.
    Owner watch;
    int closes = 0;
    // Counted rather than looked for, as a quick restart can close and open the board between two looks.
    watch.Listen(Get<ludo::KDO_GameSignals>().CloseGame, [&] { ++closes; });
    sandbox.Disconnect();
    Get<ludo::KDO_IGameplayModel>().CurrentTable->tableId = "earlier";
    sandbox.Reconnect();
    // Without this wait, ExpectToPlayOn could look at the old board before the restart has begun.
    WaitUntil([&] { return closes > 0; });
    ExpectToPlayOn();
}

TEST_F(TournamentRounds, TheVerdictOfAnotherTournamentIsNotTaken)
{
    Enter({{"rounds", 1}});
    WaitForMatch();
    sandbox.Intercept("tournamentFinished", {.patch = Json{{"tournamentId", "another"}}});
    FinishMatch(true);
    WaitForPanel(Won, 60);
    EXPECT_EQ(sandbox.Count(CupPath("checkIfFinished")), 1) << "asked, as no verdict of its own came";
}

TEST_F(TournamentRounds, WithoutTheVerdictTheBackendIsAskedAndAskedAgain)
{
    Enter({{"rounds", 1}});
    WaitForMatch();
    sandbox.Intercept("tournamentFinished", {.drop = true});
    // Only the first question fails. It brings up the dialog, and its yes asks again, for the
    // round just won.
    sandbox.Intercept(CupPath("checkIfFinished"), {.status = 500, .times = 1});
    sandbox.Intercept(CupPath("rounds/2"), {.hold = true});
    FinishMatch(true);
    WaitForPanel(Qualified);
    Answer("yesButton");
    WaitForPanel(Won);
    EXPECT_EQ(sandbox.Last(CupPath("checkIfFinished")).query["round"].AsText(), "1");
}

TEST_F(TournamentRounds, AVerdictThatCannotBeHadLeadsToTheLobby)
{
    // The cup is opened from the list first, so the client holds an entry of it. That entry lets
    // it open the details again after the lobby.
    OpenTournaments();
    JoinCup({{"rounds", 1}});
    Press(Joined);
    OpenCard("Test Cup");
    FollowTheCall();
    WinWithoutAVerdict();
    // Counted before giving up, as the details that open afterwards must ask anew and not show the
    // state from before the match.
    const int asked = sandbox.Count(CupPath("userStatus"));
    Answer("noButton");
    WaitForPanel(LOBBY_SCREEN);
    WaitForPanel(Details);
    EXPECT_THAT(Panels(), testing::Not(testing::Contains(Qualified)));
    EXPECT_GT(sandbox.Count(CupPath("userStatus")), asked) << "the details ask where the player stands";
}

TEST_F(TournamentRounds, AVerdictThatCannotBeHadForACupNeverListedLeadsToTheTournaments)
{
    // Joined elsewhere: the client holds no entry of the cup.
    Enter({{"rounds", 1}});
    WinWithoutAVerdict();
    Answer("noButton");
    WaitForPanel(LOBBY_SCREEN);
    WaitFor("KDO_TournamentCardView");
    // The details need an entry of the cup, and this client never loaded one, so the list itself
    // is where it ends.
    EXPECT_FALSE(IsShown(Details));
}

TEST_F(TournamentRounds, AVerdictGivenUpIsAskedForAgainWhenTheRoundIsSettled)
{
    // Joined elsewhere, as above: the lobby alone cannot say how the final went.
    Enter({{"rounds", 1}});
    WinWithoutAVerdict();
    Answer("noButton");
    WaitForPanel(LOBBY_SCREEN);
    const int asked = sandbox.Count(CupPath("checkIfFinished"));
    // From here on the question is answered again, but nobody asks it yet: the client has to come
    // back to it by itself.
    sandbox.Restore(CupPath("checkIfFinished"));

    WaitForPanel(Won, 300);
    // One question after the round is settled, with no repetition while it is still open.
    EXPECT_EQ(sandbox.Count(CupPath("checkIfFinished")), asked + 1);
    // One round at a table of two has half the players of the two-round cup, and so half of its
    // first prize of 36.
    EXPECT_EQ(Text("winAmountText"), "₹ 18.00");
}

TEST_F(TournamentRounds, AVerdictAwaitedAcrossARetryOfTheConnectionIsStillHeard)
{
    Enter({{"rounds", 1}});
    WinWithoutAVerdict();
    Answer("noButton");
    WaitForPanel(LOBBY_SCREEN);
    const int asked = sandbox.Count(CupPath("checkIfFinished"));

    // A retry closes the connection, which forgets what listens to it, long before the round is settled.
    auto& connection = Get<MVK_ISocketService>().Ludo();
    connection.Reconnect(Get<MVK_IAuthService>().GetAuthToken());
    WaitUntil([&] { return connection.IsConnected(); });
    // The drop set in WinWithoutAVerdict would still swallow the event pushed next.
    sandbox.Restore("tournamentFinished");
    sandbox.Push("Ludo", "tournamentFinished",
                 {{"finished", true}, {"tournamentId", cupId}, {"rank", 1}, {"prize", "18.00"}});
    // The short limit and the unchanged count belong together: the screen has to come from the
    // pushed event and not from a question asked when the round is settled.
    WaitForPanel(Won, 10);
    EXPECT_EQ(sandbox.Count(CupPath("checkIfFinished")), asked);
}

TEST_F(TournamentRounds, AWinnerOfTheFinalWithoutItsVerdictWaitsForItOnTheQualifiedScreen)
{
    Enter({{"rounds", 1}});
    WaitForMatch();
    sandbox.Intercept("tournamentFinished", {.drop = true});
    // The first question fails and brings up the dialog; the one asked once the round is settled
    // gets through. These are the two counted below.
    sandbox.Intercept(CupPath("checkIfFinished"), {.status = 500, .times = 1});
    FinishMatch(true);
    WaitForPanel(Qualified);
    EXPECT_EQ(Text("roundText"), RoundOf(1, 1));
    EXPECT_TRUE(Shows("KDO_TournamentBingo_501"));
    EXPECT_EQ(sandbox.Count(CupPath("rounds/2")), 0) << "there is no next round to ask for";
    Screenshot(Qualified + "-final");

    // The retry is left unanswered: the verdict is asked for once the round is settled.
    WaitForPanel(Dialog);
    WaitForPanel(Won, 300);
    EXPECT_EQ(sandbox.Count(CupPath("checkIfFinished")), 2);
    // Leaves the dialog time to close, as it may still be open when the winning screen appears.
    Step(2);
    EXPECT_EQ(OwnPanels(), QStringList{Won}) << "the retry that it makes needless is gone";
}

TEST_F(TournamentRounds, AFinalStillUnfinishedOnceSettledLeadsToItsDetails)
{
    OpenTournaments();
    JoinCup({{"rounds", 1}});
    Press(Joined);
    OpenCard("Test Cup");
    FollowTheCall();
    WaitForMatch();
    sandbox.Intercept("tournamentFinished", {.drop = true});
    // Applies to every answer, so the second question gets the same "not finished" as the first
    // and the client has to stop waiting.
    sandbox.Intercept(CupPath("checkIfFinished"), {.patch = Json{{"finished", false}}});
    FinishMatch(true);
    WaitForPanel(Qualified);
    EXPECT_TRUE(Shows("KDO_TournamentBingo_501"));

    // Asked once more when the round is settled, the server still has no verdict: the details say where things stand.
    WaitForPanel(Details, 300);
    EXPECT_EQ(sandbox.Count(CupPath("checkIfFinished")), 2);
    EXPECT_THAT(Panels(), testing::Contains(LOBBY_SCREEN));
    EXPECT_THAT(Panels(), testing::Not(testing::Contains(Qualified)));
}

TEST_F(TournamentRounds, IncompleteEventsAreIgnoredAndAnUnreadablePrizeCountsAsNone)
{
    Enter({{"rounds", 1}});
    WaitForMatch();
    // The first event has no body and the second names no tournament. Neither may open a dialog or
    // disturb the match.
    sandbox.Push("Ludo", "roundWillStart");
    sandbox.Push("Ludo", "reconnectTournament", {{"isReconnected", true}, {"status", "completed"}});
    Step();
    EXPECT_FALSE(IsShown(Dialog));
    ExpectToPlayOn();

    // The match is won, yet a prize that is no number counts as none, and the verdict leads to the
    // lost screen.
    sandbox.Intercept("tournamentFinished", {.patch = Json{{"prize", "plenty"}}});
    FinishMatch(true);
    WaitForPanel(Lost);
}

TEST_F(TournamentRounds, PlayOnTheQualifiedScreenEntersARoundWhoseCallWasLost)
{
    WinFirstRound();
    // The call to the first round has been followed by now, so only that to the second is lost.
    sandbox.Intercept("roundWillStart", {.drop = true});
    // Play is offered only when the round's time has come without a call, hence the longer wait.
    WaitFor("playButton", 40);
    Screenshot(Qualified + "-play");
    Press("playButton");
    ExpectToPlayOn();
}

TEST_F(TournamentRounds, ATournamentThatIsTerminatedWhileWaitingSaysWhyAndOpensNoMatch)
{
    Enter();
    sandbox.Control("ludoTournamentTerminate", {{"reason", "Called off."}});
    WaitFor("Called off.");
    Answer("yesButton");
    // Long enough for the round to have begun, had the termination left any of it behind.
    Step(20);
    EXPECT_EQ(OwnPanels(), QStringList{Lobby});

    // An ordinary match must open and play as usual, which leftovers of the tournament in the
    // client could prevent.
    PressTable("classic-2-10");
    ExpectToPlayOn();
}

// A cut leaves the client running with all it knows; after a restart it has to learn from the
// server where the player stands.
enum class Break { CutConnection, Restart };

class TournamentResumption : public TournamentRounds, public testing::WithParamInterface<Break> {
protected:
    // Runs `meanwhile` while the client is away, so that what happens there reaches it only
    // through the server's answer on its return. By default nothing happens.
    void Interrupt(const std::function<void()>& meanwhile = [] {})
    {
        if (GetParam() == Break::Restart) {
            Kill();
            meanwhile();
            Start();
        } else {
            sandbox.Disconnect();
            meanwhile();
            sandbox.Reconnect();
        }
        // Counted after the return, so that answers to earlier connections do not pass for the new
        // one. The test goes on once the client has been told where it stands.
        const auto before = sandbox.Sent("Ludo reconnectTournament").size();
        WaitUntil([&] { return sandbox.Sent("Ludo reconnectTournament").size() > before; });
    }
};

TEST_P(TournamentResumption, WhileWaiting)
{
    Enter();
    Interrupt();
    WaitForPanel(Waiting);
    ExpectToPlayOn();
}

TEST_P(TournamentResumption, WhilePlaying)
{
    Enter();
    WaitForMatch();
    PlayMyTurn();
    Interrupt();
    ExpectToPlayOn();
    FinishMatch(true);
    WaitForPanel(Qualified);
}

TEST_P(TournamentResumption, BetweenRounds)
{
    WinFirstRound();
    Interrupt();
    WaitForPanel(Qualified);
    EXPECT_EQ(Text("roundText"), RoundOf(2, 2));
    WaitForPanel(Waiting);
    ExpectToPlayOn();
}

TEST_P(TournamentResumption, AfterTheFinalThatWasWonMeanwhile)
{
    Enter({{"rounds", 1}});
    WaitForMatch();
    // The match ends while the client is away, so it sees neither the end of the match nor the
    // verdict as they happen.
    Interrupt([this] { FinishMatch(true); });
    WaitForPanel(Won);
    EXPECT_FALSE(IsBoardShown());
}

TEST_P(TournamentResumption, AfterARoundThatWasWonMeanwhileAndIsReportedCompleted)
{
    Enter();
    WaitForMatch();
    // The player goes on to the next round, but the server may call the round that they won "completed".
    sandbox.Intercept("Ludo reconnectTournament", {.patch = Json{{"status", "completed"}}, .times = 1});
    Interrupt([this] { FinishMatch(true); });
    // Makes sure that the changed status was really sent, since without it the test would pass as
    // an ordinary return after a won round.
    ASSERT_EQ(sandbox.Sent("Ludo reconnectTournament").constLast().body["status"].AsText(), "completed");
    WaitForPanel(Qualified);
    EXPECT_FALSE(IsBoardShown());
    EXPECT_EQ(Text("roundText"), RoundOf(2, 2));
    WaitForPanel(Waiting, 60);
    ExpectToPlayOn();
}

TEST_P(TournamentResumption, AfterARoundThatWasLostMeanwhile)
{
    Enter();
    WaitForMatch();
    Interrupt([this] { FinishMatch(false); });
    WaitForPanel(Lost);
    // The board that was open before the break must not be left behind the lost screen.
    EXPECT_FALSE(IsBoardShown());
}

// Runs each resumption test with both values and ends its name in the break, as in
// WhileWaiting/Restart, so that a failure tells which one it was.
INSTANTIATE_TEST_SUITE_P(, TournamentResumption, testing::Values(Break::CutConnection, Break::Restart),
                         [](const auto& info) { return info.param == Break::Restart ? "Restart" : "CutConnection"; });

} // namespace
} // namespace ostrel::test
