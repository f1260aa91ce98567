/*
 * Opens the info popup for the player in a seat when the seat's view reports a click; the player
 * stored in the view fills the popup, and an empty seat opens nothing.
 */
#include "games/handcricket/seats/HC_PlayerMediator.h"

#include "core/panels/MVK_RecordPanelVo.h"
#include "games/handcricket/model/HC_Constants.h"

namespace ostrel::handcricket {

void HC_PlayerMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->ProfileClickEvent, &HC_PlayerMediator::OnProfileClick);
}

void HC_PlayerMediator::OnProfileClick()
{
    const std::optional<HC_PlayerVo>& player = view->PlayerVo();
    if (!player)
        return;
    MVK_PlayeInfoPopupVo popup(HC_PanelConstants::HC_PopupNames::PLAYER_INFO_POPUP);
    popup.playerInfoVo = player->playerInfo;
    OpenPanel(popup);
}

} // namespace ostrel::handcricket
