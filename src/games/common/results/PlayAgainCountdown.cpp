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
    if (seconds > 0)
        playAgainTween =
            Tween::Fill(this, playAgainFiller, 0, seconds).SetEase(Ease::Linear).OnComplete([this] { OnTimeUp(); });
}

void PlayAgainCountdown::OnTimeUp()
{
    playAgainButton->SetInteractable(false);
    PlayAgainEventClick.Dispatch();
}

} // namespace ostrel::games
