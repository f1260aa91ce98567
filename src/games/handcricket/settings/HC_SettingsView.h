#pragma once

#include "games/common/tables/SeatedSettingsView.h"

namespace ostrel::handcricket {

/// Sound and vibration at the Hand Cricket table.
class HC_SettingsView : public games::SeatedSettingsView {
    Q_OBJECT
    QML_ELEMENT

public:
    using SeatedSettingsView::SeatedSettingsView;
};

} // namespace ostrel::handcricket
