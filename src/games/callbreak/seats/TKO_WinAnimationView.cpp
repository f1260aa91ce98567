/*
 * Plays a winner's star ring, crown and sun-ray on two timelines that run side by side. The
 * StarRoutine coroutine lights the pairs, shows the crown and then puts the stars out, while
 * animationSequence shrinks the crown and ends by showing the ray. Neither waits for the other, so
 * their timings must agree. PlayAnimation begins with Reset, so a replay midway starts from a
 * hidden layout.
 */
#include "games/callbreak/seats/TKO_WinAnimationView.h"

#include "platform/scene/Transform.h"

namespace ostrel::callbreak {

namespace {

constexpr double CrownStartScale = 2;
constexpr double CrownDrop = 0.5;
constexpr double StarStep = 0.05;
constexpr double CrownHold = 0.35;

} // namespace

void TKO_WinAnimationView::PlayAnimation()
{
    Reset();
    layout->setVisible(true);
    Transform::SetScale(crown, CrownStartScale);
    starRoutine = StartRoutine(StarRoutine());
    // A pair takes two StarSteps, so 20 stars need 10 * 2 * 0.05 = 1 s, and delay * 20 is 1 s as
    // well: the drop starts as the crown appears. Changing StarStep or delay alone parts them.
    animationSequence =
        Tween::Sequence(this)
            .Insert(delay * double(stars.size()), Tween::Scale(this, crown, 1, CrownDrop).SetEase(Ease::OutBounce))
            .OnComplete([this] { sunray->setVisible(true); });
}

void TKO_WinAnimationView::Reset()
{
    starRoutine.Stop();
    animationSequence.Kill();
    for (const Ref<QQuickItem>& star : stars)
        star->setVisible(false);
    starRing->SetFillAmount(0);
    sunray->setVisible(false);
    crown->setVisible(false);
    layout->setVisible(false);
}

Routine TKO_WinAnimationView::StarRoutine()
{
    const qsizetype half = stars.size() / 2;
    const auto pair = [&](qsizetype index, bool shown) {
        stars[index]->setVisible(shown);
        stars[half + index]->setVisible(shown);
    };
    for (qsizetype i = 0; i < half; ++i) {
        starRing->SetFillAmount(double(i) / double(half));
        co_await Seconds(StarStep);
        starRing->SetFillAmount(double(i + 1) / double(half));
        pair(i, true);
        co_await Seconds(StarStep);
    }
    crown->setVisible(true);
    co_await Seconds(CrownHold);
    for (qsizetype i = 0; i < half; ++i) {
        starRing->SetFillAmount(1 - double(i) / double(half));
        co_await Seconds(StarStep);
        starRing->SetFillAmount(1 - double(i + 1) / double(half));
        pair(i, false);
        co_await Seconds(StarStep);
    }
}

} // namespace ostrel::callbreak
