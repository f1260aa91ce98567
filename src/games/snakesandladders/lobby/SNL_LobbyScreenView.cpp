#include "games/snakesandladders/lobby/SNL_LobbyScreenView.h"

#include "core/model/MVK_IAppModel.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/common/board/rules/PawnColor.h"

namespace ostrel::snakesandladders {

void SNL_LobbyScreenView::OnCreate()
{
    MVK_LobbyView::OnCreate();
    ListenToClick(selectPawnButton->Clicked, SelectPawnButtonClick);
    Listen(appSignals->PawnSelected, &SNL_LobbyScreenView::SetSelectedPawnImage);
    SetSelectedPawnImage();
}

void SNL_LobbyScreenView::SetSelectedPawnImage()
{
    const int chosen = appModel->PersistentData.selectedPawnId;
    const int colour = chosen == -1 ? 0 : chosen;
    const bool isColour = colour >= 0 && colour <= int(games::PawnColor::Green);
    selectedPawnImage->SetSource(isColour ? games::PawnSprite(games::PawnColor(colour)) : QUrl());
}

} // namespace ostrel::snakesandladders
