#pragma once

#include "core/views/MVK_EventView.h"
#include "games/common/settings/MatchSettingsView.h"

namespace ostrel::games {

/// The settings of a table game: sound and vibration, behind a button of the table, each switch followed by the click.
/// A game's own class derives from it:
///
///     TKO_SettingsView { settings: matchSettings; settingsButton: button; MatchSettings { id: matchSettings } }
class SeatedSettingsView : public MVK_EventView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(ostrel::games::MatchSettingsView, settings)
    SCENE_REF(ostrel::Button, settingsButton)

public:
    using MVK_EventView::MVK_EventView;

protected:
    void OnCreate() override
    {
        MVK_EventView::OnCreate();
        settings->clicksAfterSwitch = true;
        ListenToClick(settingsButton->Clicked, [this] { settings->Open(); });
    }
};

} // namespace ostrel::games
