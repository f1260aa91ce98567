#pragma once

#include "core/requests/MVK_IPanelView.h"
#include "core/requests/MVK_PanelVo.h"
#include "core/views/MVK_EventView.h"
#include "platform/tween/Tween.h"

namespace ostrel {

namespace MVK_PanelEnums {
Q_NAMESPACE
QML_NAMED_ELEMENT(PanelAnimation)
enum class MVK_AnimationType { NONE, PUNCH, SLIDE_IN_RIGHT, SLIDE_IN_LEFT, SLIDE_IN_TOP, SLIDE_IN_BOTTOM };
Q_ENUM_NS(MVK_AnimationType)
} // namespace MVK_PanelEnums

/// The base of every screen and popup. Opened by the panel manager, it fills its layer; once hidden it is destroyed.
class MVK_PanelView : public MVK_EventView, public MVK_IPanelView, public MVK_IAnimatablePanel {
    Q_OBJECT
    QML_ELEMENT
    /// What is animated; the whole panel when left out.
    SCENE_OPTIONAL(QQuickItem, contentRect)
    SCENE_VALUE(ostrel::MVK_PanelEnums::MVK_AnimationType, animationType, MVK_PanelEnums::MVK_AnimationType::NONE)
    /// Goes from 0 to 1 with the show animation and back with the hide animation, for a backdrop to fade with.
    Q_PROPERTY(double reveal MEMBER reveal NOTIFY revealChanged)

public:
    using MVK_EventView::MVK_EventView;

    QQuickItem* gameObj() override { return this; }
    void OnBackButtonClicked() override { }

    double AnimationTime() const override { return 0.5; }
    QQuickItem* Rect() override { return contentRect ? contentRect.Get() : this; }
    void Show() override;
    void Hide() override;
    void OnShowComplete() override { }
    void OnHideComplete() override;

    bool IsAnimating() const { return animation.IsActive(); }
    bool IsClosing() const { return closing; }

    /// The request as its own kind; none when the panel was opened with another.
    template <class Request>
    std::shared_ptr<Request> RequestAs() const
    {
        return std::dynamic_pointer_cast<Request>(panelVo);
    }

Q_SIGNALS:
    void revealChanged();

protected:
    void OnStart() override;

private:
    QPointF SlideOffset() const;
    void Animate(Tween motion, double targetReveal, void (MVK_PanelView::*finished)());

    Tween animation;
    double reveal = 1;
    bool closing = false;
};

} // namespace ostrel
