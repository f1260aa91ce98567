/*
 * Commands that show a banner, ask for a rating, open the support chat and send feedback. Apart
 * from the support command, they take their arguments by position from the signal's data. The
 * rating request keeps its count and the player's refusal in the model's PersistentData, so both
 * outlast a single command. The feedback command stores what its answer will need before it sends
 * the request.
 */
#include "services/outreach/OutreachCommands.h"

#include "core/auth/MVK_IAuthService.h"
#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_RecordPanelVo.h"
#include "core/profile/ProfileRequests.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/services/MVK_IReviewService.h"
#include "core/services/MVK_ISupportService.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "core/views/MVK_EventMediator.h"
#include "platform/device/Device.h"
#include "platform/net/Address.h"

#include <QRandomGenerator>

namespace ostrel::services {

using MVK_SignalDataParser::Parse;

void MVK_OpenBannerCommand::Execute()
{
    MVK_Command::Execute();
    const auto banners = Parse<QList<MVK_Banner>>(data, 0);
    // There must be at least one banner, as the random index below is drawn from 0 up to, but not
    // including, the size.
    if (banners.isEmpty())
        return;
    MVK_BannerPopupVo popup;
    popup.Banner = banners[QRandomGenerator::global()->bounded(banners.size())];
    OpenPanel(std::move(popup));
}

void MVK_ReviewCommand::Execute()
{
    MVK_Command::Execute();
    isForcedReview = Parse<bool>(data, 0);
    confirmationPopupName = Parse<QString>(data, 1);
    CheckAndAskForReview();
}

void MVK_ReviewCommand::CheckAndAskForReview()
{
    const MVK_Reviews& reviews = appModel->AppConfig.reviews;
    // A reference, so the changes below reach the count in the model.
    int& count = appModel->PersistentData.reviewPopupAppearanceCount;
    if (!reviews.isEnabled)
        return;
    // A forced request passes over both the player's refusal and the frequency, but not over
    // isEnabled above. It also starts the count afresh.
    if (isForcedReview) {
        count = 0;
        return OnRateButtonClicked();
    }
    if (!appModel->PersistentData.canAskForReview)
        return Log("CanAskForReview", "Reviews disabled by user.");

    // With a frequency of 3 and a count of 0, two calls raise the count to 1 and 2. The third
    // reaches 3, sets it back to 0 and opens the dialog, so the log below then shows 0.
    if (++count >= reviews.frequency) {
        count = 0;
        OpenReviewConfirmationPopup();
    }
    Log("CanAskForReview", "AppearanceCount: {0}", count);
}

void MVK_ReviewCommand::OpenReviewConfirmationPopup()
{
    auto dialog = Confirmation("Confirmation_036", "Confirmation_037");
    dialog.Name = confirmationPopupName;
    dialog.YesButtonText = "Confirmation_040";
    dialog.OnYesButtonClicked = Callback(&MVK_ReviewCommand::OnRateButtonClicked);
    dialog.NoButtonText = "Common_007";
    dialog.OnNoButtonClicked = Callback(&MVK_ReviewCommand::OnDontAskAgainButtonClicked);
    OpenPanel(std::move(dialog));
}

void MVK_ReviewCommand::OnRateButtonClicked()
{
    reviewService->Review(/*isForcedReview=*/true, appModel->AppConfig.builds.GetReviewUrl());
}

void MVK_ReviewCommand::OnDontAskAgainButtonClicked()
{
    // While this is false, CheckAndAskForReview turns away each request that is not forced.
    appModel->PersistentData.canAskForReview = false;
    appModel->PersistentData.Save();
    Log("OnDontAskAgainButtonClicked", "Reviews disabled by user.");
}

void MVK_SupportCommand::Execute()
{
    MVK_Command::Execute();
    OpenChatSupport();
}

void MVK_SupportCommand::OpenChatSupport()
{
    const MVK_Support& support = appModel->AppConfig.support;
    const MVK_ProfileResponseVo& profile = appModel->Profile;
    // The web page below is the fallback for when Chat returns false.
    if (supportService->Chat(support.crispId, profile.username, profile.mobileNumber.number))
        return;

    const QString token = authService->GetAuthToken();
    // Builds the address twice from the same values: with an empty token for the log, and with the
    // real one for the page. GetChatUrl is told whether a token exists, not whether it is shown,
    // so both addresses start from the same URL.
    const auto addressWith = [&](const QString& shownToken) {
        return FormatAddress(support.GetChatUrl(!token.isEmpty()), support.crispId, profile.username,
                             profile.mobileNumber.number, shownToken);
    };
    Log("OpenChatSupport", "Url: {0}", addressWith(""));

    if (appModel->AppConfig.features.openSupportPageExternally) {
        device->OpenUrl(addressWith(token));
        return;
    }
    MVK_WebViewPopupVo page;
    page.Url = addressWith(token);
    page.HeaderKey = "HelpDesk_001";
    page.ShowFullScreen = true;
    OpenPanel(std::move(page));
}

void MVK_SendFeedbackCommand::Execute()
{
    MVK_BackendCommand::Execute();
    PanelName = MVK_PopupNames::HELP_DESK_POPUP;
    // A weak reference, since the mediator may be gone when the answer comes; OnSuccess and
    // OnCancel test it first. This and the popup's name are set before SendPost because those
    // methods read them.
    eventMediator = Parse<Weak<MVK_EventMediator>>(data, 1);
    confirmationPopupName = Parse<QString>(data, 2);
    SendPost(MVK_RequestEndpoints::FEEDBACK, Parse<MVK_FeedbackRequestVo>(data, 0));
}

void MVK_SendFeedbackCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    auto thanks = Notice("Common_018", "Confirmation_011");
    thanks.Name = confirmationPopupName;
    OpenPanel(std::move(thanks));
    if (eventMediator)
        eventMediator->OnSuccess();
    MVK_BackendCommand::OnSuccess(response);
}

void MVK_SendFeedbackCommand::OnCancel()
{
    if (eventMediator)
        eventMediator->OnCancel();
    MVK_BackendCommand::OnCancel();
}

} // namespace ostrel::services
