#pragma once

#include "core/views/MVK_EventMediator.h"
#include "core/views/MVK_EventView.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/Button.h"

class QQmlComponent;

namespace ostrel::rummy {

class MYO_GameSignals;
class MYO_IGameModel;

/// The open pile spread out, newest first, so that the player sees what was thrown.
class MYO_DiscardedView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, mCanvas)
    SCENE_REF(Button, openButton)
    SCENE_REF(Button, bgHideButton)
    SCENE_REF(Button, closeButton)
    SCENE_REF(QQuickItem, frameRect)
    SCENE_REF(QQmlComponent, cardTemplate)
    SCENE_REF(QQuickItem, container)

public:
    /// The panel has begun to open and wants its cards.
    Signal<> OnShowlayout;

    using MVK_EventView::MVK_EventView;

    bool IsShowing() const { return isShowing; }
    void SetActiveLayout(bool active);
    void OnClickedShow();
    void OnClickedHide();
    void Close();
    QQuickItem* InstaiastanteCardView();

protected:
    void OnCreate() override;

private:
    bool isShowing = false;
    Tween frameTween;
};

class MYO_DiscardedMediator : public MVK_EventMediator {
public:
    ViewOf<MYO_DiscardedView> view{this};

protected:
    void OnRegister() override;

private:
    void ShowCards();

    Inject<MYO_GameSignals> gameSignals{this};
    Inject<MYO_IGameModel> gameModel{this};
};

} // namespace ostrel::rummy
