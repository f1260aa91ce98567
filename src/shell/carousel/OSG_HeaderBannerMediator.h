/*
 * Declares the link between the assets and the strip: it holds the chosen banners and, as the
 * list's delegate, tells their number, size and cells.
 */
#pragma once

#include "core/config/MVK_Assets.h"
#include "core/views/MVK_EventMediator.h"
#include "shell/carousel/OSG_HeaderBannerView.h"

namespace ostrel::shell {

class OSG_HeaderBannerMediator : public MVK_EventMediator, public ListDelegate {
public:
    // The view adds the list's spacing to get the step from banner to banner: a spacing of 20
    // would make it 1000.
    static constexpr double BANNER_WIDTH = 980;

    ViewOf<OSG_HeaderBannerView> view{this};

    int GetNumberOfCells() override { return int(headerBanners.size()); }
    double GetCellViewSize(int) override { return BANNER_WIDTH; }
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;

private:
    void SetHeaderBanners(const MVK_Assets& newAssets);
    void SetProfile(const QString& source, bool ok);
    void SetData();

    std::optional<MVK_Assets> assets;
    QList<MVK_Banner> headerBanners;
};

} // namespace ostrel::shell
