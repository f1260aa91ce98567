#pragma once

#include "core/views/MVK_EventMediator.h"

namespace ostrel::games {

/// The mediator of a popup that shows a tournament's card just long enough to share a picture of it.
class TournamentShareMediator : public MVK_EventMediator {
protected:
    /// Closes the popup afterwards. A popup with a way out of its own (the mega tournament's closes when the player
    /// comes back) may stay up when the sheet cannot say whether the player shared; the card has no close button.
    void ShareScreen(const QString& link, bool staysOnUnknown = false);
};

} // namespace ostrel::games
