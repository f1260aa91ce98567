/*
 * Takes a player from the login request through the one-time password to a session, and back out
 * again at logout. MVK_LoginCommand hands its request on to the password screen, and
 * MVK_VerifyOtpCommand stores the token and dispatches LoggedIn, the same signal that
 * MVK_AutoLoginCommand sends when a valid token is already there. Refusals are mapped to dialogs,
 * most of which lead back to a screen where the player can act. Logout undoes the session piece by
 * piece before the login screen opens.
 */
#include "services/signin/SignInCommands.h"

#include "core/auth/MVK_IAuthService.h"
#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_IPanelModel.h"
#include "core/panels/MVK_RecordPanelVo.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "core/socket/MVK_ISocketService.h"
#include "core/socket/SessionRecords.h"
#include "core/views/MVK_EventMediator.h"
#include "services/navigation/MVK_CheckDeeplinkCommand.h"

namespace ostrel::services {

using MVK_SignalDataParser::Parse;

void MVK_AutoLoginCommand::Execute()
{
    MVK_Command::Execute();
    CheckAndAutoLogin();
}

void MVK_AutoLoginCommand::CheckAndAutoLogin()
{
    if (!authService->IsTokenValid())
        return OpenLoginScreen();
    OpenScreen(MVK_ScreenNames::LOADING_SCREEN);
    appSignals->LoggedIn.Dispatch();
}

void MVK_LoginCommand::Execute()
{
    MVK_BackendCommand::Execute();
    SendLoginRequest();
    analyticsService->LogEvent("otp_requested");
}

void MVK_LoginCommand::SendLoginRequest()
{
    // Kept as a member because OnSuccess needs it again: the password screen is given the same
    // request.
    loginRequestVo = Parse<MVK_LoginRequestVo>(data, 0);
    loginRequestVo.requestType = MVK_RequestType::Unauthorized;
    SendPost(MVK_RequestEndpoints::LOGIN, loginRequestVo);
}

void MVK_LoginCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    OpenOtpScreen();
    MVK_BackendCommand::OnSuccess(response);
}

void MVK_LoginCommand::OpenOtpScreen()
{
    MVK_VerifyOtpScreenVo screen;
    screen.Name = MVK_ScreenNames::OTP_SCREEN;
    screen.LoginRequestVo = loginRequestVo;
    OpenPanel(std::move(screen));
}

// The incoming retry flag is ignored. Each failure, known or not, has already opened a dialog
// here, and a retry popup from the base would come on top of it.
void MVK_LoginCommand::OnFailure(const MVK_BackendResponseVo& response, bool, bool showQuitOnRetry)
{
    const auto refusal = RefusalOf(response);
    if (refusal.IsRegionUnavailable())
        OpenRegionUnavailableConfirmationPopup();
    else if (refusal.IsProUser())
        OpenAlreadyAProUserConfirmationPopup();
    else if (refusal.HasExceededOTPRequestLimit())
        ExceededOTPRequestLimitConfirmationPopup();
    else
        OpenLoginFailedConfirmationPopup(response.ToJson(true));
    MVK_BackendCommand::OnFailure(response, false, showQuitOnRetry);
}

void MVK_VerifyOtpCommand::Execute()
{
    MVK_BackendCommand::Execute();
    SendVerifyOtpRequest();
}

void MVK_VerifyOtpCommand::SendVerifyOtpRequest()
{
    auto request = Parse<MVK_VerifyOtpRequestVo>(data, 0);
    // Held weakly, since the screen may be gone by the time the backend answers. It is therefore
    // tested before each use.
    eventMediator = Parse<Weak<MVK_EventMediator>>(data, 1);
    request.requestType = MVK_RequestType::Unauthorized;
    SendPost(MVK_RequestEndpoints::VERIFY_OTP, request);
}

void MVK_VerifyOtpCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    const auto session = response.GetData<MVK_VerifyOtpResponseVo>();
    // An answer without a token is treated as unreadable; otherwise the player would be sent on as
    // logged in with nothing to authorize later requests.
    if (!session || session->accessToken.isEmpty())
        return OnUnreadableAnswer();

    appModel->Profile.userId = session->userId;
    // The token has to be stored before LoggedIn goes out. MVK_ConnectSocketCommand, which runs in
    // that sequence, checks it and forces a logout if it is not valid.
    authService->SetAuthToken(session->accessToken);
    OpenScreen(MVK_ScreenNames::LOADING_SCREEN);
    appSignals->LoggedIn.Dispatch();
    analyticsService->LogEvent("logged_in");
    MVK_BackendCommand::OnSuccess(response);
}

