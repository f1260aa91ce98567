#pragma once

#include "core/build/MVK_Constants.h"
#include "games/common/tables/SeatedReconnectGameCommand.h"
#include "games/handcricket/model/HC_Constants.h"
#include "games/handcricket/model/HC_IGameModel.h"
#include "games/handcricket/play/HC_PlayRules.h"

namespace ostrel::handcricket {

/// Reopens a running Hand Cricket table, for the table screen to replay; or says that the game is over.
class HC_ReconnectGameCommand : public games::SeatedReconnectGameCommand<HC_IGameModel, HC_ReconnectGameResVo> {
protected:
    games::SeatedGameNames Names() const override
    {
        using namespace HC_PanelConstants;
        return {MVK_GameIDs::HAND_CRICKET, HC_ScreenNames::GAMEPLAY_SCREEN, HC_ScreenNames::LOBBY_SCREEN,
                HC_PopupNames::CONFIRMATION_POPUP, "HC_ReconnectGameCommand"};
    }

    bool ReportsResult(const HC_ReconnectGameResVo& answer) const override { return ReplayPlanOf(answer).end; }
};

} // namespace ostrel::handcricket
