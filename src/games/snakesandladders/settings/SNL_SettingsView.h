#pragma once

#include "games/common/tables/SeatedSettingsView.h"

namespace ostrel::snakesandladders {

/// Sound and vibration at the Snakes and Ladders table.
class SNL_SettingsView : public games::SeatedSettingsView {
    Q_OBJECT
    QML_ELEMENT

public:
    using SeatedSettingsView::SeatedSettingsView;
};

} // namespace ostrel::snakesandladders
