/*
 * Carries out steps that follow a login: passing the player's details to analytics, making sure of
 * a playable state, and opening the home screen. They read the profile from the application model,
 * so it has to be loaded before they run. Selecting a state can hold the sequence back, while
 * opening home leaves a routine running that keeps asking about pending deposits after the command
 * itself is done.
 */
#include "services/signin/PostSignInCommands.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/services/MVK_IPushService.h"
#include "core/signals/MVK_AppSignals.h"
#include "services/deposits/PendingDeposits.h"
#include "services/dialogs/Pacing.h"

namespace ostrel::services {

void MVK_InitializeAnalyticsCommand::Execute()
{
    MVK_Command::Execute();
    const MVK_ProfileResponseVo& profile = appModel->Profile;
    analyticsService->Login(profile.name, profile.email, profile.username, profile.mobileNumber.number);
}

void MVK_SelectStateCommand::Execute()
{
    MVK_Command::Execute();
    CheckAndOpenStatePopup();
}

void MVK_SelectStateCommand::CheckAndOpenStatePopup()
{
    // Returning without Retain lets the sequence go straight on; only a player who still needs a
    // state makes it wait.
    if (appModel->IsValidState() || MVK_Constants::IS_GLOBALLY_AVAILABLE)
        return;
    Retain();
    coroutineService->App.Schedule(PopupDelay, Callback(&MVK_SelectStateCommand::OpenStatePopup));
}

void MVK_SelectStateCommand::OpenStatePopup()
{
    Listen(appSignals->SetProfile, &MVK_SelectStateCommand::OnStateSaved);
    OpenPopup(MVK_PopupNames::STATE_POPUP);
}

void MVK_SelectStateCommand::OnStateSaved(const QString& updateSource, bool updateStatus)
{
    // SetProfile also answers other updates, such as "Profile", so only a successful one with the
    // source "State" ends the wait. After a failed save the listener stays, and the player can try
    // again.
    if (updateSource != "State" || !updateStatus)
        return;
    StopListening(appSignals->SetProfile);
    Release();
}

void MVK_OpenHomeCommand::Execute()
{
    MVK_Command::Execute();
    OpenScreen(MVK_ScreenNames::HOME_SCREEN);
    OpenPanel(MVK_PopupVo(MVK_PopupNames::NOTIFICATION_POPUP, MVK_PanelConstants::NotificationLayer));
    OpenPanel(MVK_ScreenVo(MVK_ScreenNames::BLOCKER_SCREEN, MVK_PanelConstants::BlockerLayer));
    // A warned player gets the warning in place of the banners, not on top of them.
    if (appModel->Profile.isWarned)
        OpenIsWarnedConfirmationPopup();
    else
        appSignals->OpenBanner.Dispatch(appModel->AppConfig.assets.GetBannersByTags(*appModel, {"inapp", "home"}));
    pushService->ShowInAppMessage();
    StartPendingIdsStatusCheck();
}

void MVK_OpenHomeCommand::OpenIsWarnedConfirmationPopup()
{
    auto dialog = Confirmation("Confirmation_119", "Confirmation_120");
    dialog.TextAlignment = Qt::AlignJustify;
    dialog.YesButtonText = "Common_031";
    dialog.OnYesButtonClicked = Callback(&MVK_OpenHomeCommand::AcceptWarning);
    dialog.NoButtonText = "Profile_015";
    dialog.OnNoButtonClicked = Callback(&MVK_OpenHomeCommand::OpenTermsAndConditions);
    // The No button only opens the terms, so the warning stays open behind them and can still be
    // accepted afterwards.
    dialog.ShouldClosePopupWhenNoButtonClicked = false;
    OpenPanel(std::move(dialog));
}

void MVK_OpenHomeCommand::AcceptWarning()
{
    appSignals->AcceptWarning.Dispatch();
}

void MVK_OpenHomeCommand::OpenTermsAndConditions()
{
    OpenWebview(appModel->AppConfig.support.TermsAndConditions(), "Settings_004");
}

void MVK_OpenHomeCommand::StartPendingIdsStatusCheck()
{
    // A stored routine means the check is already running; opening home again must not start a
    // second one that asks about the same orders.
    if (appModel->PendingOrderIdsCoroutine || !appModel->AppConfig.payments.IsPendingIdsStatusCheckEnabled())
        return;
    Log("StartPendingIdsStatusCheck", "Pending transaction IDs status check started.");
    appModel->PendingOrderIdsCoroutine = coroutineService->App.StartRoutine(ProcessDeopsitOrderIds());
}

Routine MVK_OpenHomeCommand::ProcessDeopsitOrderIds()
{
    // The routine outlives Execute and uses members after each pause, so it holds a reference to
    // its own command.
    const auto keepAlive = shared_from_this();
    while (appModel->AppConfig.payments.IsPendingIdsStatusCheckEnabled()) {
        // Read afresh in each round, so deposits stored during the pause are included and expired
        // ones are dropped before anything is asked.
        PendingDeposits pending(appModel->PersistentData);
        pending.DropExpired();
        for (const QString& orderId : pending.NewestFirst())
            appSignals->GetDepositStatus.Dispatch(orderId, /*onlyAnalytics=*/true);
        co_await Seconds(appModel->AppConfig.payments.pendingIdsStatusCheckFrequency);
    }
}

} // namespace ostrel::services
