/*
 * Draws the details popup and turns its clicks into signals, leaving decisions to the mediator.
 * ShowState picks the sections and buttons for one of four states, while SetLoading, SetColour and
 * the dial methods adjust details within it. ShowTournament must run before ShowState, which puts
 * the start time stored there into its texts.
 */
#include "games/ludo/tournament/details/KDO_TournamentDetailsPopupView.h"

#include "core/services/MVK_ILocalizationService.h"
#include "games/common/tournament/TournamentTexts.h"
#include "games/ludo/tournament/model/KDO_TournamentRecords.h"

namespace ostrel::ludo {
namespace {
constexpr double FullTurn = 360;
}

void KDO_TournamentDetailsPopupView::OnCreate()
{
    ListenToClick(closeButton->Clicked, CloseButtonClick);
    ListenToClick(walletButton->Clicked, WalletButtonClick);
    ListenToClick(rulesButton->Clicked, RulesButtonClick);
    ListenToClick(leaderboardButton->Clicked, TournamenttLeaderBoardClick);
    // The lost section has its own leaderboard button; both raise one signal, so the mediator
    // needn't know which was pressed.
    ListenToClick(lostPlayerLeaderboardButton->Clicked, TournamenttLeaderBoardClick);
    ListenToClick(winningsButton->Clicked, WinningsClick);
    ListenToClick(shareButton->Clicked, OnShareClick);
    ListenToClick(joinButton->Clicked, JoinButtonClick);
    ListenToClick(playButton->Clicked, OnPlayClick);
    for (int colour = 0; colour < colourSelectionToggles.size(); ++colour) {
        Listen(colourSelectionToggles[colour]->ValueChanged, [this, colour](bool isOn) {
            // A toggle that goes off also reports a change; without this test, the colour being
            // left would be chosen as well.
            if (isOn)
                OnColorToggleClick.Dispatch(KDO_PlayerColors(colour));
        });
    }
}

void KDO_TournamentDetailsPopupView::ShowTournament(const TournamentItem& item)
{
    summary->Show(item);
    durationText->SetText(games::DurationText(item.startAt, item.endAt));
    startTime = games::LocalTimeText(item.startAt, "dd/MM/yyyy, hh:mm tt");
}

void KDO_TournamentDetailsPopupView::ShowState(State shown)
{
    using enum State;
    // Stays true from the first state on and changes how SetLoading shows a wait.
    hasState = true;
    openSection->setVisible(shown == Open);
    animationSection->setVisible(shown == Joined || shown == Playable);
    lostSection->setVisible(shown == Eliminated);
    playButton->setVisible(shown == Playable);
    lostPlayerLeaderboardButton->setVisible(shown == Eliminated);
    // Once joined, the button remains as a label: visible, with another caption, but not
    // pressable.
    joinButton->setVisible(shown == Open || shown == Joined);
    joinButton->SetInteractable(shown == Open);
    joinButton->Caption()->SetKey(shown == Open ? "KDO_TournamentCard_005" : "KDO_TournamentCard_010");

    const QString started = localizationService->GetText("KDO_TournamentDetails_008") + " "
        + localizationService->LocalizeNumber(startTime);
    // The last argument tells whether the text is a key still to be looked up: true for the key
    // used in Joined, false for the sentence already put together above.
    localizationService->LocalizeText(afterJoinedText, shown == Joined ? "KDO_TournamentDetails_009" : started,
                                      shown == Joined);
    tournamentStart->SetKey(shown == Joined ? "KDO_TournamentDetails_010" : "KDO_TournamentDetails_502");
    afterLoseTimerText->SetText(startTime);
}

void KDO_TournamentDetailsPopupView::SetLoading(bool isLoading)
{
    // Before the first state there is no section to look at, so the loader stands in; afterwards
    // the wait shows on the buttons.
    loader->setVisible(isLoading && !hasState);
    joinButton->SetBusy(isLoading && hasState);
    playButton->SetBusy(isLoading);
}

void KDO_TournamentDetailsPopupView::SetColour(KDO_PlayerColors colour)
{
    // Set without notifying, or the toggle would send the colour back to the mediator, which
    // called this method in the first place.
    colourSelectionToggles.value(int(colour))->SetOnWithoutNotify(true);
    gotiColor->SetSource(gotiImagesList.value(int(colour))->Source());
}

void KDO_TournamentDetailsPopupView::SetCountdown(double remaining, double total)
{
    timerText->SetText(games::SpanText("{0:00}h {1:00}m {2:00}s", remaining));
    animationDurationText->SetText(timerText->Text());
    // The share that has passed: with 1800 of 7200 seconds left it is 0.75, which SetDial turns
    // into 270 degrees. A total of zero or less gives 0 instead of a division by zero, and the
    // clamp covers a rest longer than the total.
    SetDial(total > 0 ? std::clamp(1 - remaining / total, 0.0, 1.0) : 0, false);
}

void KDO_TournamentDetailsPopupView::FinishDial()
{
    SetDial(1, true);
}

// The start marker and the player's pawn exclude each other: the pawn appears only when the dial
// is finished.
void KDO_TournamentDetailsPopupView::SetDial(double share, bool isFinished)
{
    animationDurationImage->SetFillAmount(share);
    durationDialerImage->setRotation(share * FullTurn);
    startMarker->setVisible(!isFinished);
    gotiColor->setVisible(isFinished);
}

} // namespace ostrel::ludo
