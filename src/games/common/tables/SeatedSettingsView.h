#pragma once

#include "core/views/MVK_EventView.h"
#include "games/common/settings/MatchSettingsView.h"

namespace ostrel::games {

/// The table's sound and vibration switches, behind a button of the table.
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
        ListenToClick(settingsButton->Clicked, [this] { settings->Open(); });
    }
};

} // namespace ostrel::games
