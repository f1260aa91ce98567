/*
 * Starts the Node server, learns its ports from the first line it prints, and offers a bounded
 * wait for conditions.
 */
#include "support/NetworkPeer.h"

#include "support/Paths.h"

#include <QTest>

namespace ostrel::test {

namespace {
constexpr int PatienceMs = 30'000;
}

NetworkPeer::NetworkPeer()
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start("node", {SourcePath("tests/support/network-peer.js")});
    // Output may arrive in pieces, so this waits for a whole line; the 30 seconds limit each wait,
    // not the sum.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(PatienceMs))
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
    return QTest::qWaitFor(condition, PatienceMs);
}

} // namespace ostrel::test
