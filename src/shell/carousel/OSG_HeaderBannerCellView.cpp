/*
 * Fills one cell of the banner strip: a loader stands in until the picture of its banner is
 * reported, and a click sends the banner's link.
 */
#include "shell/carousel/OSG_HeaderBannerCellView.h"

#include "core/services/MVK_IDownloadService.h"
#include "core/signals/MVK_AppSignals.h"

namespace ostrel::shell {

void OSG_HeaderBannerCellView::OnCreate()
{
    Listen(downloadService->OnBannerLoaded, &OSG_HeaderBannerCellView::BannerLoaded);
    ListenToClick(button->Clicked, &OSG_HeaderBannerCellView::OnGameClick);
}

void OSG_HeaderBannerCellView::Initialize(const MVK_Banner& newBanner)
{
    banner = newBanner;
    Reset();
    // The load waits for the end of the frame and reads banner only then, so it asks for the
    // latest one given to the cell.
    StartRoutine([this]() -> Routine {
        co_await EndOfFrame();
        downloadService->LoadBanner(banner);
    });
}

void OSG_HeaderBannerCellView::Reset()
{
    text->SetText({});
    image->SetImage({});
    loaderObject->setVisible(true);
    bannerObject->setVisible(false);
}

void OSG_HeaderBannerCellView::BannerLoaded(const QImage& texture, const QString& bannerName)
{
    // A cell given a new banner can still hear of the old one, or of another cell's.
    if (bannerName != banner.name)
        return;
    bannerObject->setVisible(true);
    loaderObject->setVisible(false);
    // A null picture still ends the loader and shows the text.
    if (!texture.isNull())
        image->SetImage(texture);
    text->SetPlainText(banner.text);
}

void OSG_HeaderBannerCellView::OnGameClick()
{
    appSignals->SetDeeplinking.Dispatch(banner.goToUrl);
}

} // namespace ostrel::shell
