#pragma once

#include "core/views/MVK_EventMediator.h"

namespace ostrel::games {

/// The mediator of a popup that shows a tournament's card just long enough to share a picture of it.
class TournamentShareMediator : public MVK_EventMediator {
protected:
    /// Closes the popup once the sheet says whether it was shared, or when the picture cannot be taken.
    void ShareScreen(const QString& link);
};

} // namespace ostrel::games