void MVK_VerifyOtpCommand::OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry)
{
    // The screen stops waiting once the answer is in, whichever popup follows.
    if (eventMediator)
        eventMediator->OnFailure();
    const bool isExplained = ExplainRefusal(response);
    // With a wrong password isExplained is true, so the retry is turned off even if it was
    // allowed, and only the explaining dialog is shown. An unknown failure keeps the flag it came
    // with.
    MVK_BackendCommand::OnFailure(response, shouldRetry && !isExplained, showQuitOnRetry);
}

bool MVK_VerifyOtpCommand::ExplainRefusal(const MVK_BackendResponseVo& response)
{
    const auto refusal = RefusalOf(response);
    if (refusal.IsProUser())
        OpenAlreadyAProUserConfirmationPopup();
    else if (refusal.IsOTPIncorrect())
        OpenReenterOtpConfirmationPopup();
    else if (refusal.HasTooManyFailedAttempts())
        OpenLoginScreenConfirmationPopup("Confirmation_093");
    else if (refusal.ShouldResendOTP())
        OpenLoginScreenConfirmationPopup("Confirmation_095");
    else if (refusal.IsDeviceBlocked())
        OpenUnsupportedDeviceConfirmationPopup("Confirmation_025");
    else
        return false;
    return true;
}

void MVK_VerifyOtpCommand::OpenReenterOtpConfirmationPopup()
{
    auto dialog = Confirmation("Confirmation_003", "Confirmation_013");
    dialog.YesButtonText = "Common_016";
    dialog.OnYesButtonClicked = Callback(&MVK_VerifyOtpCommand::OnReenterButtonClicked);
    dialog.NoButtonText = "Confirmation_014";
    dialog.OnNoButtonClicked = Callback(&MVK_VerifyOtpCommand::OpenLoginScreen);
    OpenPanel(std::move(dialog));
}

void MVK_VerifyOtpCommand::OpenLoginScreenConfirmationPopup(const QString& messageKey)
{
    auto dialog = Notice("Confirmation_003", messageKey);
    dialog.OnYesButtonClicked = Callback(&MVK_VerifyOtpCommand::OpenLoginScreen);
    OpenPanel(std::move(dialog));
}

void MVK_VerifyOtpCommand::OnReenterButtonClicked()
{
    if (eventMediator)
        eventMediator->OnRetry();
}

void MVK_VerifyOtpCommand::OnRetry()
{
    MVK_BackendCommand::OnRetry();
    OnReenterButtonClicked();
    // The old password is not sent again. The screen is told to take a new entry, and this command
    // ends here so that it does not stay open waiting for an answer.
    Fail();
}

void MVK_LogoutCommand::Execute()
{
    MVK_Command::Execute();
    // The token is cleared only on request. If it is kept and still valid, the next automatic
    // login finds it and skips the login screen.
    if (Parse<bool>(data, 0))
        authService->ClearAuthToken();

    // Both would go on acting for a player who has left. The home screen starts the check of deposits again.
    appModel->PendingOrderIdsCoroutine.Stop();
    MVK_CheckDeeplinkCommand::StopDeeplinking(*appModel);

    appModel->Profile.Reset();
    appModel->IsPlayingAgain = false;
    appModel->CurrentLoadedGame.clear();
    panelModel->UnloadContentBundle();
    audioService->UnloadGameAudio();
    localizationService->UnloadGameJson();
    // The flag includes the main socket, which would otherwise stay connected for the player who
    // has just left.
    socketService->Disconnect(/*disconnectMainSocket=*/true);
    analyticsService->LogEvent("logged_out");
    // Clearing comes before the login screen is opened; in the reverse order it would remove that
    // screen as well.
    panelSignals->ClearAllLayers.Dispatch();
    OpenLoginScreen();
}

// Only explains the lost session in a popup; it does not itself clear the token or the profile, as
// MVK_LogoutCommand does.
void MVK_ForceLogoutCommand::Execute()
{
    MVK_Command::Execute();
    // The session is over whatever the payload is, so one that cannot be read only costs the cause.
    const auto payload = Json::TryParse(Parse<MVK_SocketVo>(data, 0).rawData);
    OpenUnauthorizedAccessConfirmationPopup(payload ? (*payload)["cause"].AsText() : QString());
}

} // namespace ostrel::services
