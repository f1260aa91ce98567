#include "e2e/megatournament/MegaPlayer.h"
#include "games/common/tournament/RankMedalView.h"
#include "games/megatournament/leaderboard/MT_ITournamentLeaderboardModel.h"
#include "platform/text/Format.h"
#include "ui/lists/RecyclingList.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;
using namespace megatournament::MT_PanelConstants::MT_PopupNames;

class MegaTournamentLeaderboard : public MegaPlayer {
protected:
    void OpenDetails(const QString& name)
    {
        ScrollTo(name);
        Press(name + "/viewCardButton");
        WaitForPanel(TournamentDetailsPopup);
        Step(0.5);
    }
    void OpenLeaderboard()
    {
        Press("tournamenttLeaderBoardButton");
        WaitForPanel(LeaderboardPopup);
        WaitFor("MT_TournamentLeaderboardCellView");
        Step(0.5);
    }
    QStringList Skips(const QString& id)
    {
        QStringList skips;
        for (const Message& request : sandbox.Received("/ludo/mega-tournament/" + id + "/leaderboard"))
            skips.append(request.query["skip"].AsText());
        return skips;
    }
};

TEST_F(MegaTournamentLeaderboard, PagesToItsEndAndHidesThePrizesWhileLive)
{
    OpenLobby();
    OpenDetails("Daily Dhamaka");
    OpenLeaderboard();
    EXPECT_EQ(Texts("winnersComponenets[0]/winningText").value(0), Translated("MT_TournamentLeaderboard_014"));
    EXPECT_EQ(Text("amountText[0]"), Translated("MT_TournamentLeaderboard_014"));
    EXPECT_TRUE(IsShown("winningButton"));
    EXPECT_FALSE(IsShown("localCellView"));
    EXPECT_TRUE(IsShown("tournamentEndDateObj"));
    Screenshot(LeaderboardPopup);

    for (int turn = 0; turn < 6; ++turn) {
        Scroll(LeaderboardPopup + "/listScroller", 100);
        Step(0.5);
    }
    EXPECT_THAT(Skips("M1001"), ElementsAre("0", "0", "50", "100", "120"));
    EXPECT_EQ(Get<megatournament::MT_ITournamentLeaderboardModel>().leaderboardData().size(), 120);

    Press("winningButton");
    WaitForPanel(TOURNAMENT_WINNINGS_POPUP);
    Step(0.5);
    EXPECT_THAT(Texts(TOURNAMENT_WINNINGS_POPUP + "/amount"),
                ElementsAre("₹ 1,000.00", "₹ 600.50", "₹ 400.00", "₹ 50.00", "₹ 15.00"));
    Screenshot(TOURNAMENT_WINNINGS_POPUP);
}

TEST_F(MegaTournamentLeaderboard, AnEndedTournamentShowsThePrizesAndThePlayersOwnEntries)
{
    OpenLobby();
    Press("MT_TournamentLobby_002");
    WaitFor("Diwali Dhamaka");
    OpenDetails("Diwali Dhamaka");
    EXPECT_TRUE(IsShown("tournamentCompletionText"));
    EXPECT_FALSE(IsShown("playButton"));
    EXPECT_EQ(Text("timerHeaderText"), Translated("MT_TournamentLeaderboard_015"));
    EXPECT_EQ(Text("totalWinningsText").left(2), "₹ ");
    Screenshot(TournamentDetailsPopup + "-completed");

    OpenLeaderboard();
    EXPECT_FALSE(IsShown("tournamentEndDateObj"));
    EXPECT_EQ(Text("userEntriesText"), Translated("MT_TournamentLeaderboard_006") + " 2/3");
    // The player's own row is their best, as the sandbox ranks it.
    const QString id = Get<megatournament::MT_ITournamentLeaderboardModel>().tournamentId();
    const Json own = sandbox.Sent("/ludo/mega-tournament/" + id + "/leaderboard").last().body["myPlayer"].At(0);
    ASSERT_TRUE(IsShown("localCellView"));
    EXPECT_EQ(Text("localCellView/pointsText"), ToText(own["score"].AsDouble()));
    EXPECT_EQ(Text("localCellView/entryText"), ToText(own["entryNo"].AsInt()));
    EXPECT_EQ(Text("localCellView/nameText"), own["username"].AsText());
    EXPECT_EQ(Find<games::RankMedalView>("localCellView/rankText").rankText->Text(), ToText(own["rank"].AsInt()));
    EXPECT_EQ(Text("amountText[0]"), "₹ 400");
    Press("MT_TournamentLeaderboardCellView[1]");
    Step(0.3);
    EXPECT_TRUE(IsShown("statsTransform"));
    EXPECT_EQ(Text("gamesPlayed"), "1");
    Screenshot(LeaderboardPopup + "-completed");
    Press("closeStatsButton");
    EXPECT_FALSE(IsShown("statsTransform"));

    Press("showAllEntriesButton");
    WaitForPanel(LeaderboardEntriesPopup);
    Step(0.5);
    EXPECT_EQ(Texts(LeaderboardEntriesPopup + "/entryText").size(), 2);
    EXPECT_EQ(Text("entriesText"), Translated("MT_TournamentLeaderboard_012") + " 2/3");
    EXPECT_EQ(Text("userWinnings").left(2), "₹ ");
    Screenshot(LeaderboardEntriesPopup);
}

TEST_F(MegaTournamentLeaderboard, ALatePageIsDroppedAndAFailedOneEndsItsWait)
{
    OpenLobby();
    const auto& model = Get<megatournament::MT_ITournamentLeaderboardModel>();
    OpenDetails("Daily Dhamaka");
    OpenLeaderboard();
    // The second page comes only after the board was closed and another tournament's opened.
    sandbox.Intercept("/ludo/mega-tournament/M1001/leaderboard", {.hold = true, .times = 1});
    Scroll(LeaderboardPopup + "/listScroller", 100);
    Step(0.5);
    ASSERT_THAT(Skips("M1001"), ElementsAre("0", "0", "50"));
    Press(LeaderboardPopup + "/closeButton");
    WaitUntilGone(LeaderboardPopup);
    Press(TournamentDetailsPopup + "/closeButton");
    WaitUntilGone(TournamentDetailsPopup);
    OpenDetails("Weekend Warrior");
    OpenLeaderboard();
    const QString other = model.tournamentId();
    ASSERT_NE(other, "M1001");
    sandbox.Restore();
    Step(1);
    EXPECT_EQ(model.tournamentId(), other);
    EXPECT_EQ(model.leaderboardData().size(), 50);

    // A page that fails twice is given up: the wait ends, and a later scroll asks again.
    sandbox.Intercept("/ludo/mega-tournament/" + other + "/leaderboard", {.status = 500, .times = 2});
    Scroll(LeaderboardPopup + "/listScroller", 100);
    WaitForPanel(Dialog);
    Press("Common_019");
    Step(1);
    WaitForPanel(Dialog);
    Press("Common_004");
    WaitUntilGone(Dialog);
    Step(0.5);
    const auto& list = Find<RecyclingList>(LeaderboardPopup + "/listScroller");
    EXPECT_FALSE(list.loadingLook && list.loadingLook->isVisible());
    EXPECT_EQ(model.leaderboardData().size(), 50);
    Scroll(LeaderboardPopup + "/listScroller", -20);
    Step(0.3);
    Scroll(LeaderboardPopup + "/listScroller", 100);
    WaitUntil([&] { return model.leaderboardData().size() == 75; });
    EXPECT_THAT(Skips(other), ElementsAre("0", "0", "50", "50", "50"));
}

} // namespace
} // namespace ostrel::test
