/*
 * Carries the shared life of a command and builds the dialogs that report failures and account
 * states. Retain subscribes to two signals that can end a waiting command, and Release undoes
 * that, whether a subclass, Fail or one of the signals calls it. The dialog methods fill in a
 * request and hand it to OpenPanel; its buttons then call back into this object, some through the
 * virtual OnRetry and OnCancel. The timeout variant adds one scheduled limit, which its own
 * Release stops before the shared release runs.
 */
#include "core/commands/MVK_Command.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_IPanelView.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/requests/UpdateDialog.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/text/Markup.h"

namespace ostrel {
namespace {
// In seconds, the unit that StartTimeout passes to the same scheduler.
constexpr double BannerDelay = 0.45;
// An error page may be of any length, and the dialog's buttons must stay on the screen.
constexpr qsizetype LongestErrorText = 240;
} // namespace

void MVK_Command::Execute()
{
    Log("Execute");
}

void MVK_Command::Retain()
{
    Log("Retain");
    Command::Retain();
    Listen(appSignals->ReleaseAllCommands, &MVK_Command::OnReleaseAllCommands);
    Listen(panelSignals->ClosePanel, &MVK_Command::OnClosePanel);
}

void MVK_Command::Release()
{
    Log("Release");
    // A command that was never retained has no listeners to remove. The question must come before
    // Command::Release, while the retained state still tells whether Retain subscribed.
    if (IsRetained()) {
        StopListening(appSignals->ReleaseAllCommands, &MVK_Command::OnReleaseAllCommands);
        StopListening(panelSignals->ClosePanel, &MVK_Command::OnClosePanel);
    }
    Command::Release();
}

void MVK_Command::Fail()
{
    Log("Fail");
    Command::Fail();
    // Release is virtual, so failing a timeout command also stops its running limit.
    Release();
}

void MVK_Command::OnRetry()
{
    Log("OnRetry");
}

void MVK_Command::OnCancel()
{
    Log("OnCancel");
}

void MVK_Command::OnReleaseAllCommands()
{
    Log("OnReleaseAllCommands", "Released forcefully!");
    Release();
}

void MVK_Command::OnClosePanel(MVK_IPanelView* panelView)
{
    // A view without a request has no name to compare, so it is only logged and the command stays
    // retained.
    if (!panelView || !panelView->panelVo) {
        // An empty PanelName means that the command belongs to no panel. Without this test, it
        // would be released by the closing of a panel whose name is empty too.
        LogError("OnClosePanel", "Exception: {0}", "The closed panel has no request");
    } else if (!PanelName.isEmpty() && panelView->panelVo->Name == PanelName) {
        Log("OnClosePanel", "Released forcefully!");
        Release();
    }
}

void MVK_Command::OpenSupportScreen()
{
    appSignals->GetSupport.Dispatch();
}

void MVK_Command::OpenTermsAndConditions()
{
    OpenWebview(appModel->AppConfig.support.TermsAndConditions(), "Profile_015");
}

void MVK_Command::OpenBannerPopup(const QString& tag)
{
    QStringList tags{"inapp"};
    if (!tag.isEmpty())
        tags.append(tag);
    // The banners are looked up when the delay ends, not now, so they reflect the configuration
    // and player of that moment. The tag list is captured by value because this call has returned
    // by then. For "loginExpired" the lookup asks for "inapp" and "loginExpired" together.
    coroutineService->App.Schedule(BannerDelay, Callback([this, tags] {
                                       appSignals->OpenBanner.Dispatch(
                                           appModel->AppConfig.assets.GetBannersByTags(*appModel, tags));
                                   }));
}

void MVK_Command::OpenUnauthorizedAccessConfirmationPopup(const QString& message)
{
    // Dispatched before OpenPanel, so the layer is cleared before the new dialog is requested.
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::BlockerLayer);
    auto dialog = Confirmation("Confirmation_015", message.isEmpty() ? "Confirmation_016" : Markup::Escape(message));
    // Only the built-in text is a localization key. A message from outside is shown as it stands,
    // already escaped.
    dialog.IsMessageKey = dialog.ShouldLocalizeMessage = message.isEmpty();
    dialog.YesButtonText = "Confirmation_014";
    dialog.OnYesButtonClicked = Callback([this] { appSignals->LogOut.Dispatch(false); });
    OpenPanel(std::move(dialog));
}

