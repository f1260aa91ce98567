#pragma once

#include "core/lobby/MVK_LobbyView.h"

namespace ostrel::callbreak {

/// Callbreak's lobby: its table types, each with fee, prize and rounds.
class TKO_LobbyScreenView : public MVK_LobbyView {
    Q_OBJECT
    QML_ELEMENT

public:
    using MVK_LobbyView::MVK_LobbyView;
};

} // namespace ostrel::callbreak
