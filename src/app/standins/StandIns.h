#pragma once

#include "platform/device/NativeBridge.h"
#include "platform/json/Json.h"
#include "platform/signals/Owner.h"

#include <QUrl>

namespace ostrel {
class HttpClient;
class Screen;
} // namespace ostrel

namespace ostrel::app {

/// Stands in for a phone's payment modules, number hint and message reader, by asking the sandbox what each would do.
/// Not compiled into production builds.
class StandIns : public Owner {
public:
    /// `sandbox` is any address on the sandbox.
    StandIns(NativeBridge& bridge, HttpClient& httpClient, Screen& screen, QUrl sandbox);

private:
    using Answered = std::function<void(const Json& answer)>;

    void InstallUpi();
    void InstallGateway(const QString& className, const QString& getter, const QString& member, const QString& gateway);
    void InstallLogin();
    /// Pays after the moment that a player would take. The outcome is "success", "pending", "failed" or "cancelled".
    void Pay(const QString& module, const QString& session, std::function<void(const QString& outcome)> ended);
    void LookForMessage();
    /// The answer is null when the sandbox gave none.
    void Ask(const QString& route, const Json& body, Answered answered);

    NativeBridge& bridge;
    HttpClient& httpClient;
    Screen& screen;
    QUrl sandbox;
    RoutineHandle nextLook;
    bool isListening = false;
};

} // namespace ostrel::app
