#include "shell/carousel/OSG_HeaderBannerView.h"

#include <QQuickWindow>

namespace ostrel::shell {
namespace {

constexpr double SlideTime = 0.5;

/// Whether any part of the item shows: in the window and not cut away by a clipping parent, such as a scrolled page.
bool IsInSight(const QQuickItem* item)
{
    if (!item->isVisible() || !item->window())
        return false;
    QRectF seen = item->mapRectToScene(item->boundingRect()) & item->window()->contentItem()->boundingRect();
    for (const QQuickItem* above = item->parentItem(); above && !seen.isEmpty(); above = above->parentItem()) {
        if (above->clip())
            seen &= above->mapRectToScene(above->boundingRect());
    }
    return !seen.isEmpty();
}

} // namespace

void OSG_HeaderBannerView::OnCreate()
{
    ListenToClick(previousButton->Clicked, &OSG_HeaderBannerView::OnPreviousClick);
    ListenToClick(nextButton->Clicked, &OSG_HeaderBannerView::OnNextClick);
}

void OSG_HeaderBannerView::Initialize(int bannersCount, double bannerSize)
{
    if (isRemoved)
        return;
    KillTween();
    totalBannersCount = bannersCount;
    currentBannerIndex = 0;
    bannerStride = bannerSize + ListScroller->spacing;
    Q_EMIT bannersChanged();

    ReloadData(true);
    const bool turns = bannersCount > 1;
    previousButton->setVisible(turns);
    nextButton->setVisible(turns);
    if (turns)
        SwitchBanner(0, true);
}

void OSG_HeaderBannerView::RemoveSection()
{
    if (std::exchange(isRemoved, true))
        return;
    KillTween();
    RemoveBannerSection.Dispatch(BANNERS_HEIGHT);
    strip->setVisible(false);
}

void OSG_HeaderBannerView::OnNextClick()
{
    if (bannerMoveTween.IsActive())
        return;
    const bool isLast = currentBannerIndex + 1 >= totalBannersCount;
    SwitchBanner(isLast ? 0 : currentBannerIndex + 1, isLast);
}

void OSG_HeaderBannerView::OnPreviousClick()
{
    if (bannerMoveTween.IsActive())
        return;
    const bool isFirst = currentBannerIndex == 0;
    SwitchBanner(isFirst ? totalBannersCount - 1 : currentBannerIndex - 1, isFirst);
}

void OSG_HeaderBannerView::SwitchBanner(int index, bool shouldSnap)
{
    KillTween();
    currentBannerIndex = index;
    Q_EMIT bannersChanged();
    bannerMoveTween = ListScroller->ScrollTo(index * bannerStride, shouldSnap ? 0 : SlideTime)
                          .SetEase(Ease::OutCubic)
                          .OnComplete(Guard(&OSG_HeaderBannerView::Reset));
}

void OSG_HeaderBannerView::Reset()
{
    automaticStep = Schedule(BANNER_REPEAT_TIME, [this] {
        // Out of sight the strip moves on without sliding: a slide redraws the whole window, also for nobody.
        if (IsInSight(this))
            return OnNextClick();
        const bool isLast = currentBannerIndex + 1 >= totalBannersCount;
        SwitchBanner(isLast ? 0 : currentBannerIndex + 1, true);
    });
}

void OSG_HeaderBannerView::KillTween()
{
    automaticStep.Stop();
    bannerMoveTween.Kill();
}

} // namespace ostrel::shell
