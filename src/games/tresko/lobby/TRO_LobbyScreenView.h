#pragma once

#include "core/lobby/MVK_LobbyView.h"

namespace ostrel::tresko {

/// Tresko's lobby: its table types, each with its least buy-in, boot and pot limit.
class TRO_LobbyScreenView : public MVK_LobbyView {
    Q_OBJECT
    QML_ELEMENT

public:
    using MVK_LobbyView::MVK_LobbyView;
};

} // namespace ostrel::tresko
