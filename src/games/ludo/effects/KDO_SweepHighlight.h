#pragma once

#include "games/common/effects/SweepHighlight.h"

namespace ostrel::ludo {

/// The band of light of Ludo's buttons.
class KDO_SweepHighlight : public games::SweepHighlight {
    Q_OBJECT
    QML_ELEMENT

public:
    using games::SweepHighlight::SweepHighlight;
};

} // namespace ostrel::ludo
