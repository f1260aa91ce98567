/*
 * Shows the multiplier, scrolls the scale beside it and flies the airplane along its curve. A new
 * value comes in through ModifyScaleMultiplier: a routine climbs the scale in steps, and
 * PlayAnimation steers the clip towards the value, lets the airplane hover at the top once the
 * scale has scrolled, or sets off the crash. OnUpdate moves the clip frame by frame, and Sample
 * turns its progress into position, rotation and fill. Initialize puts all this back to the start
 * and has to run before the first value.
 */
#include "games/jinsor/graph/JNS_GraphView.h"

#include "core/signals/MVK_AppSignals.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"

#include <QtMath>

namespace ostrel::jinsor {

namespace {

constexpr double LabelX = -5;
/// A slow rise and fall of the airplane while it stays at the top.
constexpr double HoverHeight = 10;
// Seconds for one swing: 10 up after 0.4, level at 0.8, 10 down at 1.2.
constexpr double HoverPeriod = 1.6;

QString MultiplierText(float value, const char* style)
{
    return ToText(double(value), style) + "x";
}

} // namespace

void JNS_GraphView::OnEnable()
{
    Listen(appSignals->UpdateInternal, &JNS_GraphView::OnUpdateInternal);
    SetUpdating(true);
}

void JNS_GraphView::OnDisable()
{
    scrollSequence.Kill(true);
    scrollSequence = {};
    StopListening(appSignals->UpdateInternal);
    SetUpdating(false);
}

void JNS_GraphView::Initialize()
{
    MultiplierValue = 1;
    // The longest interval that OnUpdate counts, so the first value is paced as if a full second
    // had passed.
    sinceUpdate = 1;
    multiplierGroup->setVisible(false);
    multiplierText->SetText(MultiplierText(1, "N2"));
    multiplierText->setProperty("crashed", false);
    InitializeScale();
    ResetAnimation();
}

void JNS_GraphView::InitializeScale()
{
    scrollSequence.Kill(true);
    scrollSequence = {};
    scaleMultipliers.clear();
    Transform::SetAnchoredPosition(scaleRect, {0, 0});
    const int count = JNS_Scale::LabelCount(scaleRect->height());
    // Labels are kept from one call to the next, and added when a taller scale needs more.
    // allLabels keeps the order they were made in, while recycling turns scaleMultipliers round,
    // so that list is built anew from it.
    while (allLabels.size() < count)
        allLabels.append(Stage::Get().Instantiate(labelTemplate.Get(), scaleRect));
    scale.Initialize(int(allLabels.size()));
    for (qsizetype index = 0; index < allLabels.size(); ++index) {
        QQuickItem* label = allLabels[index];
        label->setProperty("text", MultiplierText(scale.Values()[index], "N1"));
        Transform::SetAnchoredPosition(label, {LabelX, double(index) * JNS_Scale::SCALE_SECTION_HEIGHT});
        scaleMultipliers.append(label);
    }
}

void JNS_GraphView::ModifyScaleMultiplier(float value, bool isFlying)
{
    StartRoutine(ScaleRoutine(value));
    if (!isFlying) {
        scrollSequence.Kill(true);
        scrollSequence = Tween::Sequence(this);
    }
    PlayAnimation(isFlying);
}

Routine JNS_GraphView::ScaleRoutine(float value)
{
    const double interval = std::exchange(sinceUpdate, 0);
    // Needs the old MultiplierValue, so it has to come before the new one is stored.
    const float difference = JNS_Scale::Pace(value - MultiplierValue, interval);
    MultiplierValue = value;
    multiplierGroup->setVisible(true);
    multiplierText->SetText(MultiplierText(value, "N2"));
    // Later values wait for the steps that are running, and then catch up by the next update.
    const auto isScrolling = [this] { return scrollSequence.IsActive() && scrollSequence.IsPlaying(); };
    const double within = isScrolling() ? interval : std::numeric_limits<double>::infinity();
    co_await Until([isScrolling] { return !isScrolling(); });

    scrollSequence.Kill(true);
    scrollSequence = Tween::Sequence(this);
    // A newer value may have come in during the wait, so the climb goes by MultiplierValue and not
    // by the value passed in.
    if (scale.NeedsRebase(MultiplierValue)) {
        scale.Rebase(MultiplierValue);
        RelabelScale();
    }
    // Read after the rebase, which sets the scale back to 0.
    const double startY = Transform::AnchoredPosition(scaleRect).y();
    int section = 1;
    for (const JNS_ScaleStep& step : scale.Climb(MultiplierValue, difference, within)) {
        const double y = startY - section++ * JNS_Scale::SCALE_SECTION_HEIGHT;
        scrollSequence.Append(Tween::MoveAnchoredY(this, scaleRect, y, step.duration)
                                  .SetEase(Ease::Linear)
                                  .OnComplete(Guard([this, next = step.next] { RecycleBottomLabel(next); })));
    }
    scrollSequence.Play();
    co_await NextFrame();
}

void JNS_GraphView::RelabelScale()
{
    Transform::SetAnchoredPosition(scaleRect, {0, 0});
    for (qsizetype index = 0; index < scaleMultipliers.size() && index < scale.Values().size(); ++index) {
        scaleMultipliers[index]->setProperty("text", MultiplierText(scale.Values()[index], "N1"));
        Transform::SetAnchoredPosition(scaleMultipliers[index],
                                       {LabelX, double(index) * JNS_Scale::SCALE_SECTION_HEIGHT});
    }
}

void JNS_GraphView::RecycleBottomLabel(float next)
{
    if (scaleMultipliers.size() < 2)
        return;
    QQuickItem* bottom = scaleMultipliers.takeFirst();
    const double topY = Transform::AnchoredPosition(scaleMultipliers.last()).y();
    // The scale sinks by a section a step, so the label that drops out below is moved up inside
    // it: of labels at 0, 1 and 2 sections, the one at 0 goes to 3.
    Transform::SetAnchoredPosition(bottom, {LabelX, topY + JNS_Scale::SCALE_SECTION_HEIGHT});
    bottom->setProperty("text", MultiplierText(next, "N1"));
    scaleMultipliers.append(bottom);
}

void JNS_GraphView::PlayAnimation(bool isFlying)
{
    if (isFlying && scale.HasScrolled()) {
        // A clip that is still playing is left to run; the hover starts with a value that finds it
        // stopped.
        if (!airplaneRect->IsPlaying() && !stationary)
            PlayAirplaneAnimation(true, false);
    } else if (isFlying) {
        SyncFlyingAnimation(false);
        PlayAirplaneAnimation(false, false);
    } else {
        // The order matters: the sync places the airplane while stationary still holds it at the
        // top, the stop then hides it, and the crash takes over its place and angle.
        SyncFlyingAnimation(true);
        StopAirplaneAnimation();
        Transform::SetWorldPosition(crashRect, Transform::WorldPosition(airplaneRect));
        Transform::SetWorldRotation(crashRect, Transform::WorldRotation(airplaneRect));
        multiplierText->setProperty("crashed", true);
        SetLayer(0, CRASH_ANIMATION);
    }
}

void JNS_GraphView::SyncFlyingAnimation(bool forceSync)
{
    const double target = scale.TargetTime(MultiplierValue);
    // The gap taken as a speed closes it in one second: at 0.2 with a target of 0.5, the clip
    // moves on at 0.3 a second.
    const double speed = target - airplaneRect->Time();
    airplaneRect->SetSpeed(speed);
    // Too wide a gap, or a target behind the clip, is jumped, and a speed of 0 then holds the clip
    // there until the next sync.
    if (forceSync || speed > JNS_Scale::ANIMATION_HIGHEST_SPEED || target < airplaneRect->Time()) {
        airplaneRect->SetTime(target);
        Sample();
        airplaneRect->SetSpeed(0);
    }
}

void JNS_GraphView::PlayAirplaneAnimation(bool isAtTop, bool playOnlyBladeAnim)
{
    if (layers[1] != BLADE_ANIMATION)
        SetLayer(1, BLADE_ANIMATION);
    if (playOnlyBladeAnim)
        return;
    if (isAtTop) {
        airplaneRect->Stop();
        stationary = true;
        // The hover starts from 0, level with the end of the curve, so that the airplane does not
        // jump.
        stationaryTime = 0;
    } else {
        stationary = false;
        airplaneRect->Play();
    }
    if (layers[2] != CONTRAILS_ANIMATION)
        SetLayer(2, CONTRAILS_ANIMATION);
}

void JNS_GraphView::StopAirplaneAnimation()
{
    airplaneRect->Stop();
    stationary = false;
    propellerImage->setOpacity(0);
    airplaneImage->setOpacity(0);
    SetLayer(1, DEFAULT_ANIMATION);
    SetLayer(2, DEFAULT_ANIMATION);
}

void JNS_GraphView::ResetAirplaneAnimation()
{
    airplaneRect->SetTime(0);
    graphImage->setProperty("fillAmount", 0.0);
    propellerImage->setOpacity(1);
    airplaneImage->setOpacity(1);
    Transform::SetAnchoredPosition(airplaneRect, {0, 0});
    Transform::SetRotation(airplaneRect, 0);
}

void JNS_GraphView::ResetAnimation()
{
    SetLayer(0, DEFAULT_ANIMATION);
    // Stopping hides the airplane and the reset shows it again, so the two cannot change places.
    StopAirplaneAnimation();
    ResetAirplaneAnimation();
}

void JNS_GraphView::OnUpdateInternal(double /*seconds*/)
{
    if (airplaneRect->IsPlaying())
        SyncFlyingAnimation(true);
}

void JNS_GraphView::OnUpdate(double deltaTime)
{
    sinceUpdate = std::min(sinceUpdate + deltaTime, 1.0);
    if (stationary) {
        stationaryTime += deltaTime;
        Sample();
    } else if (airplaneRect->Advance(deltaTime)) {
        Sample();
    }
}

void JNS_GraphView::Sample()
{
    const double progress = stationary ? 1 : airplaneRect->Progress();
    const double width = curveRect->width();
    const double height = curveRect->height();
    // The curve is y = x², from its start at (0, 0) to the area's top right.
    const double hover = stationary ? HoverHeight * std::sin(2 * M_PI * stationaryTime / HoverPeriod) : 0;
    const QPointF point(progress * width, progress * progress * height + hover);
    Transform::SetAnchoredPosition(airplaneRect, point);
    // The slope of the curve, 2 * progress * height / width, as an angle that is toned down to 0.6
    // of itself: a slope of 1 gives 27 degrees and not 45.
    Transform::SetRotation(airplaneRect, qRadiansToDegrees(std::atan2(2 * progress * height, width)) * 0.6);
    graphImage->setProperty("fillAmount", progress);
}

void JNS_GraphView::SetLayer(int layer, const QString& state)
{
    if (layers[layer] == state)
        return;
    layers[layer] = state;
    Q_EMIT layersChanged();
}

} // namespace ostrel::jinsor
