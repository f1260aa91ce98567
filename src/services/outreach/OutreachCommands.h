#pragma once

#include "core/commands/MVK_BackendCommand.h"

namespace ostrel {
class MVK_EventMediator;
}

namespace ostrel::services {

/// Shows one banner of a list, picked at random.
class MVK_OpenBannerCommand : public MVK_Command {
public:
    void Execute() override;
};

/// Asks the player, every so many occasions, to rate the application.
class MVK_ReviewCommand : public MVK_Command {
public:
    void Execute() override;

private:
    void CheckAndAskForReview();
    void OpenReviewConfirmationPopup();
    void OnRateButtonClicked();
    void OnDontAskAgainButtonClicked();

    bool isForcedReview = false;
    QString confirmationPopupName;
};

/// Opens the support chat: the native one if there is one, else its web page.
class MVK_SupportCommand : public MVK_Command {
public:
    void Execute() override;

private:
    void OpenChatSupport();
};

class MVK_SendFeedbackCommand : public MVK_RetryOrCancelCommand {
public:
    void Execute() override;
    void OnCancel() override;

private:
    void OnSuccess(const MVK_BackendResponseVo& response) override;

    Weak<MVK_EventMediator> eventMediator;
    QString confirmationPopupName;
};

} // namespace ostrel::services
