/*
 * Opens and closes the game's scene and keeps the models in step with it. Opening holds its
 * command until the scene has loaded, then leaves a routine waiting for the board, which
 * dispatches StartGame. Closing clears the models, the panels and the routines before the scene is
 * unloaded. A further entry is started only when the old scene is gone.
 */
#include "games/megatournament/game/scene/MT_SceneCommands.h"

#include "core/scheduling/MVK_ICoroutineService.h"
#include "games/common/gameplay/ScreenAhead.h"
#include "games/megatournament/gameover/MT_GameoverScreenView.h"
#include "platform/scene/Stage.h"

namespace ostrel::megatournament {

void MT_OpenGameCommand::Execute()
{
    MVK_Debug::LogFormat("Open Game MVK_Command and isOpeningGame is {0}", gameplayModel->IsOpeningGame);
    // The flag covers the time from the load request to SceneLoaded; the check of the loaded scene
    // covers the time after it.
    if (gameplayModel->IsOpeningGame) {
        Fail();
        return;
    }
    if (Stage::Get().IsSceneLoaded(MT_SceneNames::Game)) {
        MVK_Debug::LogError("User tried to open game scene while game is already open. This shouldn't happen");
        Fail();
        return;
    }
    Retain();
    gameplayModel->IsOpeningGame = true;
    MVK_Debug::LogFormat("<OpenGameCommand/Execute> Loading {0} scene.", MT_SceneNames::Game);
    // Listening starts before the load is requested, so the signal cannot be missed even if the
    // scene loads at once.
    Listen(Stage::Get().SceneLoaded, &MT_OpenGameCommand::OnSceneLoaded);
    gameSignals->ShowLoading.Dispatch();
    Stage::Get().LoadScene(MT_SceneNames::Game, true);
}

void MT_OpenGameCommand::OnSceneLoaded(const QString& scene)
{
    if (scene != MT_SceneNames::Game)
        return;
    StopListening(Stage::Get().SceneLoaded);
    gameSignals->CloseLoading.Dispatch();
    gameplayModel->Clear(true);
    MVK_Debug::LogFormat("<OpenGameCommand/OnSceneLoaded> Loaded {0} scene.", scene);
    games::BuildAhead(MT_PanelConstants::MT_ScreenNames::GameoverScreen);
    // On the game's scheduler, which the closing stops.
    MT_IBoardModel* board = boardModel.Get();
    MT_GameSignals* signals = gameSignals.Get();
    // The command is released right after this, while the wait may go on, so the closures hold the
    // model and the signals and not the command.
    coroutineService->Game.WaitUntil([board] { return board->IsInitialised; },
                                     [signals] { signals->StartGame.Dispatch(); });
    Release();
}

void MT_OpenGameCommand::Release()
{
    // A command that was turned away in Execute was never retained. Releasing it must not clear
    // the flag, which may belong to an opening still under way.
    if (IsRetained())
        gameplayModel->IsOpeningGame = false;
    MT_GameCommand::Release();
}

// Both references are kept until the scene has unloaded, so the owner and the signals must last
// that long. Unloads of other scenes are ignored, and the listener goes after the first match.
void PlayTournamentAfterScene(Owner& owner, MT_GameSignals& signals)
{
    if (!Stage::Get().IsSceneLoaded(MT_SceneNames::Game)) {
        signals.PlayTournament.Dispatch();
        return;
    }
    owner.Listen(Stage::Get().SceneUnloaded, [&owner, &signals](const QString& scene) {
        if (scene != MT_SceneNames::Game)
            return;
        owner.StopListening(Stage::Get().SceneUnloaded);
        signals.PlayTournament.Dispatch();
    });
    Stage::Get().UnloadScene(MT_SceneNames::Game);
}

void MT_CloseGameCommand::Execute()
{
    MVK_Debug::Log("<MT_CloseGameCommand/CloseGameCommand> Execute");
    const auto result = MVK_SignalDataParser::Parse<std::optional<MT_GameCompletedResVo>>(data, 0);
    boardModel->Clear();
    gameplayModel->Clear(false);
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
    MVK_Debug::LogFormat("<CloseGameCommand/Execute> Unloading {0} scene.", MT_SceneNames::Game);
    // This also ends a wait for the board left by MT_OpenGameCommand or MT_SyncTableCommand, so
    // neither can act on a game that has been closed.
    coroutineService->Game.StopAllRoutines();
    // The game-over screen first, as it takes the copy that was built beside the scene.
    if (result) {
        MT_GameoverScreenVo screen;
        screen.tableId = result->tableId;
        screen.score = result->score;
        screen.rank = result->rank;
        screen.highScore = result->highestScore;
        screen.entriesLeft = result->entriesLeft;
        OpenPanel(screen);
    }
    Stage::Get().UnloadScene(MT_SceneNames::Game);
    MVK_Debug::LogFormat("<CloseGameCommand/OnScenUnloaded> Unloaded {0} scene.", MT_SceneNames::Game);
    if (!result)
        OpenScreen(LobbyScreen());
}

} // namespace ostrel::megatournament
