/*
 * Exposes the shared seated settings view to QML as Callbreak's own type, without changing its
 * behaviour.
 */
#pragma once

#include "games/common/tables/SeatedSettingsView.h"

namespace ostrel::callbreak {

class TKO_SettingsView : public games::SeatedSettingsView {
    Q_OBJECT
    QML_ELEMENT

public:
    using SeatedSettingsView::SeatedSettingsView;
};

} // namespace ostrel::callbreak
