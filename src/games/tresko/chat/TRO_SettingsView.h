#pragma once

#include "games/common/tables/SeatedSettingsView.h"

namespace ostrel::tresko {

/// The table's settings: sound and vibration.
class TRO_SettingsView : public games::SeatedSettingsView {
    Q_OBJECT
    QML_ELEMENT

public:
    using SeatedSettingsView::SeatedSettingsView;
};

} // namespace ostrel::tresko
