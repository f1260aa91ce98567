/*
 * Exercises the tournament list with its sections, paging, pull to refresh and filters, and the
 * result, prize and leaderboard popups reached from finished cards. What is on screen is held
 * against the items in the client's model, read through Held and HeldNames, and against what the
 * sandbox received and sent. Request counts are checked along the way, since a load too many or
 * too few need not show on the cards. Interceptions and controls of the sandbox stage late
 * answers, failures and changes made while the list is open.
 */
#include "e2e/ludo/TournamentPlayer.h"
#include "games/ludo/tournament/model/KDO_ITournamentModel.h"
#include "platform/text/Format.h"
#include "ui/lists/ScrollArea.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;

const QString List = "/ludo/tournament";
const QString Filters = ludo::KDO_PopupNames::TOURNAMENT_FILTER_POPUP;
const QString Result = ludo::KDO_PopupNames::TOURNAMENT_RESULT_POPUP;

class TournamentList : public TournamentPlayer {
protected:
    // Refers to the model's own list, which the next load changes. Call it again after each load
    // rather than keep the reference.
    const QList<ludo::TournamentItem>& Held()
    {
        return Get<ludo::KDO_ITournamentModel>().TournamentLobbyResponseVo.items;
    }
    QStringList HeldNames()
    {
        QStringList names;
        for (const auto& item : Held())
            names << item.name;
        return names;
    }
    QString Asked(const char* key) { return sandbox.Last(List).query[key].AsText(); }
    // The half second after the scroll gives a page that it asks for time to arrive before the
    // next scroll.
    void ScrollToTheEnd(const QString& list)
    {
        Scroll(list, 100);
        Step(0.5);
    }
    // A finished card opens its result and not its details, so OpenCard is told which popup to
    // wait for.
    void OpenResult(const QString& name)
    {
        OpenTournaments();
        Press(Finished);
        OpenCard(name, Result);
    }
    // Gives the time as the card shows it, in the device's time zone. The text must be a readable
    // ISO time, as the parsed value is used directly.
    static QString Clock(const QString& isoTime)
    {
        return FormatTime(ParseIsoTime(isoTime)->toLocalTime(), "hh:mm tt");
    }
};

TEST_F(TournamentList, ShowsThreeSectionsPagesAndRefreshesByPull)
{
    OpenTournaments();
    EXPECT_EQ(Held().size(), 4);
    EXPECT_EQ(Text("tournamentNameText"), "Express Cup");
    EXPECT_EQ(Text("startInLabel"), Translated("KDO_TournamentCard_001"));
    EXPECT_EQ(Text("timeText"), Clock(Held()[0].startAt));
    EXPECT_EQ(Text("winnersText"), "1 " + Translated("KDO_TournamentCard_008"));
    Step(0.5);
    Screenshot("KDO_TournamentLobby");

    // A pull of 120 is too short to refresh and leaves the count at the one load made on opening;
    // the pull of 600 below reloads.
    Drag("KDO_TournamentCardView", QPointF(0, 120));
    Step(1);
    EXPECT_EQ(sandbox.Count(List), 1);
    AddCup();
    Drag("KDO_TournamentCardView", QPointF(0, 600));
    WaitFor("Test Cup");
    Step(1);

    // The first page holds four items and the second, asked for with skip 4, three more. The
    // further scrolls find the list complete and ask nothing, so the three requests are the
    // opening, the refresh and the second page.
    for (int turn = 0; turn < 3; ++turn)
        ScrollToTheEnd("KDO_TournamentLobbyScreenView/listScroller");
    EXPECT_EQ(Held().size(), 7);
    EXPECT_EQ(Asked("skip"), "4");
    EXPECT_EQ(sandbox.Count(List), 3);

    Press(Joined);
    WaitFor("KDO_TournamentLobby_015");
    Step(0.5);
    Screenshot("KDO_TournamentLobby-empty");

    // These cards were those of upcoming tournaments a moment ago.
    Press(Finished);
    WaitFor("Monsoon Open");
    EXPECT_EQ(Text("startInLabel"), Translated("KDO_TournamentCard_011"));
    // A finished card shows its end in the field where an upcoming one shows its start.
    EXPECT_EQ(Text("timeText"), Clock(Held()[0].endAt));
    EXPECT_EQ(Text("viewButton"), Translated("KDO_TournamentCard_012"));
    EXPECT_FALSE(IsShown("KDO_TournamentCardView/shareButton"));
    Step(0.5);
    Screenshot("KDO_TournamentLobby-finished");
}

