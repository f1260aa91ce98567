/*
 * Turns a press on a seat into a popup with that player's information, looking the player up at
 * the time of the press.
 */
#include "games/tresko/seats/TRO_PlayerMediator.h"

#include "core/panels/MVK_RecordPanelVo.h"
#include "games/tresko/match/TRO_Constants.h"

namespace ostrel::tresko {

void TRO_PlayerMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->OnHudButtonClicked, &TRO_PlayerMediator::OnHudButtonClicked);
}

void TRO_PlayerMediator::OnHudButtonClicked()
{
    const TRO_PlayerVo* player = view->PlayerVo();
    // An empty seat can be pressed too, and opens nothing.
    if (!player)
        return;
    MVK_PlayeInfoPopupVo popup(TRO_PanelConstants::TRO_PopupNames::PlayerInfoPopup);
    popup.playerInfoVo = player->playerInfo;
    OpenPanel(popup);
}

} // namespace ostrel::tresko
