/*
 * Chooses the banners for the strip and feeds them to its list. Assets, profile and language
 * arrive by separate signals, and each can lead to SetData, which picks the banners afresh.
 */
#include "shell/carousel/OSG_HeaderBannerMediator.h"

#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "shell/carousel/OSG_HeaderBannerCellView.h"

namespace ostrel::shell {

void OSG_HeaderBannerMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(localizationService->OnSwitchLanguage, &OSG_HeaderBannerMediator::SetData);
    Listen(appSignals->SetProfile, &OSG_HeaderBannerMediator::SetProfile);
    Listen(appSignals->SetHeaderBanners, &OSG_HeaderBannerMediator::SetHeaderBanners);
}

ListCell* OSG_HeaderBannerMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    auto* cell = list.GetCellView<OSG_HeaderBannerCellView>();
    cell->Initialize(headerBanners.value(dataIndex));
    return cell;
}

void OSG_HeaderBannerMediator::SetHeaderBanners(const MVK_Assets& newAssets)
{
    assets = newAssets;
    SetData();
}

void OSG_HeaderBannerMediator::SetProfile(const QString&, bool ok)
{
    if (ok)
        SetData();
}

void OSG_HeaderBannerMediator::SetData()
{
    // A profile or language can come before the assets; the loading mark is then left as it is.
    if (!assets)
        return;
    headerBanners = assets->GetHeaderBannersByProfileAndTag(*appModel, view->bannerTag);
    if (headerBanners.isEmpty()) {
        // Final for this view, which ignores Initialize once its section is removed.
        view->RemoveSection();
    } else {
        // The delegate has to be in place first, because Initialize reloads the list, which takes
        // its cells from the delegate.
        view->SetDelegate(this);
        view->Initialize(GetNumberOfCells(), BANNER_WIDTH);
    }
    view->Loading()->setVisible(false);
}

} // namespace ostrel::shell
