/*
 * Shows the banner named in the panel's request, loads its picture and follows its link on a
 * click.
 */
#include "shell/banner/OSG_BannerPopupView.h"

#include "core/panels/MVK_RecordPanelVo.h"
#include "core/services/MVK_IDownloadService.h"
#include "core/signals/MVK_AppSignals.h"

namespace ostrel::shell {

void OSG_BannerPopupView::OnStart()
{
    MVK_PanelView::OnStart();
    if (const auto request = RequestAs<MVK_BannerPopupVo>())
        banner = request->Banner;
    ListenToClick(closeButton->Clicked, &OSG_BannerPopupView::OnClickCloseButton);
    ListenToClick(bannerButton->Clicked, &OSG_BannerPopupView::OnClickBannerButton);
    // Listening starts before the load, so a picture delivered at once is not missed.
    Listen(downloadService->OnBannerLoaded, &OSG_BannerPopupView::BannerLoaded);
    downloadService->LoadBanner(banner);
}

void OSG_BannerPopupView::BannerLoaded(const QImage& texture, const QString& bannerName)
{
    // The signal can also report banners asked for elsewhere, so the name must match.
    if (banner && bannerName == banner->name && !texture.isNull())
        bannerImage->SetImage(texture);
}

void OSG_BannerPopupView::OnClickCloseButton()
{
    // Both buttons go dead at the first click, so that the close signal is not raised twice.
    closeButton->SetInteractable(false);
    bannerButton->SetInteractable(false);
    OnCloseButtonClicked.Dispatch();
}

void OSG_BannerPopupView::OnClickBannerButton()
{
    OnClickCloseButton();
    // An empty link would follow the one that waits in the model.
    if (banner && !banner->goToUrl.isEmpty())
        appSignals->SetDeeplinking.Dispatch(banner->goToUrl);
}

} // namespace ostrel::shell
