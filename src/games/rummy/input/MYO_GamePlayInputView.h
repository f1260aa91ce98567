#pragma once

#include "core/panels/MVK_PanelView.h"
#include "core/views/MVK_EventMediator.h"
#include "core/views/MVK_EventView.h"
#include "games/rummy/protocol/MYO_GameplayConstants.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/Button.h"

namespace ostrel::rummy {

class MYO_GameSignals;
class MYO_IGameModel;
class MYO_ITableModel;

/// One play button, and the pulse that draws the eye to it when it shows or becomes pressable.
struct MYO_GamePlayButton {
    MYO_GamePlayButtonsId id = MYO_GamePlayButtonsId::DROP;
    bool canAnimate = true;
    Ref<Button> button;
    Tween animationSequence;

    MYO_GamePlayButtonsId Id() const { return id; }
    bool IsShow() const { return button && button->isVisible(); }
    bool Interactable() const { return button && button->IsInteractable(); }
    void SetInteractable(Owner* owner, bool value);
    void Setactive(Owner* owner, bool active);

private:
    void Animate(Owner* owner);
    void StopAnimation();
};

/// The row of play buttons under the hand: Drop, Declare, Group and Discard.
class MYO_GamePlayInputView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, buttonLayout)
    SCENE_REF_AS(Button, dropButtonRef, dropButton)
    SCENE_REF_AS(Button, decalreButtonRef, decalreButton)
    SCENE_REF_AS(Button, groupButtonRef, groupButton)
    SCENE_REF_AS(Button, discardButtonRef, discardButton)

public:
    Signal<> OnShowTurnButtons;
    Signal<MYO_GamePlayButtonsId> OnButtonClicked;

    using MVK_EventView::MVK_EventView;

    /// The turn buttons show.
    bool TurnInProgess = false;

    void ResetView();
    void ShowTurnButtons();
    void HideTurnButtons();
    void SetActiveTurnButton(bool active);
    void SetActiveGroupButton(bool active) { Record(group).Setactive(this, active); }
    void SetInteractableDiscardButton(bool value) { Record(discard).SetInteractable(this, value); }
    void SetInteractableDecalreButton(bool value) { Record(declare).SetInteractable(this, value); }
    void EnableButtonLayout(bool enable) { buttonLayout->setVisible(enable); }

protected:
    void OnCreate() override;

private:
    /// The record with its button, which the template gives before the mediator first asks.
    MYO_GamePlayButton& Record(MYO_GamePlayButton& record);

    MYO_GamePlayButton drop{MYO_GamePlayButtonsId::DROP, false};
    MYO_GamePlayButton declare{MYO_GamePlayButtonsId::DECLARE};
    MYO_GamePlayButton group{MYO_GamePlayButtonsId::GROUP};
    MYO_GamePlayButton discard{MYO_GamePlayButtonsId::DISCARD};
};

class MYO_GamePlayInputMediator : public MVK_EventMediator {
public:
    ViewOf<MYO_GamePlayInputView> view{this};

protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    void OnButtonClicked(MYO_GamePlayButtonsId id);
    /// Declare and Discard press exactly while one card is selected in the own turn's discard; Group shows while any
    /// is.
    void UpdateInputButtons();
    void StartButtonInput();
    void Discard(const QString& cellOption);
    void CreateGroup();
    void CloseMaxGroupView();

    Inject<MYO_GameSignals> gameSignals{this};
    Inject<MYO_IGameModel> gameModel{this};
    Inject<MYO_ITableModel> tableModel{this};
    Ref<MVK_PanelView> maxGroupPopup;
};

} // namespace ostrel::rummy
