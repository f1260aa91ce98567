/*
 * Fills the card shown during a launch. LoadGame sets the title and colours from the launch table
 * and then asks for the logo, which arrives later through OnBannerLoaded. Download progress comes
 * by its own signal. logoName ties a logo request to its answer.
 */
#include "shell/home/OSG_GameLauncherView.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IDownloadService.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/text/Format.h"
#include "shell/home/LaunchTable.h"

namespace ostrel::shell {

void OSG_GameLauncherView::OnCreate()
{
    Listen(downloadService->OnBannerLoaded, &OSG_GameLauncherView::OnBannerLoaded);
    Listen(downloadService->OnBundleDownloading, &OSG_GameLauncherView::OnBundleDownloading);
    Listen(appSignals->LoadGame, &OSG_GameLauncherView::LoadGame);
}

void OSG_GameLauncherView::LoadGame(const QString& gameId)
{
    const LaunchEntry* entry = FindLaunchEntry(gameId);
    // Forgetting the old name and picture first keeps a late logo of the previous game off this
    // card.
    logoName.clear();
    gameLogoImage->SetImage({});
    backgroundImage->setVisible(entry);
    if (!entry)
        return;

    gameNameText->SetKey(entry->titleKey);
    infoText->SetKey("Home_017");
    backgroundImage->SetTint(entry->colour);
    // Qt multiplies the HSV value by 2.2. For #183F8A the value 138 becomes 303, past the limit of
    // 255, so the excess comes off the saturation and the glow turns paler.
    glowImage->SetTint(entry->colour.lighter(220));
    LoadLogo(gameId);
}

void OSG_GameLauncherView::LoadLogo(const QString& gameId)
{
    const auto& games = appModel->AppConfig.games;
    const auto game = std::ranges::find_if(
        games, [&](const MVK_Game& listed) { return listed.id.compare(gameId, Qt::CaseInsensitive) == 0; });
    if (game == games.end())
        return;
    if (const auto banner = game->assets.GetBannerByTag("logo")) {
        // The name is set before the request, so an answer given during the call would match too.
        logoName = banner->name;
        downloadService->LoadBanner(banner);
    }
}

void OSG_GameLauncherView::OnBannerLoaded(const QImage& texture, const QString& bannerName)
{
    // The signal reports banners that other views asked for as well.
    if (bannerName == logoName && !texture.isNull())
        gameLogoImage->SetImage(texture);
}

void OSG_GameLauncherView::OnBundleDownloading(const MVK_DownloadProgressVo& progress)
{
    progressBar->setVisible(true);
    loaderRect->setVisible(false);
    infoText->SetKey("Home_018");
    progressText->SetText(ToText(progress.currentProgress, "N0") + "% Completed");
    dataText->SetText(ToText(progress.downloadedSize, "N2") + " MB / " + progress.TotalSize() + " MB");
    progressBar->SetValue(progress.currentProgress);
}

} // namespace ostrel::shell
