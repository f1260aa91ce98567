#pragma once

#include "games/common/effects/ButtonEffectView.h"
#include "games/ludo/effects/KDO_SweepHighlight.h"

namespace ostrel::ludo {

/// Ludo's shine and wave on a button: its look is the template's.
class KDO_ButtonEffectView : public games::ButtonEffectView {
    Q_OBJECT
    QML_ELEMENT

public:
    using games::ButtonEffectView::ButtonEffectView;
};

} // namespace ostrel::ludo
