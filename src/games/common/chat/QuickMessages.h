#pragma once

#include <QString>

namespace ostrel {
class MVK_ILocalizationService;
}

namespace ostrel::games {

/// A quick message in the player's language. Messages travel as the game's configuration writes them, in English,
/// so that every end of a table understands them; one that is not known here is shown as it is.
QString QuickMessageText(const MVK_ILocalizationService& texts, const QString& message);

} // namespace ostrel::games
