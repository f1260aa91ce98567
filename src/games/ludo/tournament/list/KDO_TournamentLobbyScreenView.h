#pragma once

#include "games/common/tournament/TournamentListingView.h"

namespace ostrel::ludo {

/// The lobby's list of tournaments. The balance, the wallet and the rules are those of the lobby's header.
class KDO_TournamentLobbyScreenView : public games::TournamentListingView {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace ostrel::ludo
