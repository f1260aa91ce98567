#pragma once

#include <QString>

/// The symbols and identifiers that a build configuration is written with. The program itself reads none of them.
namespace ostrel::MVK_BuildConstants {

inline const QString BASE_SYMBOL = "BASE";
inline const QString PRO_SYMBOL = "PRO";
inline const QString LOCAL_SYMBOL = "LOCAL";
inline const QString GLOBAL_SYMBOL = "GLOBAL";
inline const QString PLAYSTORE_SYMBOL = "PLAYSTORE";
inline const QString APPSTORE_SYMBOL = "APPSTORE";
inline const QString WEBSITE_SYMBOL = "WEBSITE";
inline const QString CORVANE_SYMBOL = "CORVANE";
inline const QString DEVELOPMENT_SYMBOL = "DEVELOPMENT";
inline const QString STAGE_SYMBOL = "STAGE";
inline const QString PRODUCTION_SYMBOL = "PRODUCTION";
inline const QString DEBUG_SYMBOL = "DEBUG_LOGS";
inline const QString CONSOLE_SYMBOL = "DebugLog";
inline const QString RICH_TEXT_SYMBOL = "RICH_TEXT";

inline const QString BASE_APP_IDENTIFIER = "com.ludo.ostrel";
inline const QString PRO_APP_IDENTIFIER = "com.ostrel.games";

/// Each edition's entry in the social platform's list of applications.
constexpr int BASE_SOCIAL_APP_INDEX = 0;
constexpr int PRO_SOCIAL_APP_INDEX = 1;

} // namespace ostrel::MVK_BuildConstants
