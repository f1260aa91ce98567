#include "e2e/handcricket/HandCricketPlayer.h"

namespace ostrel::test {
namespace {

using namespace handcricket;
using namespace HC_PanelConstants;

enum class Phase { Waiting, Toss, Innings, BetweenInnings, End };

struct Cut {
    Phase phase;
    /// The application killed and started again, or else its connection cut.
    bool restart;
};

struct HandCricketInterrupted : HandCricketPlayer, testing::WithParamInterface<Cut> {
    void PlayUntil(Phase phase)
    {
        const auto isInSecondInnings = [this] { return Table()["innings"].AsInt() == 2; };
        switch (phase) {
        case Phase::Waiting:
            WaitFor("HC_MatchingView/backButton");
            break;
        case Phase::Toss:
            WaitFor("HC_TossEventView", 10);
            break;
        case Phase::Innings:
            for (int ball = 0; ball < 2; ++ball) {
                WaitUntil([this] { return !PickableRuns().isEmpty(); }, 30);
                Pick();
                Step();
            }
            break;
        case Phase::BetweenInnings:
            WaitUntil([this] { return !PickableRuns().isEmpty(); }, 30);
            while (!isInSecondInnings()) {
                WaitUntil([&] { return isInSecondInnings() || !PickableRuns().isEmpty(); }, 30);
                Pick();
                Step();
            }
            break;
        case Phase::End:
            PlayToTheResult();
            break;
        }
    }
};

TEST_P(HandCricketInterrupted, ShowsTheSandboxsTableWhenItComesBack)
{
    const Cut cut = GetParam();
    // A cut spends the clock of the wait, ball or toss that it interrupts, and a restart on a loaded machine takes
    // longer: the ball and the wait must outlast it, or the table moves on before it is compared.
    // A cut in the toss or between the innings must also come back before the innings starts.
    const bool isStarting = cut.phase == Phase::Toss || cut.phase == Phase::BetweenInnings;
    const double tossSeconds = cut.phase == Phase::Toss ? 25 : 6;
    const double startSeconds = cut.phase == Phase::BetweenInnings ? 25 : 3;
    SetUpTables({{"botsAfter", 1},
                 {"pace", 0.5},
                 {"batsFirst", "PL2"},
                 {"turnSeconds", 120},
                 {"matchingSeconds", 120},
                 {"tossSeconds", tossSeconds},
                 {"startSeconds", startSeconds}});
    // The player bowls first and takes a wicket with the first ball: the wickets left are the batsman's, not the
    // player's own, when the table comes back in the first innings.
    sandbox.Control("hcPicks", {{"bots", Json::Array({1})}});
    OpenLobby();
    PressTable(cut.phase == Phase::Waiting ? "hc-100" : "hc-10");
    WaitForPanel(HC_ScreenNames::GAMEPLAY_SCREEN);
    PlayUntil(cut.phase);
    if (cut.phase == Phase::Innings) {
        const Json table = Table();
        ASSERT_NE(table["batting"].AsText(), table["mySeat"].AsText());
        ASSERT_EQ(table["scores"][table["batting"].AsText()]["wickets"].AsInt(), 1);
    }
    if (isStarting) {
        ASSERT_EQ(Table()["status"].AsText(), "starting");
    }

    if (cut.restart) {
        Kill();
        Start();
    } else {
        sandbox.Drop("HandCricket");
        Step(1);
    }
    switch (cut.phase) {
    case Phase::Waiting:
        WaitForPanel(HC_ScreenNames::GAMEPLAY_SCREEN);
        WaitFor("HC_MatchingView/backButton");
        EXPECT_TRUE(Shows(Translated("HC_Gameplay_002")));
        EXPECT_EQ(sandbox.Count("HandCricket joinTable"), 1) << "the replay joins nothing";
        break;
    case Phase::End:
        if (cut.restart) {
            WaitForPanel("HomeScreen");
            EXPECT_FALSE(Panels().contains(HC_ScreenNames::GAMEPLAY_SCREEN));
            break;
        }
        // The finished game is not running any more: the table screen says so, and leads to the lobby.
        WaitForPanel(HC_PopupNames::CONFIRMATION_POPUP);
        EXPECT_TRUE(Shows(Translated("Confirmation_041")));
        Press("Common_003");
        WaitForPanel(HC_ScreenNames::LOBBY_SCREEN);
        EXPECT_EQ(sandbox.Count("HandCricket joinTable"), 1);
        break;
    default:
        WaitForPanel(HC_ScreenNames::GAMEPLAY_SCREEN);
        if (isStarting) {
            // The innings has not started yet: the first shows its toss again, the second its countdown.
            ASSERT_EQ(Table()["status"].AsText(), "starting");
            if (cut.phase == Phase::Toss)
                WaitFor("HC_TossEventView", 10);
            else
                WaitUntil([this] { return bool(Shows(Translated("HC_Gameplay_005"))); }, 10);
        }
        WaitUntil([this] { return !PickableRuns().isEmpty(); }, 30 + tossSeconds + startSeconds);
        ExpectTheSandboxsTable();
        PlayToTheResult(true);
        EXPECT_EQ(Table()["status"].AsText(), "finished");
        EXPECT_EQ(sandbox.Count("HandCricket joinTable"), 1);
    }
}

std::vector<Cut> Cuts()
{
    std::vector<Cut> cuts;
    for (const Phase phase : {Phase::Waiting, Phase::Toss, Phase::Innings, Phase::BetweenInnings}) {
        cuts.push_back({phase, true});
        cuts.push_back({phase, false});
    }
    cuts.push_back({Phase::End, true});
    cuts.push_back({Phase::End, false});
    return cuts;
}

std::string NameOf(const testing::TestParamInfo<Cut>& info)
{
    static const char* const phases[] = {"Waiting", "Toss", "Innings", "BetweenInnings", "End"};
    return std::string(phases[int(info.param.phase)]) + (info.param.restart ? "Restarted" : "Cut");
}

INSTANTIATE_TEST_SUITE_P(Cuts, HandCricketInterrupted, testing::ValuesIn(Cuts()), NameOf);

} // namespace
} // namespace ostrel::test
