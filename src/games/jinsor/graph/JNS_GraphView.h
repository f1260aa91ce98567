#pragma once

#include "core/panels/MVK_PanelView.h"
#include "games/jinsor/graph/JNS_FlightClip.h"
#include "games/jinsor/graph/JNS_Scale.h"
#include "platform/tween/Tween.h"
#include "ui/text/Label.h"

#include <QQmlComponent>

namespace ostrel::jinsor {

/// The multiplier that the server sends, on a scale of labels that scrolls down as it climbs, and an airplane that
/// follows its curve until the scale scrolls and then stays at the top.
class JNS_GraphView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    /// Holds the labels; its height says how many.
    SCENE_REF(QQuickItem, scaleRect)
    SCENE_REF(QQmlComponent, labelTemplate)
    /// The area of the curve, from its bottom left to its top right.
    SCENE_REF(QQuickItem, curveRect)
    /// Uncovers the graph by its `fillAmount`.
    SCENE_REF(QQuickItem, graphImage)
    SCENE_REF(ostrel::jinsor::JNS_FlightClip, airplaneRect)
    SCENE_REF(QQuickItem, airplaneImage)
    SCENE_REF(QQuickItem, propellerImage)
    SCENE_REF(QQuickItem, crashRect)
    SCENE_REF(QQuickItem, multiplierGroup)
    SCENE_REF(ostrel::Label, multiplierText)
    Q_PROPERTY(QString crashLayer READ CrashLayer NOTIFY layersChanged)
    Q_PROPERTY(QString bladeLayer READ BladeLayer NOTIFY layersChanged)
    Q_PROPERTY(QString contrailsLayer READ ContrailsLayer NOTIFY layersChanged)

public:
    static constexpr const char* FLYING_ANIMATION = "Flying";
    static constexpr const char* STATIONARY_ANIMATION = "Stationary";
    /// The states of the airplane's three layers (crash; propeller; trail), which the template draws.
    static constexpr const char* CRASH_ANIMATION = "Crash";
    static constexpr const char* BLADE_ANIMATION = "Blade";
    static constexpr const char* CONTRAILS_ANIMATION = "Contrails";
    static constexpr const char* DEFAULT_ANIMATION = "Default";

    using MVK_PanelView::MVK_PanelView;

    /// The last multiplier shown; the cash-out asks for it.
    float MultiplierValue = 1;

    void Initialize();
    void ModifyScaleMultiplier(float value, bool isFlying);
    void PlayAirplaneAnimation(bool isAtTop, bool playOnlyBladeAnim);

    const JNS_Scale& Scale() const { return scale; }
    /// The airplane itself, which plays the "Flying" clip.
    const JNS_FlightClip& FlyingClip() const { return *airplaneRect; }
    bool IsStationary() const { return stationary; }
    QString CrashLayer() const { return layers[0]; }
    QString BladeLayer() const { return layers[1]; }
    QString ContrailsLayer() const { return layers[2]; }

Q_SIGNALS:
    void layersChanged();

protected:
    void OnEnable() override;
    void OnUpdate(double deltaTime) override;
    void OnDisable() override;

private:
    void InitializeScale();
    Routine ScaleRoutine(float value);
    void RecycleBottomLabel(float next);
    void RelabelScale();
    void PlayAnimation(bool isFlying);
    void SyncFlyingAnimation(bool forceSync);
    void StopAirplaneAnimation();
    void ResetAirplaneAnimation();
    void ResetAnimation();
    void OnUpdateInternal(double seconds);
    void SetLayer(int layer, const QString& state);
    /// Puts the airplane and the graph's fill where the clip stands.
    void Sample();

    JNS_Scale scale;
    /// In order from the bottom; created once and recycled.
    QList<QPointer<QQuickItem>> scaleMultipliers;
    QList<QPointer<QQuickItem>> allLabels;
    Tween scrollSequence;
    /// Since the multiplier last changed; a second or more counts as a second.
    double sinceUpdate = 1;
    bool stationary = false;
    double stationaryTime = 0;
    QString layers[3] = {DEFAULT_ANIMATION, DEFAULT_ANIMATION, DEFAULT_ANIMATION};
};

} // namespace ostrel::jinsor
