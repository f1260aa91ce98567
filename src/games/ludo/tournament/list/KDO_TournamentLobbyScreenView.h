#pragma once

#include "games/common/tournament/TournamentListingView.h"
#include "ui/lists/RecyclingList.h"

namespace ostrel::ludo {

/// The lobby's list: it knows a drag from a flick (`IsDragging`), and a pull past its threshold asks for a refresh
/// (`RefreshRequested`), on which the lobby asks for the current section's first page again.
using KDO_CustomScrollView = RecyclingList;

/// The lobby's list of tournaments. The balance, the wallet and the rules are those of the lobby's header.
class KDO_TournamentLobbyScreenView : public games::TournamentListingView {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace ostrel::ludo
