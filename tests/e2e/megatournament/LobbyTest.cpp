#include "core/model/MVK_IAppModel.h"
#include "e2e/megatournament/MegaPlayer.h"
#include "games/megatournament/tournament/MT_ITournamentModel.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;

class MegaTournamentLobby : public MegaPlayer {
protected:
    QStringList HeldNames()
    {
        QStringList names;
        for (const auto& item : Get<megatournament::MT_ITournamentModel>().TournamentLobbyResponseVo.items)
            names << item.name;
        return names;
    }
    QString Asked(const char* key) { return sandbox.Last(List).query[key].AsText(); }
    void ScrollToTheEnd()
    {
        for (int turn = 0; turn < 3; ++turn) {
            Scroll("MT_LobbyScreenView/listScroller", 100);
            Step(0.5);
        }
    }
};

TEST_F(MegaTournamentLobby, ListsTwoSectionsPagesFiltersAndRefreshesByPull)
{
    sandbox.SetConfig({{"onlineUsersCount", Json{{"totalUserCountOffset", 20}}}}, "ZizeDureVuzavorive");
    OpenLobby();
    EXPECT_EQ(sandbox.Count("ZizeDureVuzavorive getUserCount"), 1);
    sandbox.Push("ZizeDureVuzavorive", "onlineUserCountRes", {{"count", 100}});
    EXPECT_EQ(Text("onlineCountText"), Translated("Home_011") + " 120");
    EXPECT_THAT(HeldNames(), ElementsAre("Daily Dhamaka", "Solo Sprint", "Weekend Warrior", "Full House"));
    EXPECT_EQ(Text("titleText"), "Daily Dhamaka");
    EXPECT_EQ(Text("prizePoolText"), "₹ 2,501");
    EXPECT_EQ(Text("playersCountText"), "120/1,000");
    EXPECT_EQ(Text("maxEntriesText"), "3" + Translated("MT_TOURNAMENT_CARD_011"));
    EXPECT_EQ(Text("buttonText"), Translated("MT_TOURNAMENT_CARD_005") + " ₹ 5");
    EXPECT_EQ(Text("timerHeadingText"), Translated("MT_TOURNAMENT_CARD_003"));
    EXPECT_EQ(Text("endTimeText"), "05h 59m");
    Step(0.5);
    Screenshot(Lobby);

    ScrollToTheEnd();
    EXPECT_EQ(Asked("skip"), "4");
    EXPECT_EQ(HeldNames().size(), 6);
    EXPECT_EQ(Texts("tagText").last(), Translated("MT_TOURNAMENT_CARD_008"));

    Press("One Winner Toggle");
    WaitFor("Solo Sprint");
    EXPECT_THAT(HeldNames(), ElementsAre("Solo Sprint", "Full House"));
    EXPECT_EQ(Asked("winnerCount"), "single");

    Press("openFilterButton");
    WaitForPanel("MT_TournamentFilterPopup_Bundle");
    EXPECT_FALSE(IsShown("playersToggles[0]"));
    Press("betToggles[1]");
    Press("winnerToggles[1]");
    Step(0.3);
    Screenshot("MT_TournamentFilterPopup_Bundle");
    Press("applyFilterButton");
    WaitUntilGone("MT_TournamentFilterPopup_Bundle");
    EXPECT_THAT(HeldNames(), ElementsAre("Weekend Warrior", "Lakhpati League", "Crorepati Cup"));
    EXPECT_EQ(Asked("maxJoinFee"), "100");

    Press("MT_TournamentLobby_002");
    WaitFor("Diwali Dhamaka");
    EXPECT_EQ(Asked("userId"), Get<MVK_IAppModel>().Profile.userId);
    EXPECT_EQ(Asked("minJoinFee"), "");
    EXPECT_EQ(Text("buttonText"), Translated("MT_TOURNAMENT_CARD_006"));
    EXPECT_EQ(Text("timerHeadingText"), Translated("MT_TOURNAMENT_CARD_007"));
    Step(0.5);
    Screenshot(Lobby + "-completed");

    const int asked = sandbox.Count(List);
    Drag("MT_TournamentCardView", QPointF(0, 120));
    Step(1);
    EXPECT_EQ(sandbox.Count(List), asked);
    Drag("MT_TournamentCardView", QPointF(0, 600));
    Step(1);
    EXPECT_EQ(sandbox.Count(List), asked + 1);
    EXPECT_EQ(Asked("skip"), "0");
}

TEST_F(MegaTournamentLobby, IgnoresALateAnswerAndRecoversFromAFailure)
{
    OpenLobby();
    sandbox.Intercept(List, {.hold = true, .times = 1});
    Press("MT_TournamentLobby_002");
    Press("MT_TournamentLobby_001");
    sandbox.Restore();
    Step(0.5);
    EXPECT_EQ(HeldNames().value(0), "Daily Dhamaka");

    sandbox.Intercept(List, {.status = 500, .times = 2});
    Press("MT_TournamentLobby_002");
    WaitForPanel(Dialog);
    Press("Common_019");
    Step(1);
    WaitForPanel(Dialog);
    Press("Common_004");
    WaitFor("Tournament_515");
    WaitUntilGone(Dialog);
    Drag("MT_LobbyScreenView/listScroller", QPointF(0, 600));
    WaitFor("Diwali Dhamaka");
}

TEST_F(MegaTournamentLobby, ATerminatedTournamentLeavesTheListAndItsDetails)
{
    OpenLobby();
    Press("Daily Dhamaka/viewCardButton");
    WaitForPanel(megatournament::MT_PanelConstants::MT_PopupNames::TournamentDetailsPopup);
    const int asked = sandbox.Count(List);
    sandbox.Control("megaTerminate", {{"id", "M1001"}});
    WaitUntilGone(megatournament::MT_PanelConstants::MT_PopupNames::TournamentDetailsPopup);
    WaitUntilGone("Daily Dhamaka");
    EXPECT_EQ(sandbox.Count(List), asked + 1);
    EXPECT_EQ(HeldNames().value(0), "Solo Sprint");
}

TEST_F(MegaTournamentLobby, UnderMaintenanceLeadsBackHome)
{
    sandbox.SetConfig({{"underMaintenance", true}}, "ZizeDureVuzavorive");
    StartSignedIn();
    Press("ZizeDureVuzavorive/gameButton");
    WaitForPanel(Dialog);
    EXPECT_TRUE(Shows(Translated("Confirmation_083")));
    EXPECT_EQ(sandbox.Count(List), 0);
    Press("Common_003");
    WaitForPanel("HomeScreen");
}

} // namespace
} // namespace ostrel::test
