/*
 * Starts the game's music on creation and marks the app as playing between enable and disable; the
 * base handler runs first on the way in and last on the way out.
 */
#include "games/common/tables/SeatedGameplayScreenView.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAudioService.h"

namespace ostrel::games {

void SeatedGameplayScreenView::OnCreate()
{
    MVK_PanelView::OnCreate();
    audioService->PlayBGM(MusicKey());
}

void SeatedGameplayScreenView::OnEnable()
{
    MVK_PanelView::OnEnable();
    appModel->IsPlaying = true;
    ListenToClick(backButton->Clicked, BackButtonClickEvent);
}

void SeatedGameplayScreenView::OnDisable()
{
    appModel->IsPlaying = false;
    audioService->StopMusic();
    MVK_PanelView::OnDisable();
}

} // namespace ostrel::games
