/*
 * Checks the strip of past crashes, first with the sandbox's answer and then with lists built
 * here. The first test compares cells with the history request's body, unfolds and folds the
 * strip, and opens a round's details. The second sends made-up rounds through the mediator's
 * Shown() into OnSetData() of the same view, so the cases run in order on cells that the case
 * before has filled.
 */
#include "e2e/jinsor/JinsorPlayer.h"
#include "games/jinsor/protocol/JNS_SocketConstants.h"

#include "games/jinsor/history/JNS_RoundHistoryMediator.h"
#include "games/jinsor/history/JNS_RoundHistoryView.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"

namespace ostrel::test {
namespace {

using namespace jinsor;
using JinsorHistory = JinsorPlayer;

/// Rounds newest first, of varied crashes; the newest still runs when `running`.
QList<JNS_RoundHistoryCellVo> Rounds(int count, bool running, const QString& crash = {})
{
    QList<JNS_RoundHistoryCellVo> rounds;
    for (int index = 0; index < count; ++index) {
        JNS_RoundHistoryCellVo round;
        // Numbers fall from 500, which makes index 0 the newest round.
        round.roundNo = QString::number(500 - index);
        // Without a fixed crash the values go 1.00, 4.70, 3.40 and so on. As 37 and 50 share no
        // factor, the first 50 all differ and lie from 1.00 to 5.90, so a list has one smallest
        // and one largest.
        round.crashValue = !crash.isEmpty() ? crash : QString::number(1 + (index * 37 % 50) / 10.0, 'f', 2);
        rounds.append(round);
    }
    // An empty crash marks the running round; the newest crash to show is then index 1, 4.70.
    if (running && count > 0)
        rounds[0].crashValue.clear();
    return rounds;
}

TEST_F(JinsorHistory, ShowsTheLast25CrashesAndARoundsSeeds)
{
    OpenGame();
    auto& strip = Find<JNS_RoundHistoryView>("roundHistoryView");
    // Index 24 is the 25th cell, so the strip is full once it shows.
    WaitUntil([&] { return strip.CellViews()[24]->isVisible(); });
    EXPECT_EQ(strip.HistoryHeight(), 520);
    const QList<Json> rounds = sandbox.Sent("GET /jinsor/history/round").last().body["history"].Items();
    // The running round has no crash yet, so it is left out.
    const Json& round = rounds[1];
    EXPECT_EQ(strip.CellViews()[0]->crashValueText->Text(),
              ToText(round["crashValue"].AsText().toDouble(), "N2") + "x");

    Press("moreButton");
    // Time for the strip to finish unfolding before its place and size are measured.
    Step(0.5);
    Screenshot("JNS_RoundHistory-expanded");
    EXPECT_EQ(Transform::LocalPosition(strip.backgroundRect).y(), -120);
    EXPECT_EQ(strip.backgroundRect->size(), QSizeF(1030, 520));
    Press("lessButton");
    Step(0.5);
    EXPECT_TRUE(IsShown("moreButton"));
    EXPECT_EQ(Transform::LocalPosition(strip.backgroundRect).y(), 0);
    EXPECT_EQ(strip.backgroundRect->size(), QSizeF(800, 100));

    Press(strip.CellViews()[0]->infoButton);
    WaitForPanel(JNS_PanelConstants::JNS_PopupNames::ROUND_HISTORY_INFO_POPUP);
    EXPECT_TRUE(Shows(round["serverSeed"].AsText()));
    EXPECT_TRUE(Shows(Translated("JNS_Gameplay_019") + round["roundNo"].AsText()));
    EXPECT_TRUE(Shows(round["players"].Items()[0]["playerSeed"].AsText()));
    Screenshot(JNS_PanelConstants::JNS_PopupNames::ROUND_HISTORY_INFO_POPUP);
    Press("closeButton");
    WaitUntilGone(JNS_PanelConstants::JNS_PopupNames::ROUND_HISTORY_INFO_POPUP);
}

TEST_F(JinsorHistory, FillsTheStripFromOddAnswersAndColoursItsCellsBySize)
{
    OpenGame();
    auto& strip = Find<JNS_RoundHistoryView>("roundHistoryView");
    // Waits for the sandbox's own answer, which could otherwise arrive during the cases and
    // replace their data.
    WaitUntil([&] { return strip.CellViews()[24]->isVisible(); });
    const QColor start = strip.colorGradient.first().value<QColor>();
    const QColor end = strip.colorGradient.last().value<QColor>();

    // Shown() takes one round off a filled list: the running one, or else the oldest. So 26 give
    // 25, 13 give 12 and 6 give 5, while 31 leave 30, of which 25 fit. The height is 20 plus 100
    // for each row of five begun: 12 cells make three rows, 320.
    const struct {
        const char* answer;
        QList<JNS_RoundHistoryCellVo> rounds;
        int shown;
        double height;
        QString newest;
    } cases[] = {
        {"empty", {}, 0, 20, {}},
        {"running first", Rounds(26, true), 25, 520, "4.70x"},
        {"crashed first, the oldest goes", Rounds(26, false), 25, 520, "1.00x"},
        {"13 with a running round", Rounds(13, true), 12, 320, "4.70x"},
        {"all equal", Rounds(6, false, "2.5"), 5, 120, "2.50x"},
        {"over 25", Rounds(31, false), 25, 520, "1.00x"},
    };
    for (const auto& [answer, rounds, shown, height, newest] : cases) {
        SCOPED_TRACE(answer);
        strip.OnSetData(JNS_RoundHistoryMediator::Shown(rounds));
        EXPECT_EQ(strip.HistoryHeight(), height);
        const auto& cells = strip.CellViews();
        // Counts over all cells, as those left from a longer case must be hidden again: going from
        // 25 to 12 hides 13.
        EXPECT_EQ(std::ranges::count_if(cells, [](const auto& cell) { return cell->isVisible(); }), shown);
        // An empty strip has no cell to read, and shown - 1 would be an index of -1.
        if (shown == 0)
            continue;
        EXPECT_TRUE(cells[shown - 1]->isVisible());
        EXPECT_EQ(cells[0]->crashValueText->Text(), newest);
        // The smallest crash takes the gradient's start colour and the largest its end; equal ones all the start.
        const auto crashOf = [&](qsizetype index) {
            // Drops the closing "x", so "4.70x" reads as 4.7.
            return cells[index]->crashValueText->Text().chopped(1).toDouble();
        };
        const auto colourOf = [&](qsizetype index) { return cells[index]->crashValueText->property("color"); };
        qsizetype smallest = 0;
        qsizetype largest = 0;
        for (qsizetype index = 1; index < shown; ++index) {
            // The strict comparisons keep the first of equal crashes, so with equal ones both
            // indices stay 0.
            smallest = crashOf(index) < crashOf(smallest) ? index : smallest;
            largest = crashOf(index) > crashOf(largest) ? index : largest;
        }
        EXPECT_EQ(colourOf(smallest).value<QColor>(), start);
        EXPECT_EQ(colourOf(largest).value<QColor>(), crashOf(largest) > crashOf(smallest) ? end : start);
    }
    // Comes from the case of 31 rounds: 30 after Shown(), 5 more than the strip holds.
    EXPECT_TRUE(
        std::ranges::any_of(Log(), [](const QString& line) { return line.contains("30 rounds, the oldest 5"); }));
}

} // namespace
} // namespace ostrel::test
