#pragma once

#include <QString>

namespace ostrel {
class MVK_ILocalizationService;
}

namespace ostrel::account {

/// An order's status as the server names it, first letter upper-cased, in the player's language where it is one that
/// the server is known to send; markup.
QString StatusName(const MVK_ILocalizationService& texts, const QString& status);

} // namespace ostrel::account
