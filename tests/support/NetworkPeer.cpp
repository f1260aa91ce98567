#include "support/NetworkPeer.h"

#include "support/Paths.h"

#include <QTest>

namespace ostrel::test {

namespace {
constexpr int PATIENCE_MS = 30'000;
}

NetworkPeer::NetworkPeer()
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start("node", {SourcePath("tests/support/network-peer.js")});
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(PATIENCE_MS))
            throw std::runtime_error("network-peer.js did not start");
    }
    ports = QString::fromLatin1(process.readLine()).trimmed().split(u' ');
}

NetworkPeer::~NetworkPeer()
{
    process.kill();
    process.waitForFinished();
}

bool Eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, PATIENCE_MS);
}

} // namespace ostrel::test
