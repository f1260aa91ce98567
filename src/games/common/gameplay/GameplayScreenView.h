#pragma once

#include "core/panels/MVK_PanelView.h"
#include "games/common/settings/MatchSettingsView.h"
#include "ui/buttons/Button.h"

namespace ostrel::games {

/// The frame around a board: the way out, and the settings with the board's light or dark look. The match's music
/// stops with it. A board game's gameplay screen derives from it.
class GameplayScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(ostrel::Button, backButton)
    SCENE_REF(ostrel::Button, settingsButton)
    SCENE_REF(ostrel::games::MatchSettingsView, settings)
    /// The template takes its colours from this.
    Q_PROPERTY(bool dark MEMBER dark NOTIFY darkChanged)

public:
    Signal<> BackClick;

    using MVK_PanelView::MVK_PanelView;

    void IsModeChanged(bool isDarkMode);

Q_SIGNALS:
    void darkChanged();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    bool dark = false;
};

} // namespace ostrel::games