void MVK_Command::OpenServiceUnavailableConfirmationPopup()
{
    OpenPanel(Confirmation("Confirmation_017", "Confirmation_018"));
}

// Neither button closes this dialog: one opens the support screen, the other the terms, and the
// user comes back to the same choice.
void MVK_Command::OpenForbiddenConfirmationPopup()
{
    auto dialog = Confirmation("Confirmation_027", "Confirmation_028");
    dialog.TextAlignment = Qt::AlignJustify;
    SetHelpDeskAsYes(dialog);
    dialog.NoButtonText = "Settings_004";
    dialog.OnNoButtonClicked = Callback(&MVK_Command::OpenTermsAndConditions);
    dialog.ShouldClosePopupWhenNoButtonClicked = false;
    OpenPanel(std::move(dialog));
}

void MVK_Command::OpenRetryConfirmationPopup(bool showQuitOnRetry, const QString& error)
{
    auto dialog = RetryDialog();
    dialog.Footer = ErrorFooter(error);
    dialog.OnYesButtonClicked = Callback(&MVK_Command::OnRetry);
    // With the flag set, the help desk takes the place of the cancel button, so no button of this
    // dialog calls OnCancel.
    if (showQuitOnRetry) {
        SetHelpDeskAsNo(dialog);
    } else {
        dialog.NoButtonText = "Common_004";
        dialog.OnNoButtonClicked = Callback(&MVK_Command::OnCancel);
    }
    OpenPanel(std::move(dialog));
}

void MVK_Command::OpenRegionUnavailableConfirmationPopup()
{
    OpenHelpDeskConfirmationPopup("Confirmation_020", "Confirmation_021");
}

void MVK_Command::ExceededOTPRequestLimitConfirmationPopup()
{
    OpenHelpDeskConfirmationPopup("Common_005", "Confirmation_094");
}

void MVK_Command::OpenUserUnavailableConfirmationPopup()
{
    OpenBackToLoginConfirmationPopup(Confirmation("Confirmation_022", "Confirmation_023"));
}

void MVK_Command::OpenUnsupportedDeviceConfirmationPopup(const QString& messageKey)
{
    OpenHelpDeskConfirmationPopup("Confirmation_024", messageKey);
}

void MVK_Command::OpenLoginFailedConfirmationPopup(const QString& error)
{
    // No button is set here, because OpenBackToLoginConfirmationPopup sets the Yes button. It
    // leaves the footer alone.
    auto dialog = Confirmation("Confirmation_030", "Confirmation_031");
    dialog.Footer = ErrorFooter(error);
    OpenBackToLoginConfirmationPopup(std::move(dialog));
}

void MVK_Command::OpenUpdateAvailableConfirmationPopup(bool isForcedUpdate)
{
    auto dialog = UpdateDialog(*localizationService, appModel->AppConfig.versions.GetLatestVersion(),
                               Callback(&MVK_Command::OnUpdateButtonClicked));
    // A forced update offers no cancelling: the second button leads to the help desk and leaves
    // the dialog open. An optional one lets the subclass carry on through OnCancel.
    if (isForcedUpdate) {
        SetHelpDeskAsNo(dialog);
    } else {
        dialog.NoButtonText = "Common_004";
        dialog.OnNoButtonClicked = Callback(&MVK_Command::OnCancel);
    }
    OpenPanel(std::move(dialog));
}

