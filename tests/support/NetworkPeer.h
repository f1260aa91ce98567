#pragma once

#include <QProcess>
#include <QStringList>
#include <functional>

namespace ostrel::test {

/// Runs network-peer.js, a real HTTP and Socket.IO server that misbehaves on request, for as long as it lives.
class NetworkPeer {
public:
    NetworkPeer();
    ~NetworkPeer();

    QString Url(const QString& path = {}) const { return "http://127.0.0.1:" + ports.value(0) + path; }
    /// The same server behind a self-signed certificate.
    QString UntrustedUrl(const QString& path = {}) const { return "https://127.0.0.1:" + ports.value(1) + path; }
    /// Where nothing listens.
    static QString RefusingUrl() { return "http://127.0.0.1:1"; }

private:
    QProcess process;
    QStringList ports;
};

/// Runs the event loop, but not the Clock, until the condition holds. False when it never does.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

} // namespace ostrel::test
