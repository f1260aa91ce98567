/*
 * Drives a seat's card: the player's details, the turn timer and the dice. `SetTimer` starts a
 * countdown and turns on frame updates, which advance it, pass on its warning and redraw it until
 * it runs out. A roll tumbles the large die first and joins the list of rolled dice only after a
 * pause; `ShowDice` sets that list at once. Changes to the list end in `ShowOccuredDice`, which
 * trims it and fills the small dice.
 */
#include "games/common/board/seat/PlayerSeat.h"

#include "core/logging/MVK_Debug.h"
#include "games/common/effects/SlowChange.h"
#include "platform/routines/Clock.h"
#include "platform/tween/Tween.h"

namespace ostrel::games {
namespace {

constexpr double TumbleSeconds = 0.64;
constexpr double PunchSeconds = 0.75;
constexpr double ReadSeconds = 0.5;
constexpr double DisappearSeconds = 0.4;
/// The ring is painted anew for each step, so it takes no more than the eye can tell.
constexpr double RingSteps = 240;

} // namespace

void SeatCard::SetColor(const QColor& newColor)
{
    color = newColor;
    Q_EMIT colorChanged();
}

void PlayerSeat::OnCreate()
{
    ListenToClick(card->profileButton->Clicked, ProfileClick);
    ShowTimer();
}

void PlayerSeat::SetUsername(const QString& name)
{
    card->usernameText->SetPlainText(name);
}

void PlayerSeat::SetUserProfilePic(const QUrl& picture)
{
    card->userProfilePic->SetSource(picture);
}

void PlayerSeat::SetSeatColor(PawnColor color)
{
    card->SetColor(SeatColorOf(color));
}

void PlayerSeat::SetLives(int count)
{
    // A count of 0 hides all the lives, and one above the number of items shows them all.
    for (int index = 0; index < card->lives.size(); ++index)
        card->lives[index]->setVisible(index < count);
}

void PlayerSeat::ShallEnableScore(bool enable)
{
    scoreBlock->setVisible(enable);
}

void PlayerSeat::PlayPlayerLeftAnimation(bool on)
{
    card->playerLeft->setVisible(on);
}

void PlayerSeat::SetTimer(double seconds)
{
    timer = TurnTimer(seconds);
    // Without a new reading, the first frame would also take off the time since the last timer was
    // read.
    timerReadAt = Clock::Get().RealTime();
    SetUpdating(timer.IsRunning());
    ShowTimer();
}

void PlayerSeat::EndTimer()
{
    // Must be asked before the timer is reset, since a timer of 0 seconds never counts as timed
    // out.
    if (timer.IsTimeOut()) {
        card->diceDisappear->setVisible(true);
        Schedule(DisappearSeconds, [this] { card->diceDisappear->setVisible(false); });
    }
    SetTimer(0);
}

void PlayerSeat::OnUpdate(double /*deltaTime*/)
{
    // The server's deadline does not wait for a paused application, as frame time does.
    const double now = Clock::Get().RealTime();
    if (timer.Advance(now - std::exchange(timerReadAt, now)))
        TimerChanged.Dispatch();
    // Read after the dispatch, because a listener may have set or ended the timer.
    SetUpdating(timer.IsRunning());
    // Redraws when the slow step changes, and once more as the time runs out, so that the end is
    // shown even within a step.
    if (const qint64 step = SlowChangeStep(); std::exchange(shownStep, step) != step || !timer.IsRunning())
        ShowTimer();
}

void PlayerSeat::ShowTimer()
{
    // Rounds up to the next of the 240 steps: a share of 0.501 is 120.24 steps and shows as
    // 121/240.
    const double elapsed = std::ceil(timer.ElapsedShare() * RingSteps) / RingSteps;
    card->timerImage->SetFillAmount(elapsed);
    card->timerImage->SetTint(changeTimer ? TimerColor(elapsed) : Theme::Highlight);
    card->timerText->SetColor(timer.IsQuick() ? Theme::Danger : Theme::Text);
    if (const QString text = Format("{0:F0}s", timer.Remaining()); text != card->timerText->Text())
        card->timerText->SetText(text);
}

void PlayerSeat::SetDiceShown(bool shown)
{
    card->dice->setVisible(shown);
}

Routine PlayerSeat::DiceAnimation(int value, double speed)
{
    MVK_Debug::LogFormat("<PlayerSeat/DiceAnimation> diceValue: {0}, speed: {1}", value, speed);
    if (!Die::IsFace(value)) {
        MVK_Debug::LogErrorFormat("<PlayerSeat/DiceAnimation> A die has no face {0}", value);
        co_return;
    }
    Die* die = card->dice;
    // Tweens left from an earlier roll would go on changing this die's scale and tumble.
    Tween::KillAll(die, true);
    die->SetValue(value);
    die->SetTumble(1);
    Tween::PunchScale(this, die, 1, PunchSeconds / speed, 1);
    Tween::Property(this, die, "tumble", 0, TumbleSeconds / speed);
    co_await Seconds(TumbleSeconds / speed);

    MVK_Debug::LogFormat("<PlayerSeat/ShowOccuredDice> speed: {0}", speed);
    // At speed 1 the value is added 1.14 seconds after the roll began, at speed 2 after 0.57.
    // Until then `OccuredDiceValue` does not hold it.
    co_await Seconds(ReadSeconds / speed);
    rolled.append(value);
    ShowOccuredDice();
}

void PlayerSeat::ShowDice(const QList<int>& values)
{
    rolled = values;
    rolled.removeIf(std::not_fn(&Die::IsFace));
    card->dice->SetValue(rolled.isEmpty() ? 0 : rolled.last());
    ShowOccuredDice();
}

void PlayerSeat::RemoveOccuredDiceValue(int value)
{
    // Takes away one die of a pair and leaves the other.
    rolled.removeOne(value);
    ShowOccuredDice();
}

void PlayerSeat::ShowOccuredDice()
{
    const auto& places = card->occuredDice;
    // Drops the oldest dice when there are more than places, also for readers of
    // `OccuredDiceValue`. Places past the end get the value 0, no face, and are hidden.
    rolled = rolled.last(std::min(rolled.size(), places.size()));
    for (int index = 0; index < places.size(); ++index) {
        places[index]->SetValue(rolled.value(index));
        places[index]->setVisible(index < rolled.size());
    }
}

} // namespace ostrel::games
