/*
 * Runs the gameplay screen around the board: it shows the table's code, mode and round, switches
 * between light and dark, and handles leaving and reporting. OnRegister marks the app as playing,
 * fills the view and then subscribes; OnRemove clears the mark again. Leaving takes two steps, a
 * question and then a signal, and both test that the match is still being played.
 */
#include "games/ludo/hud/KDO_GameplayScreenMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_IAudioService.h"
#include "games/common/lobby/LeaveQuestion.h"
#include "games/ludo/match/KDO_Constants.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"
#include "games/ludo/match/protocol/KDO_SocketConstants.h"
#include "platform/storage/PreferenceFile.h"

namespace ostrel::ludo {
namespace {

constexpr int ShortestReport = 5;

void LogNotPlaying(const char* operation)
{
    MVK_Debug::LogErrorFormat("<GameplayScreenMediator/{0}> Ignoring this as 'gameplayModel.IsPlaying' is false.",
                              operation);
}

} // namespace

void KDO_GameplayScreenMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    appModel->IsPlaying = true;
    ShowTable();
    ShowSettings();

    Listen(view->BackClick, &KDO_GameplayScreenMediator::OnBackClicked);
    Listen(view->ReportButtonClick, &KDO_GameplayScreenMediator::OnReportClicked);
    Listen(view->settings->ModeChanged, &KDO_GameplayScreenMediator::OnModeClicked);
    // The first next-turn response sets the flag, and nothing here clears it. Until then the back
    // button only writes a log entry, even if the model already says that the match is being
    // played.
    connection.Listen(KDO_SocketConstants::KDO_ResponseEndpoints::NextRes, [this] { isGameStarted = true; });
}

void KDO_GameplayScreenMediator::OnStart()
{
    audioService->PlaySFX(KDO_AudioConstants::GAME_ENTRY);
}

void KDO_GameplayScreenMediator::OnRemove()
{
    appModel->IsPlaying = false;
    // A leave question that is still open would outlast the screen it belongs to, so it is closed
    // here; one that is already closing is left to finish.
    if (leaveTableConfirmationPopupObject && !leaveTableConfirmationPopupObject->IsClosing())
        panelSignals->ClosePanel.Dispatch(leaveTableConfirmationPopupObject.Get());
}

void KDO_GameplayScreenMediator::ShowTable()
{
    const auto& table = gameplayModel->CurrentTable;
    const auto& tournament = gameplayModel->CurrentTournamentData;
    // The current table decides the mode; without a table, the mode held by the gameplay model is
    // used.
    const KDO_GameMode mode = table ? table->GetGameMode() : gameplayModel->gameMode();
    view->tableCodeText->SetPlainText(gameplayModel->TableId());
    view->SetMode(mode);
    // The mode alone is not enough, as the round's numbers come from the tournament's data, which
    // may be absent.
    if (mode == KDO_GameMode::tournament && tournament)
        view->SetRoundDetails(tournament->roundInfo.roundNo, tournament->roundInfo.totalRounds);
}

void KDO_GameplayScreenMediator::ShowSettings()
{
    // The setting is stored as 0 or 1, and any value other than 0 counts as dark.
    const bool isDarkMode = preferences->GetInt(KDO_PreferenceKeys::DarkMode) != 0;
    view->settings->ShowMode(isDarkMode);
    view->IsModeChanged(isDarkMode);
}

void KDO_GameplayScreenMediator::OnModeClicked(bool isDarkMode)
{
    preferences->SetInt(KDO_PreferenceKeys::DarkMode, isDarkMode ? 1 : 0);
    // The signal tells listeners elsewhere, such as the board's input, while this screen's own
    // view is told directly below.
    gameSignals->SetGameMode.Dispatch(isDarkMode);
    view->IsModeChanged(isDarkMode);
}

void KDO_GameplayScreenMediator::OnBackClicked()
{
    if (!gameplayModel->IsPlaying() || !isGameStarted)
        return LogNotPlaying("OnBackClicked");
    MVK_ConfirmationPopupVo dialog = games::LeaveQuestion();
    // Remembers the popup once it exists, so that OnRemove can close it.
    dialog.OnCreated = Guard([this](MVK_PanelView* popup) { leaveTableConfirmationPopupObject = popup; });
    dialog.OnYesButtonClicked = Guard(&KDO_GameplayScreenMediator::OnExitYesButtonClick);
    OpenPanel(dialog);
}

void KDO_GameplayScreenMediator::OnExitYesButtonClick()
{
    // Tested a second time because the match may have ended while the question was open.
    if (!gameplayModel->IsPlaying())
        return LogNotPlaying("OnExitYesButtonClick");
    gameSignals->SendLeaveTable.Dispatch(KDO_LeaveTableResVo(gameplayModel->MyPlayerId()));
}

void KDO_GameplayScreenMediator::OnReportClicked()
{
    view->HideSettingClick();
    MVK_InputPopupVo form;
    form.Heading = "KDO_Hud_503";
    form.Placeholder = "KDO_Hud_504";
    form.OkayButtonText = "KDO_Hud_505";
    form.CancelButtonText = "Common_004";
    form.MinCharacterLimit = ShortestReport;
    form.OnOkayButtonClicked = Guard(&KDO_GameplayScreenMediator::DispatchReportRequest);
    OpenPanel(form);
}

void KDO_GameplayScreenMediator::DispatchReportRequest(const QString& text)
{
    gameSignals->SendReport.Dispatch(text);
    MVK_Debug::Log("REPORT---" + text);
    // Disabled once the report has been dispatched, so that the button does not offer a second
    // one.
    view->DisableReportButton();
}

} // namespace ostrel::ludo
