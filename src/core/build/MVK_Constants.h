#pragma once

#include <QString>

namespace ostrel {

/// The application's constants, and the few flags that records and formatters read without a model at hand.
/// The application model sets every flag anew when it is made.
namespace MVK_Constants {
/// The full edition, as against the store's base edition.
extern bool IS_PRO_VERSION;
/// Global mode: amounts are coins, and the screens for India are left out. Follows the profile.
extern bool IS_GLOBALLY_AVAILABLE;
extern bool IS_UPDATE_AVAILABLE;
/// The running build's version name and version code.
extern QString APP_VERSION;
extern int APP_VERSION_CODE;

constexpr int NAME_CHARACTER_LIMIT = 12;
inline const QString APP_SCHEME = "osg://";
inline const QString URL_SCHEME = "https://";
inline const QString BASE_SCHEME = "ludo://";
inline const QString PRO_SCHEME = "ostrel://";
inline const QString LANGUAGE_KEY = "Language";
inline const QString PERSISTENT_DATA_KEY = "PersistentData";
inline const QString RupeeSymbol = "₹";

/// Markup: a coin in global mode, else the rupee sign.
QString CURRENCY_SYMBOL();
/// Returns the edition and the global mode to what they are before anybody signs in.
void Reset();

/// These also name the socket connections, the configuration's games and the targets of deep links.
namespace MVK_GameIDs {
inline const QString OSTREL_GAMES = "ZidureZizuv"; ///< The shell.
inline const QString LUDO = "Ludo";
inline const QString TRESKO = "Tresko";
inline const QString CALLBREAK = "Callbreak";
inline const QString SNAKES_AND_LADDERS = "SnakesAndLadders";
inline const QString CRICKET = "Cricket";
inline const QString MEGA_LUDO = "ZizeDureVuzavorive";
inline const QString RUMMY = "Rummy";
inline const QString JINSOR = "Jinsor";
inline const QString HAND_CRICKET = "HandCricket";
} // namespace MVK_GameIDs
} // namespace MVK_Constants

namespace MVK_GameIDs = MVK_Constants::MVK_GameIDs;

} // namespace ostrel
