#pragma once

#include "core/build/MVK_Constants.h"
#include "games/common/connection/GameConnection.h"

namespace ostrel::ludo {

/// Ludo's connection, as a member: `KDO_Connection connection{this};`.
class KDO_Connection : public games::GameConnection {
public:
    template <class Holder>
    explicit KDO_Connection(Holder* holder)
        : GameConnection(holder, MVK_GameIDs::LUDO)
    {
    }
};

} // namespace ostrel::ludo
