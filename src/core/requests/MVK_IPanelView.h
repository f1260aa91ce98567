#pragma once

#include <memory>

class QQuickItem;

namespace ostrel {

struct MVK_IPanelVo;

/// What the panel manager needs of an open panel.
class MVK_IPanelView {
public:
    virtual ~MVK_IPanelView() = default;

    /// The request it was opened with, from before its creation. None for a panel placed inside another.
    std::shared_ptr<MVK_IPanelVo> panelVo;

    virtual QQuickItem* gameObj() = 0;
    virtual void OnBackButtonClicked() = 0;
};

class MVK_IAnimatablePanel {
public:
    virtual ~MVK_IAnimatablePanel() = default;

    virtual double AnimationTime() const = 0;
    /// The item that is animated.
    virtual QQuickItem* Rect() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void OnShowComplete() = 0;
    virtual void OnHideComplete() = 0;
};

} // namespace ostrel
