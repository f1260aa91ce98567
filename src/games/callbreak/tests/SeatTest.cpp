/*
 * Drives one seat view, built from its template, through its hand layout, turn timer and texts.
 * The fixture shares the services, builds the seat and collects its two signals, countdown cues
 * and timer run-outs, for the timer test to read back. The clock is manual, so time passes only by
 * Step, or for the timer by AdvanceTimer.
 */
#include "core/build/tests/RunningBuild.h"
#include "core/model/MVK_AppModel.h"
#include "games/callbreak/seats/TKO_PlayerSeatView.h"
#include "platform/injection/Injector.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Transform.h"
#include "support/SilentServices.h"

#include <gmock/gmock.h>

namespace ostrel::callbreak {
namespace {

using testing::DoubleNear;

struct CallbreakSeat : test::RunningBuild, Owner {
    CallbreakSeat()
    {
        // The services are shared before the seat is made, so they are in the injector by the time
        // it is built.
        stage.GetInjector()->Share<MVK_IAppModel>(appModel);
        stage.GetInjector()->Share<MVK_IAudioService>(audio);
        seat = stage.Instantiate<TKO_PlayerSeatView>("TKO_PlayerSeat", stage.Canvas());
        clock.Step();
        Listen(seat->CountdownCue, [this](int second) { cues.append(second); });
        Listen(seat->TimerRanOut, [this] { ++ranOut; });
    }
    // Runs before the members go, so the injector lets go of the model and the audio while both
    // still exist.
    ~CallbreakSeat() override { stage.GetInjector()->Clear(); }

    // Reads CardCells, the slots in use, and not cardCells, which holds all 13.
    QList<double> Angles() const
    {
        QList<double> angles;
        for (const auto& cell : seat->CardCells)
            angles.append(Transform::Rotation(cell));
        return angles;
    }

    // Declared first and so destroyed last: the clock, the model and the audio outlive the stage
    // and the seat on it.
    Clock clock{Clock::Mode::Manual};
    MVK_AppModel appModel;
    test::SilentAudio audio;
    Stage stage;
    TKO_PlayerSeatView* seat = nullptr;
    QList<int> cues;
    int ranOut = 0;
};

TEST_F(CallbreakSeat, FansTheOwnHandAndTakesSurplusSlotsFromTheEnds)
{
    seat->SetCells(13, true);
    ASSERT_EQ(seat->CardCells.size(), 13);
    EXPECT_THAT(Angles().first(), DoubleNear(46.15, 0.01));
    EXPECT_THAT(Angles().last(), DoubleNear(-46.15, 0.01));

    // Three slots are surplus: one goes from the front and two from the back, which leaves slots 1
    // to 10.
    seat->SetCells(10, true);
    ASSERT_EQ(seat->CardCells.size(), 10);
    EXPECT_EQ(seat->CardCells.first().Get(), seat->cardCells[1].Get());
    EXPECT_FALSE(seat->cardCells[0]->isVisible());

    seat->IsLandscapeOn = true;
    seat->HandCard_EachCardSpreadDistance = 40;
    seat->SetCells(13, true);
    // Thirteen cards 40 apart span 12 * 40 = 480, from -220 to 260.
    EXPECT_EQ(Transform::LocalPosition(seat->CardCells.first()).x(), -220);
    EXPECT_EQ(Transform::LocalPosition(seat->CardCells.last()).x(), 260);
}

TEST_F(CallbreakSeat, RunsTheOwnTurnASecondShortAndCuesTheCountdownOnce)
{
    // The own turn ends a second before the deadline, so 20 seconds away leaves 19 on the ring.
    seat->StartTurn(clock.UtcNow().addSecs(20).toString(Qt::ISODateWithMs), true);
    EXPECT_EQ(audio.vibrations, 1);
    EXPECT_THAT(seat->TurnTimeLeft(), DoubleNear(19, 0.05));
    // Leaves 5.1 seconds, just before the countdown may begin.
    seat->AdvanceTimer(13.9);
    EXPECT_TRUE(cues.isEmpty());
    // With no game status yet the cue is not spent, and comes at a later second.
    bool status = false;
    seat->MayCountDown = [&status] { return status; };
    // The two steps leave 4.8 and then 4.3 seconds, both late enough for a cue but held back by
    // MayCountDown.
    seat->AdvanceTimer(0.3);
    seat->AdvanceTimer(0.5);
    EXPECT_TRUE(cues.isEmpty());
    status = true;
    // At 4.2 seconds the cue comes as 4. The step to 3.2 must not add a second one.
    seat->AdvanceTimer(0.1);
    seat->AdvanceTimer(1);
    EXPECT_EQ(cues, QList<int>{4});

    // Time away that empties the ring ends the turn at once.
    seat->AdvanceTimer(30);
    EXPECT_EQ(ranOut, 1);
    EXPECT_EQ(seat->TurnTimeLeft(), 0);
    EXPECT_EQ(cues.size(), 1);

    // Another's turn has no sound, and a deadline that has passed no timer.
    seat->StartTurn(clock.UtcNow().addSecs(3).toString(Qt::ISODateWithMs), false);
    seat->AdvanceTimer(2.9);
    EXPECT_TRUE(cues.size() == 1);
    // Replaces a timer with 0.1 seconds left, so the step after it does not count another run-out.
    seat->StartTurn(clock.UtcNow().addSecs(-3).toString(Qt::ISODateWithMs), false);
    seat->AdvanceTimer(1);
    EXPECT_EQ(ranOut, 1);
}

TEST_F(CallbreakSeat, ANewTurnsRingStartsFullInItsFirstColour)
{
    const auto deadline = [this](int seconds) { return clock.UtcNow().addSecs(seconds).toString(Qt::ISODateWithMs); };
    seat->StartTurn(deadline(10), false);
    clock.Step(9);
    // Without a changed colour first, the check after the next start would pass even if nothing
    // were reset.
    ASSERT_NE(seat->turnTimeFillerImage->Tint(), seat->gameplayAssets->ColorAt(0)) << "the ring changed colour";
    // The next turn starts within the same step of the slow changes.
    seat->StartTurn(deadline(10), false);
    EXPECT_EQ(seat->turnTimeFillerImage->Tint(), seat->gameplayAssets->ColorAt(0));
    EXPECT_EQ(seat->turnTimeFillerImage->FillAmount(), 1);
}

TEST_F(CallbreakSeat, ShowsTricksAgainstTheBidAndEscapedPoints)
{
    seat->ReserveSeat("PL2", {.name = "Asha"});
    EXPECT_EQ(seat->PlayerId(), "PL2");
    EXPECT_EQ(seat->nameText->PlainText(), "Asha");
    seat->SetHand(3, 5);
    EXPECT_EQ(seat->handText->PlainText(), "3/5");
    seat->SetPoints("<b>7.2");
    EXPECT_TRUE(seat->pointTextHolder->isVisible());
    // The plain text still has the tag in it, so the points were escaped and not read as markup.
    EXPECT_EQ(seat->pointText->PlainText(), "PTS: <b>7.2");

    seat->ResetSeat();
    EXPECT_TRUE(seat->PlayerId().isEmpty());
    EXPECT_FALSE(seat->seatReservedPanel->isVisible());
}

} // namespace
} // namespace ostrel::callbreak
