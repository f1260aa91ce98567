#include "e2e/jinsor/JinsorPlayer.h"
#include "games/jinsor/protocol/JNS_SocketConstants.h"

#include "games/jinsor/bets/JNS_AllBetsView.h"
#include "games/jinsor/footer/JNS_FooterView.h"
#include "games/jinsor/graph/JNS_GraphView.h"
#include "games/jinsor/model/JNS_GameSignals.h"
#include "ui/theme/Theme.h"

namespace ostrel::test {
namespace {

using namespace jinsor;
using JinsorBets = JinsorPlayer;

/// Twelve bots, each cashing out a little later than the one before, and one that never does.
Json BotsOfARound()
{
    Json bots = Json::Array();
    for (int bot = 0; bot < 11; ++bot)
        bots.Append(Json{{"amount", 10 * (bot + 1)}, {"after", 0.1 * bot}, {"cashoutAt", 1.2 + 0.05 * bot}});
    bots.Append(Json{{"amount", 500}, {"after", 1}});
    return bots;
}

TEST_F(JinsorBets, EveryFrameOfAFlightShowsTheSandboxsRound)
{
    ScriptRounds({1.3});
    OpenGame();
    ScriptRounds({1.9}, BotsOfARound());
    WaitForNextRound();
    Bet(40);
    auto& graph = Find<JNS_GraphView>("graphView");
    auto& bets = Find<JNS_AllBetsView>("allBetsView");
    WaitForPhase("flying");
    for (Json round = Round(); round["phase"].AsText() == "flying"; round = Round()) {
        EXPECT_FLOAT_EQ(graph.MultiplierValue, float(round["multiplier"].AsDouble()));
        // The scale keeps the multiplier below its second-highest label.
        EXPECT_LE(graph.MultiplierValue, graph.Scale().Highest());
        // From the first rise on, the panel offers the stake at the sandbox's multiplier, and no bet.
        EXPECT_FALSE(IsShown("betButton"));
        if (graph.MultiplierValue > 1) {
            EXPECT_TRUE(IsShown("cashoutButton"));
            EXPECT_TRUE(IsEnabled("cashoutButton"));
            EXPECT_THAT(Text("cashoutButton").toStdString(),
                        testing::HasSubstr(Rupees(40 * float(round["multiplier"].AsDouble())).toStdString()));
        }
        const QList<Json> sandboxBets = round["bets"].Items();
        ASSERT_EQ(bets.GetTotalPlayerCount(), sandboxBets.size());
        for (const Json& bet : sandboxBets) {
            if (bet["isMine"].AsBool())
                continue;
            const auto record = std::ranges::find_if(
                bets.Records(), [&](const auto& shown) { return shown->userId == bet["userId"].AsText(); });
            ASSERT_NE(record, bets.Records().end());
            EXPECT_DOUBLE_EQ((*record)->cashoutAmount, bet["cashoutAmount"].AsDouble());
        }
        Step(0.05);
    }
    Step();
    // Rows that were out of sight keep their cash-outs, and a row that comes into sight shows the crash.
    Scroll("allBetsView/listScroller", 20);
    Step(0.5);
    QStringList tones;
    for (ListCell* cell : bets.ListScroller->ActiveCells()) {
        const auto* row = dynamic_cast<JNS_AllBetsCellView*>(cell);
        const bool won = row->Record()->cashoutAmount > 0;
        EXPECT_EQ(row->highlightImage->property("tone").value<QColor>(),
                  won ? JNS_AllBetsCellView::CashedOutTone : JNS_AllBetsCellView::CrashedTone);
        EXPECT_TRUE(row->highlightImage->isVisible());
        // A recycled row's badge fits its own multiplier.
        if (won) {
            EXPECT_DOUBLE_EQ(row->multiplierBadge->width(), row->multiplierText->PreferredWidth() + 25);
        }
    }
    EXPECT_TRUE(Shows(Rupees(500)));
    Screenshot(JNS_PanelConstants::JNS_ScreenNames::GAMEPLAY_SCREEN + "-allBets");
}

TEST_F(JinsorBets, TheNextRoundEmptiesTheListAndShowsItsBetsOnTheSameRows)
{
    ScriptRounds({1.3});
    OpenGame();
    auto& bets = Find<JNS_AllBetsView>("allBetsView");
    const auto rows = [&] {
        const auto found = bets.ListScroller->findChildren<JNS_AllBetsCellView*>();
        return QSet<JNS_AllBetsCellView*>(found.begin(), found.end());
    };
    ScriptRounds({1.4}, BotsOfARound());
    WaitForNextRound();
    Bet(40);
    WaitForPhase("crashed");
    Step();
    const auto built = rows();
    ASSERT_FALSE(built.isEmpty());
    const QList<QPointer<JNS_AllBetsCellView>> kept(built.begin(), built.end());

    // Heard after the round screen has handled it.
    Owner watcher;
    int started = 0;
    watcher.Listen(Get<JNS_GameSignals>().RoundStarted, [&](const MVK_SocketVo&) {
        ++started;
        EXPECT_TRUE(bets.Records().isEmpty());
        EXPECT_TRUE(bets.ListScroller->ActiveCells().isEmpty());
        EXPECT_FALSE(bets.myBetCellView->isVisible());
        EXPECT_EQ(bets.GetTotalPlayerCount(), 0);
    });
    ScriptRounds({1.4}, BotsOfARound());
    WaitForNextRound();
    // With a bet again, so that the list has the same room as before.
    Bet(40);
    // Before the first cash-out, a reused row shows nothing of the last round's outcome.
    WaitForPhase("flying");
    int checked = 0;
    for (Json round = Round(); round["phase"].AsText() == "flying" && round["multiplier"].AsDouble() < 1.2;
         round = Round()) {
        for (ListCell* cell : bets.ListScroller->ActiveCells()) {
            const auto* row = dynamic_cast<JNS_AllBetsCellView*>(cell);
            EXPECT_FALSE(row->highlightImage->isVisible()) << row->Record()->userId.toStdString();
            EXPECT_FALSE(row->multiplierBadge->isVisible());
            EXPECT_EQ(row->cashoutAmountText->Text(), "-");
            ++checked;
        }
        Step(0.05);
    }
    EXPECT_GT(checked, 0);
    WaitForPhase("crashed");
    EXPECT_EQ(started, 1);
    Step();
    EXPECT_EQ(bets.GetTotalPlayerCount(), 13);
    EXPECT_FALSE(bets.ListScroller->ActiveCells().isEmpty());
    EXPECT_EQ(rows(), built) << "a round builds no rows of its own";
    EXPECT_TRUE(std::ranges::all_of(kept, [](const auto& row) { return !row.isNull(); }));
    // Taken again, a row shows its new bet and none of the old one's colours.
    for (ListCell* cell : bets.ListScroller->ActiveCells()) {
        const auto* row = dynamic_cast<JNS_AllBetsCellView*>(cell);
        EXPECT_EQ(row->highlightImage->property("tone").value<QColor>(),
                  row->Record()->cashoutAmount > 0 ? JNS_AllBetsCellView::CashedOutTone
                                                   : JNS_AllBetsCellView::CrashedTone);
    }
}

TEST_F(JinsorBets, TheScaleKeepsUpWithAFastClimb)
{
    ScriptRounds({1.3});
    OpenGame();
    ScriptRounds({9});
    WaitForNextRound();
    WaitForPhase("flying");
    auto& graph = Find<JNS_GraphView>("graphView");
    // Ten updates a second; at 9x the multiplier passes about nine labels a second.
    for (Json round = Round(); round["phase"].AsText() == "flying"; round = Round()) {
        // A step behind at most, as a new value waits for the step that runs; sums of tenths fall a little short.
        EXPECT_LE(graph.MultiplierValue, graph.Scale().Highest() + JNS_Scale::SCALE_MULTIPLIER_OFFSET + 0.001f)
            << "at " << round["multiplier"].AsDouble();
        Step(0.05);
    }
}

} // namespace
} // namespace ostrel::test
