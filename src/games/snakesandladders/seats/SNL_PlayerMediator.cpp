/*
 * Links a seat to the rest of the app: a tap on the profile opens the player's card with a click
 * sound, and the seconds from the app's update signal drive the seat's turn timer.
 */
#include "games/snakesandladders/seats/SNL_PlayerMediator.h"

#include "core/panels/MVK_RecordPanelVo.h"
#include "core/services/MVK_IAudioService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/snakesandladders/model/SNL_Constants.h"

namespace ostrel::snakesandladders {

void SNL_PlayerMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->ProfileClickEvent, &SNL_PlayerMediator::OnProfileInfoClick);
    Listen(appSignals->UpdateInternal, [this](double seconds) { view->UpdateTimer(seconds); });
}

void SNL_PlayerMediator::OnProfileInfoClick()
{
    const std::optional<SNL_PlayerVo>& player = view->PlayerVo();
    // The seat may have no player, and the popup below needs the record.
    if (!player)
        return;
    audioService->PlaySFX(MVK_AudioConstants::BUTTON_CLICK);
    MVK_PlayeInfoPopupVo popup(SNL_PanelConstants::SNL_PopupNames::PLAYER_INFO_POPUP);
    popup.playerInfoVo = player->playerInfo;
    OpenPanel(popup);
}

} // namespace ostrel::snakesandladders
