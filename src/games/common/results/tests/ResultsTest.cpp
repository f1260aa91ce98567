/*
 * Checks the pieces behind a round's result: rows copied from a template, the claim that lets an
 * outcome play once, and the countdown to the next round. The row test builds a real popup on a
 * stage, while the other two drive plain objects directly, passing the countdown its time as
 * numbers.
 */
#include "games/common/results/NextRoundCountdown.h"
#include "games/common/results/ResultPopupView.h"
#include "games/common/results/RoundOutcome.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"

#include <gmock/gmock.h>

namespace ostrel::games {
namespace {

TEST(ResultPopup, MakesOneRowForEachPlayerPastThoseLaidOut)
{
    Clock clock{Clock::Mode::Manual};
    Stage stage;
    stage.GetTemplates().Add("Result", R"(
        import QtQuick
        import Ostrel.Games
        ResultPopupView {
            resultCells: [first, second]
            resultCellTemplate: Component { ResultCellFrame { width: 1000 } }
            width: 1000; height: 600
            Column { objectName: "rows"; width: 1000; ResultCellFrame { id: first; width: 1000 } ResultCellFrame { id: second; width: 1000 } }
        })");
    auto* popup = stage.Instantiate<ResultPopupView>(QStringLiteral("Result"), stage.Canvas());
    auto* rows = popup->findChild<QQuickItem*>("rows");

    // Asks for the last row first: index 3 with two rows laid out must make rows 2 and 3 in one
    // call, which the four children below confirm.
    QQuickItem* fourth = popup->GetResultCell(3);
    ASSERT_NE(fourth, nullptr);
    // A second call for the same index must return the same item, not another copy.
    EXPECT_EQ(popup->GetResultCell(3), fourth);
    EXPECT_EQ(rows->childItems().size(), 4);
    EXPECT_EQ(rows->childItems()[0], popup->GetResultCell(0));
    EXPECT_EQ(rows->childItems()[3], fourth);
    EXPECT_EQ(popup->GetResultCell(-1), nullptr);

    // Row 2 came from the template, so this also shows that a copy casts to ResultCell and reacts
    // to its winner flag.
    auto* cell = popup->GetResultCellAs<ResultCell>(2);
    ASSERT_NE(cell, nullptr);
    cell->SetWinner(true);
    EXPECT_TRUE(cell->property("winningObject").value<QQuickItem*>()->isVisible());
    // Saves a picture of the rows for a look by eye only when the variable names a folder; an
    // ordinary run opens no window here.
    if (qEnvironmentVariableIsSet("OSTREL_LOOK")) {
        stage.Window().show();
        stage.Window().grabWindow().save(qEnvironmentVariable("OSTREL_LOOK") + "/result-rows.png");
    }
    popup->HideResultCells();
    EXPECT_FALSE(fourth->isVisible());
    EXPECT_FALSE(popup->GetResultCell(0)->isVisible());
}

TEST(RoundOutcome, IsClaimedOnceARound)
{
    RoundOutcome outcome;
    EXPECT_TRUE(outcome.Claim("7"));
    EXPECT_FALSE(outcome.Claim("7"));
    EXPECT_TRUE(outcome.Claim("8"));
    // Round 8 was refused a second claim only as long as it was remembered; after Forget the same
    // id counts as new.
    outcome.Forget();
    EXPECT_TRUE(outcome.Claim("8"));
}

TEST(NextRoundCountdown, ClosesLeavingInItsLastSecondsUnlessTheEndIsNear)
{
    struct Case {
        double start;
        double step;
        bool leaveClosed;
        bool ended;
    };
    // 0.5 left rounds to none, so a step to it closes nothing.
    for (const Case& c : {Case{5, 3.1, true, false}, Case{5, 4.6, false, false}, Case{5, 4.5, false, false},
                          Case{5, 2.5, false, false}, Case{5, 6, false, true}}) {
        NextRoundCountdown countdown;
        ASSERT_TRUE(countdown.Start(c.start));
        // From 5, a step of 3.1 leaves 1.9 and closes leaving; 2.5 left is too early for that and
        // 0.4 too late. A step of 6 overshoots and reports the end alone.
        const NextRoundCountdown::Step step = countdown.Advance(c.step);
        EXPECT_EQ(step.leaveClosed, c.leaveClosed) << c.step;
        EXPECT_EQ(step.ended, c.ended) << c.step;
    }

    NextRoundCountdown countdown;
    countdown.Start(3.5);
    EXPECT_EQ(countdown.ShownSeconds(), 4);
    // 1.9 left closes leaving; the next step, to 1.8, must not report it again.
    EXPECT_TRUE(countdown.Advance(1.6).leaveClosed);
    EXPECT_FALSE(countdown.Advance(0.1).leaveClosed);
    // The end is reported once too: a step taken after it reports nothing.
    EXPECT_TRUE(countdown.Advance(5).ended);
    EXPECT_FALSE(countdown.Advance(1).ended);
    // A deadline already past starts nothing: the popup of a stale result closes.
    EXPECT_FALSE(countdown.Start(-0.5));
    EXPECT_FALSE(countdown.IsRunning());
}

} // namespace
} // namespace ostrel::games
