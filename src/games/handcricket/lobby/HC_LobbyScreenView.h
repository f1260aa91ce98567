#pragma once

#include "core/lobby/MVK_LobbyView.h"

namespace ostrel::handcricket {

/// Hand Cricket's lobby: its table types, each with fee, prize and wickets.
class HC_LobbyScreenView : public MVK_LobbyView {
    Q_OBJECT
    QML_ELEMENT

public:
    using MVK_LobbyView::MVK_LobbyView;
};

} // namespace ostrel::handcricket
