#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/handcricket/seats/HC_PlayerView.h"

namespace ostrel::handcricket {

/// A tapped seat shows its player's card.
class HC_PlayerMediator : public MVK_EventMediator {
public:
    ViewOf<HC_PlayerView> view{this};

protected:
    void OnRegister() override;

private:
    void OnProfileClick();
};

} // namespace ostrel::handcricket
