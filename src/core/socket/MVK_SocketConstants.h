#pragma once

#include <QString>

namespace ostrel::MVK_SocketConstants {

inline const QString AUTHORIZATION_KEY = "Authorization";
inline const QString AUTHORIZATION_VALUE = "Bearer {0}";
inline const QString MAINTENANCE_BYPASS_KEY = "key";
inline const QString SOCKET_NAMESPACE = "/socket";
inline const QString ERROR_MESSAGE_KEY = "message";

/// The events that every connection hears. Each game names its own requests and answers.
namespace MVK_ResponseEndpoints {
inline const QString EXCEPTION = "exception";
inline const QString USERS_COUNT = "onlineUserCountRes";
inline const QString SERVER_TIME = "serverTime";
inline const QString RECONNECT_GAME = "reconnectGame";
inline const QString FORCE_LOGOUT = "forceLogout";
inline const QString MATCHMAKING_NOTIFICATION = "matchMakingNotification";
} // namespace MVK_ResponseEndpoints

} // namespace ostrel::MVK_SocketConstants
