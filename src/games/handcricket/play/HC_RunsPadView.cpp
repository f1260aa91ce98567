/*
 * Runs the picking of one ball: StartTurn sets the timer and enables the buttons, SetLimits then
 * narrows them to the picks left, and a click or the end of the time turns them off. SetLimits
 * must follow StartTurn, because it needs the running timer and StartTurn would enable the spent
 * buttons again.
 */
#include "games/handcricket/play/HC_RunsPadView.h"

#include "core/logging/MVK_Debug.h"
#include "games/common/board/seat/TurnTimer.h"
#include "games/common/effects/SlowChange.h"
#include "platform/tween/Tween.h"

namespace ostrel::handcricket {

void HC_RunsPadView::OnCreate()
{
    for (int i = 0; i < numberButtons.size(); ++i)
        Listen(numberButtons[i]->Clicked, [this, i] { OnRunsButtonSelected(i); });
    // The buttons stay off until StartTurn finds time to pick, while the updates run from the
    // start and do nothing without a running timer.
    InteractableRunsButtons(false);
    SetUpdating(true);
}

void HC_RunsPadView::OnRunsButtonSelected(int i)
{
    // Turned off before the dispatch, so a second click cannot send another pick for the ball. The
    // timer runs on, so IsTiming stays true after a pick.
    InteractableRunsButtons(false);
    RunsButtonClickEvent.Dispatch(i + 1);
    if (i < numberButtonImages.size())
        numberButtonImages[i]->setProperty("selected", true);
}

void HC_RunsPadView::InteractableRunsButtons(bool on)
{
    for (const Ref<Button>& button : std::as_const(numberButtons))
        button->SetInteractable(on);
    // The mark is cleared only when the buttons come on, so the last pick stays visible while they
    // are off.
    if (on) {
        for (const Ref<QQuickItem>& image : std::as_const(numberButtonImages))
            image->setProperty("selected", false);
    }
}

void HC_RunsPadView::ShowRunsButtonOnLimits(const QString& limit, int i)
{
    if (i < 0 || i >= numberButtons.size() || i >= numberButtonImages.size())
        return;
    const HC_RunsButtonState state = RunsButtonStateOf(limit);
    // A button needs both a pick left and time on the clock. The fade below follows the limit
    // alone, so a button can look available while it is off.
    numberButtons[i]->SetInteractable(state.interactable && timer.IsRunning());
    Tween::Fade(this, numberButtonImages[i], state.alpha, FadeSeconds);
}

void HC_RunsPadView::SetLimits(const QStringList& limits)
{
    if (limits.size() > numberButtons.size())
        MVK_Debug::LogErrorFormat("<HC_GameplayScreenView/SetTurn> {0} limits for {1} buttons", limits.size(),
                                  numberButtons.size());
    // The shorter of the two lists sets the bound, so buttons without a limit keep the state that
    // they had.
    for (int k = 0; k < std::min<qsizetype>(limits.size(), numberButtons.size()); ++k) {
        if (k < runsLimitText.size())
            runsLimitText[k]->SetPlainText(limits[k]);
        ShowRunsButtonOnLimits(limits[k], k);
    }
}

void HC_RunsPadView::StartTurn(double secondsToDeadline)
{
    timer.Start(secondsToDeadline);
    timerImage->SetFillAmount(timer.IsRunning() ? 1 : 0);
    turnTimerText->SetPlainText(timer.Text());
    InteractableRunsButtons(timer.IsRunning());
}

void HC_RunsPadView::UpdateTurnTimer(double elapsed)
{
    if (!timer.IsRunning())
        return;
    const bool isOver = timer.Advance(elapsed);
    turnTimerText->SetPlainText(timer.Text());
    // Each new fill paints the ring and draws the window again: only in the steps of the slow changes.
    if (const qint64 step = games::SlowChangeStep(); std::exchange(shownStep, step) != step || isOver) {
        // The end of the time is drawn even between two slow steps, so the ring does not stop
        // short of empty.
        timerImage->SetFillAmount(timer.Fill());
        // The colour takes the share of time used: with 3 of 12 seconds left the fill is 0.25 and
        // TimerColor gets 0.75.
        timerImage->SetTint(games::TimerColor(1 - timer.Fill()));
    }
    if (isOver)
        InteractableRunsButtons(false);
}

} // namespace ostrel::handcricket
