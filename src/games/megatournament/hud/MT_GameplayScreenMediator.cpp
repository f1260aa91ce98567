/*
 * Runs the screen around the board: it marks the application as playing, keeps the dark mode
 * setting, asks before leaving and shows the bonus. Leaving takes three steps: the back click
 * opens a question, its yes button sends the leave request, and removal closes a question that is
 * still open. The first NextRes event unlocks the back click.
 */
#include "games/megatournament/hud/MT_GameplayScreenMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAudioService.h"
#include "core/socket/ReadEvent.h"
#include "games/common/lobby/LeaveQuestion.h"
#include "platform/storage/PreferenceFile.h"

namespace ostrel::megatournament {
namespace {

using namespace MT_SocketConstants;

void LogNotPlaying(const char* operation)
{
    MVK_Debug::LogErrorFormat("<GameplayScreenMediator/{0}> Ignoring this as 'gameplayModel.IsPlaying' is false.",
                              operation);
}

} // namespace

void MT_GameplayScreenMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    appModel->IsPlaying = true;
    view->tableCode->SetPlainText(TableId());
    Listen(view->BackClick, &MT_GameplayScreenMediator::OnBackClicked);
    Listen(view->settings->ModeChanged, &MT_GameplayScreenMediator::OnModeClicked);
    // One event is enough, so the listener removes itself after setting the flag.
    connection.Listen(MT_ResponseEndpoints::NextRes, [this](const MVK_SocketVo&) {
        isGameStarted = true;
        connection.StopListening(MT_ResponseEndpoints::NextRes);
    });
    connection.Listen(MT_ResponseEndpoints::MegaBonusEvent, this, &MT_GameplayScreenMediator::OnMegaBonusReceived);
    // Any stored value but 0 means dark. The switch and the screen are both set from it, so they
    // start out in agreement.
    const bool isDarkMode = preferences->GetInt(games::GameplayPreferenceKeys::DarkMode) != 0;
    view->settings->ShowMode(isDarkMode);
    view->IsModeChanged(isDarkMode);
}

void MT_GameplayScreenMediator::OnStart()
{
    audioService->PlaySFX(MT_AudioConstants::GAME_ENTRY);
}

void MT_GameplayScreenMediator::OnRemove()
{
    appModel->IsPlaying = false;
    // The reference is weak, so a popup that is already gone is skipped, as is one that is closing
    // by itself.
    if (leaveTableConfirmationPopupObject && !leaveTableConfirmationPopupObject->IsClosing())
        panelSignals->ClosePanel.Dispatch(leaveTableConfirmationPopupObject.Get());
}

void MT_GameplayScreenMediator::OnModeClicked(bool isDarkMode)
{
    // Stored as 1 or 0, which OnRegister reads back the next time the screen comes up.
    preferences->SetInt(games::GameplayPreferenceKeys::DarkMode, isDarkMode ? 1 : 0);
    gameSignals->SetGameMode.Dispatch(isDarkMode);
    view->IsModeChanged(isDarkMode);
}

void MT_GameplayScreenMediator::OnBackClicked()
{
    if (!gameplayModel->IsPlaying() || !isGameStarted)
        return LogNotPlaying("OnBackClicked");
    MVK_ConfirmationPopupVo dialog = games::LeaveQuestion();
    // Remembered so that OnRemove can close the question if the screen goes away while it is
    // unanswered.
    dialog.OnCreated = Guard([this](MVK_PanelView* popup) { leaveTableConfirmationPopupObject = popup; });
    dialog.OnYesButtonClicked = Guard(&MT_GameplayScreenMediator::OnExitYesButtonClick);
    OpenPanel(dialog);
}

void MT_GameplayScreenMediator::OnExitYesButtonClick()
{
    // Asked again here, because the game may have ended while the question was open.
    if (!gameplayModel->IsPlaying())
        return LogNotPlaying("OnExitYesButtonClick");
    gameSignals->SendLeaveTable.Dispatch({gameplayModel->MyPlayerId(), TableId()});
    // Once the answer is yes, OnRemove must no longer try to close this popup.
    leaveTableConfirmationPopupObject = nullptr;
}

void MT_GameplayScreenMediator::OnMegaBonusReceived(const MVK_SocketVo& event)
{
    MVK_Debug::Log("OnMegaBonusReceived");
    const auto bonus = ReadEvent<MT_MegaBonusResVo>(event);
    // An event that could not be read, or that belongs to another table, changes nothing on the
    // screen.
    if (!bonus || bonus->tableId != TableId())
        return;
    view->SetMegaBonus(ToText(bonus->bonus), ToText(bonus->remainingMoves), ToText(bonus->maxScorePerRemainingMove));
}

} // namespace ostrel::megatournament
