#pragma once

#include "core/build/MVK_Constants.h"
#include "games/common/tables/SeatedReconnectGameCommand.h"
#include "games/snakesandladders/model/SNL_Constants.h"
#include "games/snakesandladders/model/SNL_IGameModel.h"

namespace ostrel::snakesandladders {

/// Reopens a running Snakes and Ladders table, for the table screen to replay; or says that the game is over.
class SNL_ReconnectGameCommand : public games::SeatedReconnectGameCommand<SNL_IGameModel, SNL_ReconnectGameResVo> {
protected:
    games::SeatedGameNames Names() const override
    {
        using namespace SNL_PanelConstants;
        return {MVK_GameIDs::SNAKES_AND_LADDERS, SNL_ScreenNames::GAMEPLAY_SCREEN, SNL_ScreenNames::LOBBY_SCREEN,
                SNL_PopupNames::CONFIRMATION_POPUP, "SNL_ReconnectGameCommand"};
    }

    bool ReportsResult(const SNL_ReconnectGameResVo& answer) const override { return ReplayPlanOf(answer).end; }
    bool IsResultShown() const override { return gameModel->IsResultShown; }

private:
    Inject<SNL_IGameModel> gameModel{this};
};

} // namespace ostrel::snakesandladders
