/*
 * Runs a play-again button off one tween: the tween drains the filler, the filler's level gives
 * the seconds shown, and completion leads to OnTimeUp, as does a press on the enabled button while
 * no tween is active.
 */
#include "games/common/results/PlayAgainCountdown.h"

namespace ostrel::games {

void PlayAgainCountdown::OnCreate()
{
    Listen(playAgainButton->Clicked, [this] {
        if (playAgainTween.IsActive())
            playAgainTween.Kill(true);
        else if (playAgainButton->IsInteractable())
            OnTimeUp();
    });
}

void PlayAgainCountdown::Begin(double seconds, bool pressesItself)
{
    playAgainTween.Kill();
    setVisible(seconds > 0);
    secondsText->SetText({});
    waitingIcon->setVisible(!pressesItself);
    if (seconds <= 0 || !pressesItself)
        return;
    // The fill at the start stands for the whole time: from 0.8 with 10 seconds, a fill of 0.4
    // shows 5.
    const double fullFill = playAgainFiller->property("fillAmount").toDouble();
    ShowSecondsLeft(seconds);
    playAgainTween = Tween::Fill(this, playAgainFiller, 0, seconds)
                         .SetEase(Ease::Linear)
                         .OnUpdate([this, seconds, fullFill] {
                             const double fill = playAgainFiller->property("fillAmount").toDouble();
                             ShowSecondsLeft(fullFill > 0 ? seconds * fill / fullFill : 0);
                         })
                         .OnComplete([this] { OnTimeUp(); });
}

void PlayAgainCountdown::ShowSecondsLeft(double seconds)
{
    // Rounds up, so 4.2 shows as 5 and 0 appears only once no time is left.
    secondsText->SetText(QString::number(std::ceil(std::max(0.0, seconds))));
}

void PlayAgainCountdown::OnTimeUp()
{
    // Turned off before the dispatch, so listeners already find the button spent.
    playAgainButton->SetInteractable(false);
    PlayAgainEventClick.Dispatch();
}

} // namespace ostrel::games
