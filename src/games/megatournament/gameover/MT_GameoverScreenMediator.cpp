/*
 * Connects the game-over screen's buttons to popups, the lobby and the next entry. Playing again
 * first waits for the old game scene to go, then requests the tournament; TournamentDataReceived
 * decides whether this screen closes or stays for another try.
 */
#include "games/megatournament/gameover/MT_GameoverScreenMediator.h"

#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/services/MVK_IAudioService.h"
#include "games/megatournament/details/MT_TournamentWinners.h"
#include "games/megatournament/game/model/MT_GameplayModel.h"
#include "games/megatournament/game/scene/MT_SceneCommands.h"

namespace ostrel::megatournament {

using namespace MT_PanelConstants;

void MT_GameoverScreenMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->OnInitialiseVo, &MT_GameoverScreenMediator::OnInitialise);
    Listen(view->PlayAgainButtonClick, &MT_GameoverScreenMediator::OnPlayAgain);
    Listen(view->LeaderboardButtonClick, [this] { OpenPopup(MT_PopupNames::LeaderboardPopup); });
    Listen(view->WiinningButtonClick, [this] {
        // Without a selected tournament the popup is opened with the values of a default-made
        // item.
        const MT_TournamentItem tournament = tournamentModel->selectedTournament.value_or(MT_TournamentItem());
        OpenPanel(MT_TournamentWinnersPopupVo(MT_PopupNames::TOURNAMENT_WINNINGS_POPUP, tournament.name,
                                              tournament.winningPrizes));
    });
    Listen(view->HomeButtonClick, [this] { OpenScreen(MT_ScreenNames::LobbyScreen); });
    Listen(gameSignals->TournamentDataReceived, &MT_GameoverScreenMediator::OnTournamentDataReceived);
}

void MT_GameoverScreenMediator::OnRemove()
{
    audioService->StopSFX();
}

void MT_GameoverScreenMediator::OnInitialise()
{
    audioService->PlaySFX(MT_AudioConstants::WINNING_SOUND);
    analyticsService->LogEvent("game_played");
    analyticsService->LogEvent("megatournament_played");
    view->ShowResult(gameplayModel->TableId());
    // The countdown needs the screen's result object; without it only ShowResult runs.
    if (view->gameoverScreenVo)
        view->StartCountdown(tournamentModel->selectedTournament.value_or(MT_TournamentItem()).endAt);
}

void MT_GameoverScreenMediator::OnPlayAgain()
{
    PlayTournamentAfterScene(*this, *gameSignals);
}

// On success the screen closes. On failure it stays open, and as the busy state is lifted in both
// cases, the player can use it again.
void MT_GameoverScreenMediator::OnTournamentDataReceived(bool received)
{
    if (received)
        panelSignals->ClosePanel.Dispatch(view.Get());
    view->SetBusy(false);
}

} // namespace ostrel::megatournament
