#include "e2e/jinsor/JinsorPlayer.h"
#include "games/jinsor/protocol/JNS_SocketConstants.h"

#include "games/jinsor/bets/JNS_AllBetsView.h"
#include "games/jinsor/graph/JNS_GraphView.h"
#include "ui/theme/Theme.h"

namespace ostrel::test {
namespace {

using namespace jinsor;

enum class Break { CutConnection, Restart };

struct Resumption {
    Break how;
    bool withBet;
};

/// Mid-flight the connection is cut, or the application killed, and the player comes back to the same flight.
class JinsorResumedFlight : public JinsorPlayer, public testing::WithParamInterface<Resumption> {
protected:
    void Interrupt()
    {
        const int greetings = sandbox.Count("Jinsor connect");
        if (GetParam().how == Break::Restart) {
            Kill();
            Start();
            // Only a stake in the round takes the player back into the game by itself.
            if (!GetParam().withBet) {
                WaitForPanel("HomeScreen");
                Press("Jinsor/gameButton");
            }
        } else {
            sandbox.Disconnect("Jinsor");
            Step(1.5);
            sandbox.Reconnect("Jinsor");
        }
        WaitUntil([&] { return sandbox.Count("Jinsor connect") > greetings; });
        WaitForPanel(JNS_PanelConstants::JNS_ScreenNames::GAMEPLAY_SCREEN);
    }

    /// Frame by frame, the multiplier is the sandbox's, and the scale keeps it below its second-highest label (a step
    /// behind at most, as a new value waits a frame for the step that runs).
    void ExpectTheSandboxsFlight(double seconds)
    {
        // The first update of a restored screen scrolls the scale through every section the flight has passed.
        Step(0.5);
        for (double spent = 0; spent < seconds; spent += 0.05) {
            const Json round = Round();
            ASSERT_EQ(round["phase"].AsText(), "flying");
            auto& graph = Find<JNS_GraphView>("graphView");
            EXPECT_FLOAT_EQ(graph.MultiplierValue, float(round["multiplier"].AsDouble()));
            const JNS_Scale& scale = graph.Scale();
            EXPECT_LE(graph.MultiplierValue, scale.Highest() + JNS_Scale::SCALE_MULTIPLIER_OFFSET);
            if (scale.HasScrolled()) {
                EXPECT_GT(graph.MultiplierValue + 0.11f, scale.Highest());
            }
            Step(0.05);
        }
    }
};

TEST_P(JinsorResumedFlight, ShowsTheSandboxsFlightWithItsBetsAndPlaysOn)
{
    const bool withBet = GetParam().withBet;
    ScriptRounds({1.3});
    OpenGame();
    // One bot is paid before the break and one is still in when it comes.
    ScriptRounds(
        {3},
        Json::Array({Json{{"amount", 70}, {"after", 0.5}, {"cashoutAt", 1.2}}, Json{{"amount", 90}, {"after", 1}}}));
    WaitForNextRound();
    if (withBet)
        Bet(40);
    WaitForMultiplier(1.3);
    Interrupt();

    ExpectTheSandboxsFlight(1);
    auto& bets = Find<JNS_AllBetsView>("allBetsView");
    EXPECT_EQ(bets.GetTotalPlayerCount(), withBet ? 3 : 2);
    EXPECT_EQ(bets.myBetCellView->isVisible(), withBet);
    ASSERT_EQ(bets.Records().size(), 2);
    EXPECT_DOUBLE_EQ(bets.Records()[0]->cashoutAmount, 84);
    EXPECT_DOUBLE_EQ(bets.Records()[1]->cashoutAmount, 0);
    EXPECT_TRUE(Shows(Rupees(84)));
    EXPECT_NE(IsShown("closeButton"), withBet);
    EXPECT_FALSE(IsShown("betButton"));

    if (withBet) {
        // The restored cash-out pays the stake at the multiplier that the screen shows.
        WaitFor("cashoutButton");
        EXPECT_THAT(Text("cashoutButton").toStdString(),
                    testing::HasSubstr(Rupees(40 * ShownMultiplier()).toStdString()));
        Press("cashoutButton");
        WaitUntil([&] { return Shows(Translated("JNS_Gameplay_016")); });
        const double paid = sandbox.Sent("Jinsor cashoutRes").last().body["amount"].AsDouble();
        EXPECT_GT(paid, 40);
        EXPECT_TRUE(Shows(Rupees(paid)));
        EXPECT_EQ(bets.myBetCellView->highlightImage->property("tone").value<QColor>(),
                  JNS_AllBetsCellView::CashedOutTone);
    } else {
        EXPECT_TRUE(Shows(Translated("JNS_Gameplay_015")));
        EXPECT_FALSE(IsShown("cashoutButton"));
    }

    // The crash of that flight, and a bet in the next round.
    WaitForPhase("crashed");
    Step(0.5);
    EXPECT_TRUE(IsShown("closeButton"));
    EXPECT_TRUE(IsShown("betButton"));
    EXPECT_EQ(Find<JNS_AllBetsView>("allBetsView").Records()[1]->cashoutAmount, 0);
    const int placed = sandbox.Count("Jinsor bet");
    WaitForNextRound();
    Bet(20);
    WaitUntil([&] { return Shows(Translated("JNS_Gameplay_013")); });
    EXPECT_EQ(sandbox.Count("Jinsor bet"), placed + 1);
}

INSTANTIATE_TEST_SUITE_P(, JinsorResumedFlight,
                         testing::Values(Resumption{Break::CutConnection, true},
                                         Resumption{Break::CutConnection, false}, Resumption{Break::Restart, true},
                                         Resumption{Break::Restart, false}),
                         [](const auto& info) {
                             return std::string(info.param.how == Break::Restart ? "Restart" : "CutConnection")
                                 + (info.param.withBet ? "WithABet" : "WithoutABet");
                         });

} // namespace
} // namespace ostrel::test
