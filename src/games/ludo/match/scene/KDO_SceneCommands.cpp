/*
 * Opens and closes the match's scene. The open command stays retained while the scene loads, keeps
 * the table events that arrive meanwhile, and hands them over after StartGame. A preload is held
 * back until a second OpenGame allows its activation. The close command clears the models, stops
 * the match's routines and unloads the scene.
 */
#include "games/ludo/match/scene/KDO_SceneCommands.h"

#include "core/scheduling/MVK_ICoroutineService.h"
#include "core/socket/MVK_SocketSignals.h"
#include "games/ludo/match/model/KDO_IBoardModel.h"
#include "games/ludo/tournament/model/KDO_ITournamentModel.h"
#include "platform/scene/Stage.h"

namespace ostrel::ludo {

void KDO_OpenGameCommand::Execute()
{
    MVK_Debug::Log("Open Game MVK_Command");
    // A load is already under way, so this call only lets a waiting preload activate; the first
    // command finishes the work.
    if (gameplayModel->IsOpeningGame) {
        if (const auto& preload = tournamentModel->gameSceneLoadOperation)
            preload->allowActivation = true;
        Fail();
    } else if (Stage::Get().IsSceneLoaded(KDO_SceneNames::Game)) {
        MVK_Debug::LogError("User tried to open game scene while game is already open. This shouldn't happen");
        Fail();
    } else {
        Load(MVK_SignalDataParser::Parse<bool>(data, 0));
    }
}

void KDO_OpenGameCommand::Load(bool isPreload)
{
    Retain();
    gameplayModel->IsOpeningGame = true;
    MVK_Debug::LogFormat("<OpenGameCommand/Execute> Loading {0} scene.", KDO_SceneNames::Game);
    Listen(Stage::Get().SceneLoaded, &KDO_OpenGameCommand::OnSceneLoaded);
    Listen(gameSignals->CloseGame, &KDO_OpenGameCommand::OnCloseGame);
    load = Stage::Get().LoadScene(KDO_SceneNames::Game, !isPreload);
    if (isPreload)
        tournamentModel->gameSceneLoadOperation = load;
    // Must follow LoadScene, because its condition reads the load.
    KeepEvents();
}

void KDO_OpenGameCommand::KeepEvents()
{
    // The condition is asked through the load, so a preload keeps events only once it is allowed
    // to activate.
    missedEvents.Keep(connection, KDO_SocketConstants::KDO_ResponseEndpoints::TableEvents,
                      [this] { return load->allowActivation; });
    // A reconnection brings newer state, which the events kept so far must not follow.
    const auto forget = [this] { missedEvents.Forget(); };
    Listen(socketSignals->KDO_ReconnectGame, forget);
    Listen(gameSignals->ReconnectTournament, forget);
}

void KDO_OpenGameCommand::OnSceneLoaded(const QString& scene)
{
    if (scene != KDO_SceneNames::Game)
        return;
    tournamentModel->gameSceneLoadOperation.reset();
    gameplayModel->Clear(true);
    MVK_Debug::LogFormat("<OpenGameCommand/OnSceneLoaded> Loaded {0} scene.", scene);
    // A loaded scene does not yet mean a usable board, so the start waits for both.
    WaitUntil([this] { return boardModel->IsInitialised; }, [this] { StartGame(); });
}

void KDO_OpenGameCommand::StartGame()
{
    Release();
    gameSignals->StartGame.Dispatch();
    // Comes after StartGame, whose commands lay out the table that these events belong to.
    missedEvents.HandOver(
        [this](const QString& name, const MVK_SocketVo& event) { gameSignals->MissedEvent.Dispatch(name, event); });
}

void KDO_OpenGameCommand::OnCloseGame()
{
    // A preload is for the next match, not for the one that closes.
    if (load->allowActivation)
        Release();
}

void KDO_OpenGameCommand::Release()
{
    // Makes a second call harmless, as when CloseGame arrives after StartGame has released the
    // command.
    if (!IsRetained())
        return;
    gameplayModel->IsOpeningGame = false;
    tournamentModel->gameSceneLoadOperation.reset();
    // Reached with the scene unfinished when the game closes during loading, so the pending load
    // is dropped.
    if (!Stage::Get().IsSceneLoaded(KDO_SceneNames::Game))
        Stage::Get().UnloadScene(KDO_SceneNames::Game);
    MVK_Command::Release();
    EndLifetime();
}

void KDO_CloseGameCommand::Execute()
{
    MVK_Debug::Log("CloseGameCommand");
    boardModel->Clear();
    gameplayModel->Clear(false);
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    MVK_Debug::LogFormat("<CloseGameCommand/Execute> Unloading {0} scene.", KDO_SceneNames::Game);
    // Stopped before the unload, so that no routine of the match goes on without its scene.
    coroutineService->Game.StopAllRoutines();
    Stage::Get().UnloadScene(KDO_SceneNames::Game);
    MVK_Debug::LogFormat("<CloseGameCommand/OnScenUnloaded> Unloaded {0} scene.", KDO_SceneNames::Game);
}

} // namespace ostrel::ludo
