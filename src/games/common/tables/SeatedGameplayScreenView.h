#pragma once

#include "core/panels/MVK_PanelView.h"
#include "ui/buttons/Button.h"

namespace ostrel::games {

/// The frame of a table screen of numbered seats: the game's music while it exists, `IsPlaying` while it is enabled,
/// and the back button that asks to leave.
class SeatedGameplayScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(ostrel::Button, backButton)

public:
    Signal<> BackButtonClickEvent;

    using MVK_PanelView::MVK_PanelView;

protected:
    virtual QString MusicKey() const = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace ostrel::games
