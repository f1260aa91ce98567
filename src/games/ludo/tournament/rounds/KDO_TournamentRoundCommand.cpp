/*
 * Gives the round commands their shared steps: closing a running match before going on, emptying
 * the popup layers and building a question.
 */
#include "games/ludo/tournament/rounds/KDO_TournamentRoundCommand.h"

#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_PanelSignals.h"
#include "platform/scene/Stage.h"

namespace ostrel::ludo {

bool KDO_TournamentRoundCommand::IsGameSceneLoaded()
{
    return Stage::Get().IsSceneLoaded(KDO_SceneNames::Game);
}

void KDO_TournamentRoundCommand::CloseGameThen(std::function<void()> proceed)
{
    if (!IsGameSceneLoaded())
        return proceed();
    // The listener is in place before CloseGame is dispatched, so an unload that follows at once
    // is not missed. It removes itself on the first unload, and so proceed runs once.
    Listen(Stage::Get().SceneUnloaded, [this, proceed = std::move(proceed)] {
        StopListening(Stage::Get().SceneUnloaded);
        proceed();
    });
    gameSignals->CloseGame.Dispatch();
}

void KDO_TournamentRoundCommand::ClearPopups()
{
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
}

MVK_ConfirmationPopupVo KDO_TournamentRoundCommand::Question(const QString& message)
{
    MVK_ConfirmationPopupVo dialog = Confirmation("KDO_TournamentLobby_012", message);
    dialog.YesButtonText = "Common_002";
    dialog.NoButtonText = "Common_004";
    return dialog;
}

} // namespace ostrel::ludo
