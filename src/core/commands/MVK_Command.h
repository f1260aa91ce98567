#pragma once

#include "core/requests/MVK_Dialogs.h"
#include "core/views/MVK_Actor.h"
#include "platform/injection/Command.h"

namespace ostrel {

class MVK_IPanelView;

/// The base of every command: logs its life, lets go when its panel closes, and opens the dialogs that many share.
class MVK_Command : public MVK_Actor<Command> {
public:
    /// Subclasses call this first.
    void Execute() override;
    void Retain() override;
    void Release() override;
    /// Ends the sequence, and then releases.
    void Fail() override;
    /// The buttons of the retry dialog.
    virtual void OnRetry();
    virtual void OnCancel();

    /// Also the error code that a failure's dialog shows.
    const QString& CommandName() const { return ShortName(); }

protected:
    void OpenSupportScreen();
    void OpenTermsAndConditions();
    /// Shows one of the in-app banners with this tag, a moment later.
    void OpenBannerPopup(const QString& tag);

    /// `message` and `error` are plain text from outside; they are escaped here.
    void OpenUnauthorizedAccessConfirmationPopup(const QString& message = {});
    void OpenServiceUnavailableConfirmationPopup();
    void OpenForbiddenConfirmationPopup();
    void OpenRetryConfirmationPopup(bool showQuitOnRetry, const QString& error = {});
    void OpenRegionUnavailableConfirmationPopup();
    void ExceededOTPRequestLimitConfirmationPopup();
    void OpenUserUnavailableConfirmationPopup();
    void OpenUnsupportedDeviceConfirmationPopup(const QString& messageKey);
    void OpenLoginFailedConfirmationPopup(const QString& error = {});
    void OpenUpdateAvailableConfirmationPopup(bool isForcedUpdate);
    void OpenAlreadyAProUserConfirmationPopup(const QString& popupName = MVK_PopupNames::CONFIRMATION_POPUP);
    void OnUpdateButtonClicked();

    /// The pieces of those dialogs, which begin as a `Confirmation`. The help-desk button leaves its dialog open.
    void SetHelpDeskAsYes(MVK_ConfirmationPopupVo& dialog);
    void SetHelpDeskAsNo(MVK_ConfirmationPopupVo& dialog);
    QString ErrorFooter(const QString& error) const;

    /// The panel that asked. Closing it releases the command.
    QString PanelName;

    Inject<MVK_IAttributionService> attributionService{this};
    Inject<MVK_ISocialService> socialService{this};
    Inject<MVK_IPushService> pushService{this};
    Inject<MVK_IBackendService> backendService{this};
    Inject<MVK_IPaymentService> paymentService{this};
    Inject<MVK_IProfanityService> profanityService{this};
    Inject<MVK_IReviewService> reviewService{this};
    Inject<MVK_ISupportService> supportService{this};
    Inject<MVK_IConnectivityService> connectivityService{this};

private:
    void OnReleaseAllCommands();
    void OnClosePanel(MVK_IPanelView* panelView);
    void OpenHelpDeskConfirmationPopup(const QString& heading, const QString& message);
    void OpenBackToLoginConfirmationPopup(MVK_ConfirmationPopupVo dialog);
};

/// The base of a command that waits for a socket's answer, with a time limit.
class MVK_TimeoutCommand : public MVK_Command {
public:
    void Release() override;
    /// The limit has passed while the command was retained.
    virtual void OnTimeout();

protected:
    /// Starts the limit anew; does nothing unless `seconds` is above 0.
    void StartTimeout(double seconds);
    void StopTimeout();

private:
    void OnTimeLimit();

    RoutineHandle timeoutCoroutine;
};

} // namespace ostrel