TEST_F(TournamentList, KeepsItsFilterUntilAnotherIsApplied)
{
    OpenTournaments();
    Press("Four Players Toggle");
    // The toggle is already on, so the second press must neither undo the filter nor load again:
    // two requests, the opening and the first press.
    Press("Four Players Toggle");
    EXPECT_EQ(sandbox.Count(List), 2);
    EXPECT_THAT(HeldNames(), ElementsAre("Chai Break Clash", "Royal Rumble", "Weekend Grand Slam"));

    Press("openFilterButton");
    WaitForPanel(Filters);
    Press("clearAllButton");
    // Applying with nothing chosen only brings a message. No request goes out and the earlier
    // filter stays, as the refresh below shows by still asking for four players.
    Press("applyFilterButton");
    EXPECT_TRUE(Shows("KDO_TournamentLobby_017"));
    Press("closeFilterButton");
    WaitUntilGone(Filters);
    Drag("KDO_TournamentCardView", QPointF(0, 600));
    Step(1);
    EXPECT_EQ(sandbox.Count(List), 3);
    EXPECT_EQ(Asked("noPlayersPerGame"), "4");
    EXPECT_EQ(Find<ScrollArea>("KDO_TournamentLobbyScreenView/listScroller").ScrollPosition(), 0);

    Press("openFilterButton");
    WaitForPanel(Filters);
    Press("playersToggles[1]");
    Press("betToggles[1]");
    Press("winnerToggles[1]");
    Step(0.3);
    Screenshot(Filters);
    Press("applyFilterButton");
    WaitUntilGone(Filters);
    EXPECT_THAT(HeldNames(), ElementsAre("Evening Masters"));

    Press(Finished);
    // Changing the section drops the bet filter, and the full first page of four is back.
    EXPECT_EQ(Asked("minJoinFee"), "");
    EXPECT_EQ(Held().size(), 4);
}

TEST_F(TournamentList, IgnoresALateAnswerAndRecoversFromAFailure)
{
    OpenTournaments();
    // The answer for the finished section is held until Restore, by which time the player is back
    // among the upcoming ones. Taken then, it would put finished cards there.
    sandbox.Intercept(List, {.hold = true, .times = 1});
    Press(Finished);
    Press(Upcoming);
    sandbox.Restore();
    Step(0.5);
    EXPECT_EQ(HeldNames().value(0), "Express Cup");

    // Both the first request and its retry fail, so the dialog comes twice: the first is answered
    // with a retry, the second gives up.
    sandbox.Intercept(List, {.status = 500, .times = 2});
    Press(Finished);
    Answer("yesButton");
    Step(1);
    Answer("noButton");
    WaitFor("Tournament_515");
    WaitUntilGone(Dialog);
    // The opening, the held section, the return to the upcoming one, the failure and its retry.
    EXPECT_EQ(sandbox.Count(List), 5);
    // With no card loaded there is none to drag, so the pull starts on the list itself.
    Drag("KDO_TournamentLobbyScreenView/listScroller", QPointF(0, 600));
    WaitFor("Monsoon Open");
}

TEST_F(TournamentList, FollowsChangesAndSaysWhyATournamentWasTerminated)
{
    // The markup in the name, and in the reason below, must appear as plain characters and not be
    // taken as formatting.
    AddCup({{"name", "<b>Cup"}});
    OpenTournaments();
    EXPECT_EQ(Text("tournamentNameText"), "<b>Cup");
    sandbox.Control("ludoTournamentFill");
    EXPECT_EQ(Text("playersCountText"), "4/4");

    OpenCard("Express Cup");
    Press(Details + "/closeButton");
    WaitUntilGone(Details);
    // The first card is the added cup. Another cup's details were opened and closed before, so the
    // termination has to be matched with the one open now.
    Press("viewButton[0]");
    WaitForPanel(Details);
    sandbox.Control("ludoTournamentTerminate", {{"reason", "Too <i>few players"}});
    WaitUntilGone(Details);
    EXPECT_EQ(Text(Dialog + "/headingText"), Translated("Confirmation_089") + "!");
    EXPECT_EQ(Text(Dialog + "/messageText"), "Too <i>few players");
    EXPECT_EQ(HeldNames().value(0), "Express Cup");
}

