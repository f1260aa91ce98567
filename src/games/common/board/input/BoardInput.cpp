/*
 * Passes presses on as signals and runs the skip button's countdown. Whoever listens to the
 * signals decides what a press means.
 */
#include "games/common/board/input/BoardInput.h"

namespace ostrel::games {
namespace {

constexpr double TooLateToSkip = 2;

} // namespace

void BoardInput::OnCreate()
{
    Listen(myDice->Clicked, [this] { OnDiceClick.Dispatch(); });
    ListenToClick(skipButton->Clicked, OnClickedSkip);
    StopSkipCountdown();
}

void BoardInput::SetPawns(const QList<Ref<Pawn>>& pawns)
{
    for (Pawn* pawn : pawns) {
        // Without this, a pawn set twice would report each press twice.
        StopListening(pawn->pawnButton->Clicked);
        Listen(pawn->pawnButton->Clicked, [this, pawn] { OnPawnClick.Dispatch(pawn->Id()); });
    }
}

void BoardInput::SetPrompt(Prompt newPrompt)
{
    prompt = newPrompt;
    Q_EMIT promptChanged();
}

void BoardInput::IsModeChanged(bool isDarkMode)
{
    darkMode = isDarkMode;
    Q_EMIT darkModeChanged();
}

void BoardInput::StartSkipCountdown(double seconds)
{
    // Ends the earlier countdown first, or it would hide the button in the middle of the new one.
    // A turn of 15 seconds offers the button for 13; one shorter than 2 does not offer it.
    StopSkipCountdown();
    if (seconds >= TooLateToSkip)
        skipCountdown = StartRoutine(OfferSkip(seconds - TooLateToSkip));
}

Routine BoardInput::OfferSkip(double seconds)
{
    skipButton->setVisible(true);
    co_await RealSeconds(seconds);
    skipButton->setVisible(false);
}

void BoardInput::StopSkipCountdown()
{
    skipCountdown.Stop();
    // A stopped `OfferSkip` does not reach its last line, so the button is hidden here.
    skipButton->setVisible(false);
}

} // namespace ostrel::games
