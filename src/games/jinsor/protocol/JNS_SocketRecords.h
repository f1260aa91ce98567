#pragma once

#include "core/socket/MVK_SocketVo.h"

#include <QUrl>

#include <cmath>

namespace ostrel {
struct MVK_ServerTimeResponseVo;
}

namespace ostrel::jinsor {

/// "bet".
struct JNS_BetRequestVo : MVK_SocketVo {
    QString userId;
    QString username;
    double amount = 0;

    void Fields(JsonFields& f) override { f("userId", userId)("username", username)("amount", amount); }
};

/// "cashoutReq". The multiplier travels as text.
struct JNS_CashoutRequestVo : MVK_SocketVo {
    QString multiplier;

    /// As the graph shows it: up to seven significant digits, no suffix.
    static QString MultiplierText(float multiplier);
    void Fields(JsonFields& f) override { f("multiplier", multiplier); }
};

/// "playerBet", and each bet of a reconnection.
struct JNS_PlayerBetResponseVo : MVK_SocketVo {
    std::optional<int> avatar;
    QString userId;
    QString username;
    double betAmount = 0;
    double cashoutAmount = 0; ///< Above 0 once the player has cashed out.
    float multiplierValue = 0;
    bool shouldAnimate = true;

    QUrl GetAvatarSprite() const;
    /// The first 12 characters of the name, or the id when there is none.
    QString GetName() const;
    bool IsMyPlayer(const QString& myUserId) const { return userId == myUserId; }
    void Fields(JsonFields& f) override;
};

/// "roundStarted".
struct JNS_RoundStartedResponseVo : MVK_SocketVo {
    int roundNo = 0;
    QString roundStartTime; ///< When the window ends; "0" for none.

    void Fields(JsonFields& f) override { f("roundNo", roundNo)("roundStartTime", roundStartTime); }
};

/// "fly" and "crash".
struct JNS_FlyResponseVo : MVK_SocketVo {
    /// Beyond it a value is taken for a fault.
    static constexpr float MaxMultiplier = 1e6f;

    float value = 0;

    static bool IsInRange(float multiplier)
    {
        return std::isfinite(multiplier) && multiplier >= 0 && multiplier <= MaxMultiplier;
    }

    void Fields(JsonFields& f) override { f("value", value); }
};

/// "cashoutRes".
struct JNS_CashoutResponseVo : MVK_SocketVo {
    QString userId;
    QString username;
    double amount = 0;
    float multiplierValue = 0;

    bool IsMyPlayer(const QString& myUserId) const { return userId == myUserId; }
    void Fields(JsonFields& f) override;
};

/// "reconnectGame" on the Jinsor connection.
struct JNS_ReconnectResponseVo : MVK_SocketVo {
    int roundNo = 0;
    std::optional<bool> isReconnected;
    float multiplierValue = 0;
    QString timeout; ///< When the open window ends; "0" when none is open.
    QString playerState;
    QList<JNS_PlayerBetResponseVo> players;

    /// Also when the key is absent.
    bool IsReconnected() const { return isReconnected.value_or(true); }
    std::optional<JNS_PlayerBetResponseVo> GetPlayer(const QString& userId) const;
    static bool HasPlayerBet(const std::optional<JNS_PlayerBetResponseVo>& player);
    static bool HasPlayerCashedOut(const std::optional<JNS_PlayerBetResponseVo>& player);
    double GetTimeout(const MVK_ServerTimeResponseVo& serverTime) const;
    void Initialize();
    void Fields(JsonFields& f) override;
};

/// Seconds to a deadline of the server's; 0 for "0".
double SecondsTo(const MVK_ServerTimeResponseVo& serverTime, const QString& deadline);

} // namespace ostrel::jinsor