TEST_F(TournamentList, ACardWithoutValuesStaysEmptyAndItsIdIsEscaped)
{
    OpenTournaments();
    // An item with little more than a name: its start is no time, and its id would lead to a
    // different path if its slashes went into the address as they are.
    sandbox.Intercept(List,
                      {.body = Json::Parse(R"({"items": [{"id": "a/../b", "name": "Bare", "startAt": "soon"}]})")});
    Press(Joined);
    WaitFor("Bare");
    EXPECT_FALSE(IsShown("roundsText"));
    for (const char* part : {"timeText", "dateText", "prizePoolText", "entryAmountText"})
        EXPECT_EQ(Find<Label>(part).Text(), "") << part;

    OpenCard("Bare");
    EXPECT_THAT(Log(), testing::Contains(testing::Truly([](const QString& line) {
                    return line.contains("/ludo/tournament/a%2F..%2Fb/userStatus");
                })));
    // After giving up on the status, the popup must stop loading and keep Join locked, since it
    // does not know where the player stands.
    Answer("noButton");
    EXPECT_FALSE(IsShown(Details + "/loader"));
    EXPECT_FALSE(IsEnabled("joinButton"));
}

TEST_F(TournamentList, AResultShowsTheRoundsPlayedAndThePrizeTable)
{
    OpenResult("Sunrise Sprint");
    const Json result = sandbox.Sent("/ludo/tournament/*").last().body;
    EXPECT_EQ(Text("rankText"), Format("{0} - {1}", Translated("KDO_TournamentRank_001"), result["rank"].AsInt()));
    EXPECT_EQ(Text("prizeMoneyText"), Rupees(result["winAmount"].AsText().toDouble()));
    QStringList rooms;
    for (const Json& round : result["rounds"].Items())
        rooms << round["roomCode"].AsText();
    // With no rounds in the answer the comparison below could pass on two empty lists.
    ASSERT_FALSE(rooms.isEmpty());
    EXPECT_EQ(Texts("roomCodeText"), rooms);
    Screenshot(Result);

    Press("winningsButton");
    WaitForPanel(PrizeTable);
    // Places 3 and 4 pay the same and share a row, whose amount is for each of them.
    EXPECT_THAT(Texts(PrizeTable + "/rankText"), ElementsAre("1", "2", "3-4"));
    EXPECT_THAT(Texts(PrizeTable + "/amount"), ElementsAre("₹ 18.00", "₹ 10.80", "₹ 3.60"));
    Screenshot(PrizeTable);
}

TEST_F(TournamentList, TheLeaderboardPagesEachRoundAndKeepsItsOwnRow)
{
    const QString pages = "/ludo/tournament/*";
    const auto round = [this](int number) { return Format("{0} {1}", Translated("KDO_TournamentCard_006"), number); };
    OpenResult("Monsoon Open");
    Press(Result + "/leaderboardButton");
    WaitForPanel(Leaderboard);
    EXPECT_TRUE(sandbox.Last(pages).name.endsWith("/leaderboard/7"));
    // Whether the player has a row of their own in the last round, which the popup opens on. It is
    // noted now and checked further down.
    const bool wasInTheFinal = IsShown("localCellView");

    Press(round(1));
    const Json first = sandbox.Sent(pages).last().body;
    const QString ownPoints = ToText(first["myPlayer"]["score"].AsInt());
    // The row cuts names after twelve characters.
    EXPECT_EQ(Text(Leaderboard + "/listScroller/nameText"), first["items"].At(0)["userName"].AsText().left(12));
    EXPECT_EQ(Text("localCellView/pointText"), ownPoints);
    Step(0.3);
    Screenshot(Leaderboard);

    const int before = sandbox.Count(pages);
    for (int turn = 0; turn < 6; ++turn)
        ScrollToTheEnd(Leaderboard + "/listScroller");
    QStringList skips;
    for (const Message& request : sandbox.Received(pages).mid(before))
        skips << request.query["skip"].AsText();
    // Pages of 50 bring 50, 100 and then 128 rows. The request at 128 brings nothing more and ends
    // the paging, so the six scrolls send only three requests.
    EXPECT_THAT(skips, ElementsAre("50", "100", "128"));
    EXPECT_EQ(Texts(Leaderboard + "/listScroller/rankText").last(), "128");

    // Only if round 7 has no row of the player's does the return to round 1 show that the row is
    // put back.
    ASSERT_FALSE(wasInTheFinal);
    Press(round(7));
    EXPECT_EQ(Texts(Leaderboard + "/nameText").size(), 2);
    Press(round(1));
    EXPECT_EQ(Text("localCellView/pointText"), ownPoints);
    // Both rounds were loaded before, so going back and forth asks nothing: the three are the
    // pages scrolled to above.
    EXPECT_EQ(sandbox.Count(pages), before + 3);
}

} // namespace
} // namespace ostrel::test
