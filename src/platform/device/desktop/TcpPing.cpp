/*
 * Times a TCP connection from the moment the host is found, so that the name lookup does not
 * count.
 */
#include "platform/device/desktop/TcpPing.h"

#include <QNetworkProxy>
#include <QUrl>

namespace ostrel {

namespace {
constexpr int DefaultPort = 443;
}

TcpPing::TcpPing(const QString& address)
{
    QObject::connect(&socket, &QTcpSocket::hostFound, [this] { stopwatch.start(); });
    QObject::connect(&socket, &QTcpSocket::connected, [this] { OnAnswer(); });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::ConnectionRefusedError)
            OnAnswer();
    });

    // The scheme makes QUrl read the text as host and port: "localhost:8080" gives port 8080,
    // "localhost" gives 443.
    const QUrl target("tcp://" + address);
    socket.setProxy(QNetworkProxy::NoProxy);
    stopwatch.start();
    socket.connectToHost(target.host(), quint16(target.port(DefaultPort)));
}

// An answer within the first millisecond gives 1, one after 20 ms gives 21.
void TcpPing::OnAnswer()
{
    // Rounded up, because callers take 0 for no answer.
    time = int(stopwatch.elapsed()) + 1;
}

} // namespace ostrel
