#pragma once

#include "core/panels/MVK_ScrollView.h"
#include "ui/buttons/Button.h"

namespace ostrel::shell {

/// The strip of promotional pictures, which turns by itself. With no banner it hides `strip` and takes no height.
class OSG_HeaderBannerView : public MVK_ScrollView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, previousButton)
    SCENE_REF(Button, nextButton)
    SCENE_REF(QQuickItem, strip)
    /// The tag that this strip's banners carry, besides "header".
    SCENE_VALUE(QString, bannerTag, "home")
    /// The template draws a dot for each banner, and marks the current one.
    Q_PROPERTY(int totalBannersCount MEMBER totalBannersCount NOTIFY bannersChanged)
    Q_PROPERTY(int currentBannerIndex MEMBER currentBannerIndex NOTIFY bannersChanged)

public:
    static constexpr double BANNER_REPEAT_TIME = 5;
    static constexpr double BANNERS_HEIGHT = 350;

    /// Raised once, with the height that the strip gives back.
    Signal<double> RemoveBannerSection;

    void Initialize(int bannersCount, double bannerSize);
    void RemoveSection();

Q_SIGNALS:
    void bannersChanged();

protected:
    void OnCreate() override;

private:
    void OnNextClick();
    void OnPreviousClick();
    void SwitchBanner(int index, bool shouldSnap);
    void Reset();
    void KillTween();
    double PixelsPerUnit() const;

    int totalBannersCount = 0;
    int currentBannerIndex = 0;
    double bannerStride = 0;
    bool isRemoved = false;
    Tween bannerMoveTween;
    qint64 shownSlideStep = -1;
    RoutineHandle automaticStep;
};

} // namespace ostrel::shell
