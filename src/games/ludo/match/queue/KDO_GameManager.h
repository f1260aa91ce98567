#pragma once

#include "core/views/MVK_EventView.h"
#include "ui/text/Label.h"

namespace ostrel::ludo {

/// Covers the board of a new match until every player has arrived.
class KDO_GameManager : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF_AS(QQuickItem, WaitingForPlayersScreen, waitingForPlayersScreen)
    SCENE_REF(ostrel::Label, timerText)
};

} // namespace ostrel::ludo
