#pragma once

#include "games/common/tables/SeatedSettingsView.h"

namespace ostrel::rummy {

/// The table's sound and vibration, behind the settings button of the table.
class MYO_SettingsView : public games::SeatedSettingsView {
    Q_OBJECT
    QML_ELEMENT

public:
    using SeatedSettingsView::SeatedSettingsView;
};

} // namespace ostrel::rummy