void MVK_Command::OpenAlreadyAProUserConfirmationPopup(const QString& popupName)
{
    analyticsService->LogEvent("already_a_pro_user");
    auto dialog = Confirmation("Confirmation_089", "Confirmation_091");
    dialog.Name = popupName;
    dialog.YesButtonText = "Common_003";
    dialog.OnYesButtonClicked = Callback([this] {
        appSignals->LogOut.Dispatch(true);
        // The banner waits for BannerDelay, so its lookup runs after the log-out signal has been
        // dispatched.
        OpenBannerPopup("loginExpired");
    });
    SetHelpDeskAsNo(dialog);
    OpenPanel(std::move(dialog));
}

void MVK_Command::OnUpdateButtonClicked()
{
    StartUpdate();
}

void MVK_Command::SetHelpDeskAsYes(MVK_ConfirmationPopupVo& dialog)
{
    dialog.YesButtonText = "HelpDesk_001";
    dialog.OnYesButtonClicked = Callback(&MVK_Command::OpenSupportScreen);
    dialog.ShouldClosePopupWhenYesButtonClicked = false;
}

void MVK_Command::SetHelpDeskAsNo(MVK_ConfirmationPopupVo& dialog)
{
    dialog.NoButtonText = "HelpDesk_001";
    dialog.OnNoButtonClicked = Callback(&MVK_Command::OpenSupportScreen);
    dialog.ShouldClosePopupWhenNoButtonClicked = false;
}

// Gives the footer in red markup. Without an error text it holds the command's name alone, so a
// failure can still be traced to its command.
QString MVK_Command::ErrorFooter(const QString& error) const
{
    if (error.isEmpty())
        return Format("<color=red>Error Code: {0}</color>", CommandName());
    // Cutting comes before escaping, so that the cut can't split an escape sequence. An error of
    // 300 characters becomes its first 240 and an ellipsis; one of exactly 240 stays whole.
    const QString shown = error.size() > LongestErrorText ? error.left(LongestErrorText) + u'…' : error;
    // Simplifying folds line breaks and runs of spaces into single spaces, which keeps the message
    // from spreading over many short lines.
    return Format("<color=red>Error Code: {0}\nError Message: {1}</color>", CommandName(),
                  Markup::Escape(shown.simplified()));
}

void MVK_Command::OpenHelpDeskConfirmationPopup(const QString& heading, const QString& message)
{
    auto dialog = Confirmation(heading, message);
    SetHelpDeskAsYes(dialog);
    OpenPanel(std::move(dialog));
}

// Takes the dialog by value and overwrites its Yes button; whatever else the caller has set is
// kept.
void MVK_Command::OpenBackToLoginConfirmationPopup(MVK_ConfirmationPopupVo dialog)
{
    dialog.YesButtonText = "Confirmation_014";
    dialog.OnYesButtonClicked = Callback(&MVK_Command::OpenLoginScreen);
    OpenPanel(std::move(dialog));
}

// The limit is stopped first, so it can't run out on a command that is being released. Forced
// releases and Fail come through here too, as they call the virtual Release.
void MVK_TimeoutCommand::Release()
{
    StopTimeout();
    MVK_Command::Release();
}

void MVK_TimeoutCommand::OnTimeout()
{
    Log("OnTimeout", "Timeout!");
}

void MVK_TimeoutCommand::StartTimeout(double seconds)
{
    // Returns before StopTimeout, so a limit that is already running goes on: after
    // StartTimeout(10), StartTimeout(0) changes nothing, while StartTimeout(5) replaces the ten
    // seconds with five.
    if (seconds <= 0)
        return;
    StopTimeout();
    Log("Timeout", "Started timeout of {0} seconds", seconds);
    timeoutCoroutine = coroutineService->App.Schedule(seconds, Callback(&MVK_TimeoutCommand::OnTimeLimit));
}

// Also called when no limit was ever started, since Release and StartTimeout don't check first.
void MVK_TimeoutCommand::StopTimeout()
{
    timeoutCoroutine.Stop();
}

void MVK_TimeoutCommand::OnTimeLimit()
{
    // A subclass may start a limit without being retained; its end is then ignored, and OnTimeout
    // can count on a retained command.
    if (IsRetained())
        OnTimeout();
}

} // namespace ostrel
