/*
 * Shows the chosen pawn on the lobby and passes on clicks of the button that changes it.
 */
#include "games/snakesandladders/lobby/SNL_LobbyScreenView.h"

#include "core/model/MVK_IAppModel.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/snakesandladders/board/SNL_PawnColors.h"

namespace ostrel::snakesandladders {

void SNL_LobbyScreenView::OnCreate()
{
    MVK_LobbyView::OnCreate();
    ListenToClick(selectPawnButton->Clicked, SelectPawnButtonClick);
    Listen(appSignals->PawnSelected, &SNL_LobbyScreenView::SetSelectedPawnImage);
    // Paints the current choice at once; the signal above covers only later changes.
    SetSelectedPawnImage();
}

void SNL_LobbyScreenView::SetSelectedPawnImage()
{
    const int chosen = appModel->PersistentData.selectedPawnId;
    // -1 stands for no choice and falls back to 0, the first colour.
    const int colour = chosen == -1 ? 0 : chosen;
    selectedPawnImage->SetSource(SNL_PawnColors::GetPawnSprite(colour));
}

} // namespace ostrel::snakesandladders
