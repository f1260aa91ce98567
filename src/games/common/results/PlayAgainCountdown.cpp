#include "games/common/results/PlayAgainCountdown.h"

namespace ostrel::games {

void PlayAgainCountdown::OnCreate()
{
    Listen(playAgainButton->Clicked, [this] { playAgainTween.Kill(true); });
}

void PlayAgainCountdown::Begin(double seconds)
{
    playAgainTween.Kill();
    setVisible(seconds > 0);
    if (seconds <= 0)
        return;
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
    secondsText->SetText(QString::number(std::ceil(std::max(0.0, seconds))));
}

void PlayAgainCountdown::OnTimeUp()
{
    playAgainButton->SetInteractable(false);
    PlayAgainEventClick.Dispatch();
}

} // namespace ostrel::games
