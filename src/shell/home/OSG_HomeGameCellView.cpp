/*
 * Shows one game as a tile and follows its link when tapped. Initialize picks the banner for the
 * player's country and requests it. The loader stays until BannerLoaded hears of that banner by
 * name, and only then do the name and tag appear.
 */
#include "shell/home/OSG_HomeGameCellView.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/services/MVK_IDownloadService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::shell {

void OSG_HomeGameCellView::OnCreate()
{
    Listen(downloadService->OnBannerLoaded, &OSG_HomeGameCellView::BannerLoaded);
    Listen(localizationService->OnSwitchLanguage, &OSG_HomeGameCellView::LocalizeTexts);
    ListenToClick(gameButton->Clicked, &OSG_HomeGameCellView::OnGameClick);
}

void OSG_HomeGameCellView::Initialize(const MVK_Game& game)
{
    gameVo = game;
    setObjectName(game.id);
    const auto country = appModel->Country();
    // A game featured in the player's country takes its "popular" banner; one that is not, or a
    // player without a known country, gets "other".
    banner = game.assets.GetBannerByTag(country && game.IsFeatured(country->countryCode) ? "popular" : "other");
    Initialize();
}

void OSG_HomeGameCellView::Initialize()
{
    StartRoutine([this]() -> Routine {
        // The request goes out after the current frame, and reads the banner as it is by then.
        co_await EndOfFrame();
        downloadService->LoadBanner(banner);
    });
}

void OSG_HomeGameCellView::BannerLoaded(const QImage& texture, const QString& bannerName)
{
    // Every tile hears of every banner, so each picks out its own by name.
    if (bannerName != (banner ? banner->name : QString()))
        return;
    bannerObject->setVisible(true);
    loaderObject->setVisible(false);
    // A null picture still ends the loading state; the tile then shows its texts without a new
    // image.
    if (!texture.isNull())
        image->SetImage(texture);
    LocalizeTexts();
    tagRect->setVisible(!gameVo.GetTag().isEmpty());
}

void OSG_HomeGameCellView::LocalizeTexts()
{
    // Both come from the server, and show as they are when they are no keys.
    localizationService->LocalizeText(nameText, Markup::Escape(gameVo.name));
    localizationService->LocalizeText(tagText, Markup::Escape(gameVo.GetTag()));
}

void OSG_HomeGameCellView::OnGameClick()
{
    if (!banner)
        return;
    appSignals->SetDeeplinking.Dispatch(banner->goToUrl);
    analyticsService->LogEvent(Format("click_{0}", gameVo.id));
}

} // namespace ostrel::shell
