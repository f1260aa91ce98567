/*
 * Resets the model's game state, releases what the game had loaded, clears the popup and dialog
 * layers and opens the home screen.
 */
#include "services/navigation/MVK_UnloadGameCommand.h"

#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_IPanelModel.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/socket/MVK_ISocketService.h"
#include "services/navigation/MVK_CheckDeeplinkCommand.h"

namespace ostrel::services {

void MVK_UnloadGameCommand::Execute()
{
    MVK_Command::Execute();
    UnloadGame();
}

// A replay is stopped only while CanDeeplink is false, that is, while a step is unfinished. One
// that is ready for its next segment goes on after the unload.
void MVK_UnloadGameCommand::UnloadGame()
{
    // After a failed launch, the rest of its link would wait for ever for a lobby that never opens.
    if (!appModel->CanDeeplink)
        MVK_CheckDeeplinkCommand::StopDeeplinking(*appModel);

    // Has to be false before a replay goes on, since Deeplinking passes over each segment that
    // comes up while it is set.
    appModel->IsPlaying = false;
    appModel->IsPlayingAgain = false;
    appModel->CurrentLoadedGame.clear();
    panelModel->UnloadContentBundle();
    audioService->UnloadGameAudio();
    localizationService->UnloadGameJson();
    socketService->Disconnect(/*disconnectMainSocket=*/false);
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
    OpenScreen(MVK_ScreenNames::HOME_SCREEN);
}

} // namespace ostrel::services
