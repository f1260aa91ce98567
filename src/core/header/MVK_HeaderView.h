#pragma once

#include "core/config/MVK_Assets.h"
#include "core/panels/MVK_PanelView.h"
#include "ui/buttons/Button.h"

namespace ostrel {

/// The top bar of the home screen and the lobbies: balance, learnings, update, and the logo or a back button.
class MVK_HeaderView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, walletBalanceText)
    SCENE_REF(Button, walletButton)
    SCENE_REF(Button, learningsButton)
    SCENE_REF(Button, updateButton)
    SCENE_REF(Button, backButton)
    SCENE_REF(QQuickItem, logoObject)
    /// Without it the buttons wait for `Initialize`.
    SCENE_VALUE(bool, autoInitialize, true)
    SCENE_VALUE(QString, learningPopupName, MVK_PopupNames::LEARNINGS_POPUP)

public:
    Signal<> WalletClickEvent;
    Signal<> LearningsClickEvent;
    Signal<> UpdateClickEvent;
    Signal<> BackClickEvent;
    QList<MVK_Learning> Learnings;

    const QString& LearningsPopupName() const { return learningPopupName; }
    /// Without learnings of its own, the header offers the application's.
    void Initialize(std::optional<QList<MVK_Learning>> learnings, bool isbackButtonRequired);
    void SetProfile();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void SetButtonsInteractable(bool isInteractable);

    bool isInitialized = false;
};

} // namespace ostrel
