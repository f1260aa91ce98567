#include "shell/carousel/OSG_HeaderBannerView.h"

#include "platform/routines/Clock.h"
#include "ui/frames/Ground.h"

#include <QQuickWindow>
#include <QtMath>

namespace ostrel::shell {
namespace {

constexpr double SlideTime = 0.5;
/// Each step of a slide draws the whole window again: a slide shows no more steps a second than the eye needs to see
/// it glide, and none that would move it by less than a unit.
constexpr double SlideStepsPerSecond = 30;
constexpr double LeastSlideStep = 1;

/// Whether `above` is painted over `below`: siblings by their z and then their order, a child over its parent.
bool IsPaintedOver(const QQuickItem* above, const QQuickItem* below)
{
    QList<const QQuickItem*> belowChain;
    for (const QQuickItem* item = below; item; item = item->parentItem())
        belowChain.prepend(item);
    QList<const QQuickItem*> aboveChain;
    for (const QQuickItem* item = above; item; item = item->parentItem())
        aboveChain.prepend(item);
    qsizetype common = 0;
    while (common < belowChain.size() && common < aboveChain.size() && belowChain[common] == aboveChain[common])
        ++common;
    if (common == 0 || common == aboveChain.size())
        return false;
    if (common == belowChain.size())
        return aboveChain[common]->z() >= 0;
    const QQuickItem* a = aboveChain[common];
    const QQuickItem* b = belowChain[common];
    if (a->z() != b->z())
        return a->z() > b->z();
    const QList<QQuickItem*> siblings = a->parentItem()->childItems();
    return siblings.indexOf(a) > siblings.indexOf(b);
}

bool IsOpaqueOnScreen(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (item->opacity() < 1)
            return false;
    }
    return true;
}

/// Whether a screen's ground, as a full-screen popup's, lies over the whole of `seen` (in the window's coordinates).
bool IsCoveredByGround(const QQuickItem* item, const QRectF& seen, const QQuickItem* under)
{
    for (const QQuickItem* child : under->childItems()) {
        if (!child->isVisible())
            continue;
        if (qobject_cast<const Ground*>(child) && child->mapRectToScene(child->boundingRect()).contains(seen)
            && IsOpaqueOnScreen(child) && IsPaintedOver(child, item))
            return true;
        if (IsCoveredByGround(item, seen, child))
            return true;
    }
    return false;
}

/// Whether any part of the item shows: in the window, not cut away by a clipping parent, such as a scrolled page, and
/// not under the ground of a popup that fills the screen.
bool IsInSight(const QQuickItem* item)
{
    if (!item->isVisible() || !item->window())
        return false;
    const QQuickItem* root = item->window()->contentItem();
    QRectF seen = item->mapRectToScene(item->boundingRect()) & root->boundingRect();
    for (const QQuickItem* above = item->parentItem(); above && !seen.isEmpty(); above = above->parentItem()) {
        if (above->clip())
            seen &= above->mapRectToScene(above->boundingRect());
    }
    return !seen.isEmpty() && !IsCoveredByGround(item, seen, root);
}

} // namespace

double OSG_HeaderBannerView::PixelsPerUnit() const
{
    return window() ? mapRectToScene(QRectF(0, 0, 1, 1)).width() * window()->effectiveDevicePixelRatio() : 1;
}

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
    const double target = index * bannerStride;
    if (shouldSnap) {
        bannerMoveTween = ListScroller->ScrollTo(target, 0).OnComplete(Guard(&OSG_HeaderBannerView::Reset));
        return;
    }
    shownSlideStep = -1;
    bannerMoveTween =
        Tween::Number(this, ListScroller->ScrollPosition(), target, SlideTime,
                      [this, target](double at) {
                          // The last of the way, under a pixel, is not seen: the slide ends there, not a frame later.
                          if (std::abs(target - at) * PixelsPerUnit() < 1)
                              at = target;
                          const qint64 step = qFloor(Clock::Get().RealTime() * SlideStepsPerSecond);
                          if (step == shownSlideStep || std::abs(at - ListScroller->ScrollPosition()) < LeastSlideStep)
                              return;
                          shownSlideStep = step;
                          ListScroller->SetScrollPosition(at);
                      })
            .SetEase(Ease::OutCubic)
            .OnComplete(Guard([this, target] {
                ListScroller->SetScrollPosition(target);
                Reset();
            }));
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
