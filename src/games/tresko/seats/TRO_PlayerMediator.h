#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/tresko/seats/TRO_PlayerView.h"

namespace ostrel::tresko {

/// Opens the card of the player on a seat that is pressed.
class TRO_PlayerMediator : public MVK_EventMediator {
public:
    ViewOf<TRO_PlayerView> view{this};

protected:
    void OnRegister() override;

private:
    void OnHudButtonClicked();
};

} // namespace ostrel::tresko
