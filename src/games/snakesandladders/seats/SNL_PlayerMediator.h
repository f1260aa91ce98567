#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/snakesandladders/seats/SNL_PlayerView.h"

namespace ostrel::snakesandladders {

/// A tapped seat shows its player's card; the ring counts the time spent away too.
class SNL_PlayerMediator : public MVK_EventMediator {
public:
    ViewOf<SNL_PlayerView> view{this};

protected:
    void OnRegister() override;

private:
    void OnProfileInfoClick();
};

} // namespace ostrel::snakesandladders
