/*
 * Drives the referral popup: copies the code, shares an invitation with a screenshot, and opens
 * the history and the leaderboard. Presses arrive as signals of the view and links as segments,
 * and both end in the same handlers. The code and the offers are drawn once at the start from the
 * model.
 */
#include "account/referral/OSG_ReferAndEarnPopupMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/sharing/ScreenshotShare.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/device/Device.h"

namespace ostrel::account {

namespace {

const QString ProductName = "Ostrel";
// The places are filled by OnInviteButtonClick in this order: product name, referral code,
// website. The asterisks around the code are sent as they are; some chat apps show them as bold.
const QString Invitation = "Hey there!\n\nI’m inviting you to play {0} and win real cash with me.\n\n"
                           "Sign-up using my referral code *{1}*.\n\nDownload now: {2}\n\n"
                           "Message and data rates may apply.";
constexpr double SecondsBeforeSheet = 0.5;

} // namespace

void OSG_ReferAndEarnPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->ReferralCodeClickAction, &OSG_ReferAndEarnPopupMediator::OnReferralCodeButtonClick);
    Listen(view->InviteClickAction, &OSG_ReferAndEarnPopupMediator::OnInviteButtonClick);
    Listen(view->ReferralHistoryClickAction, &OSG_ReferAndEarnPopupMediator::OnReferralHistoryButtonClick);
    Listen(view->LeaderboardClickAction, &OSG_ReferAndEarnPopupMediator::OnLeaderboardButtonClick);
    // Goes straight to the view, since a new language changes only its texts, not the code or
    // which offers are visible.
    Listen(localizationService->OnSwitchLanguage, view.Get(), &OSG_ReferAndEarnPopupView::LocalizeTexts);
    Listen(appSignals->GetDeeplinking, &OSG_ReferAndEarnPopupMediator::OnDeeplinking);
}

void OSG_ReferAndEarnPopupMediator::OnStart()
{
    view->referralCodeText->SetPlainText(appModel->Profile.referral.code);
    view->SetReferralBonusAndCommission();
    appSignals->SetHeaderBanners.Dispatch(appModel->AppConfig.assets);
}

void OSG_ReferAndEarnPopupMediator::OnReferralCodeButtonClick()
{
    // Taken from the label that OnStart filled, so the player copies exactly what is on the
    // screen.
    const QString code = view->referralCodeText->PlainText();
    device->CopyToClipboard(code);
    device->ShowToast(Format(localizationService->GetText("ReferAndEarn_513"), code));
}

void OSG_ReferAndEarnPopupMediator::OnInviteButtonClick()
{
    ScreenshotShare share;
    share.fileName = "ReferAndEarn.png";
    share.request.title = ProductName;
    share.request.subject = ProductName;
    share.request.text =
        Format(Invitation, ProductName, appModel->Profile.referral.code, appModel->AppConfig.support.website);
    share.secondsBeforeCapture = 0;
    // The capture has no delay of its own, while the sheet is held back by half a second.
    share.secondsBeforeSheet = SecondsBeforeSheet;
    share.onMissing = [](const QString& path) {
        MVK_Debug::LogErrorFormat("<OSG_ReferAndEarnPopupMediator/OnInviteButtonClick> Screenshot not found at {0}",
                                  path);
        return true;
    };
    // Captures the service and not this mediator, because the routine is started on `App` and is
    // not bound to the life of the popup.
    share.onSheetOpened = [analytics = &*analyticsService] { analytics->Shared(); };
    coroutineService->App.StartRoutine(ShareScreenshot(*device, std::move(share)));
}

void OSG_ReferAndEarnPopupMediator::OnDeeplinking(const QString& segment)
{
    // The first match wins, so the order counts for a segment with several of these words:
    // "ReferralHistoryInvite" opens the history and shares nothing. A segment with none of them is
    // ignored.
    if (segment.contains("ReferralLeaderboard", Qt::CaseInsensitive))
        OnLeaderboardButtonClick();
    else if (segment.contains("ReferralHistory", Qt::CaseInsensitive))
        OnReferralHistoryButtonClick();
    else if (segment.contains("Invite", Qt::CaseInsensitive))
        OnInviteButtonClick();
}

} // namespace ostrel::account
