#pragma once

#include "core/lobby/MVK_LobbyView.h"

namespace ostrel::rummy {

/// Rummy's lobby: its table types, each with entry fee, point value and seats.
class MYO_LobbyScreenView : public MVK_LobbyView {
    Q_OBJECT
    QML_ELEMENT

public:
    using MVK_LobbyView::MVK_LobbyView;
};

} // namespace ostrel::rummy
