#include "platform/device/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QSaveFile>
#include <QThread>
#include <QUuid>

namespace ostrel {

namespace {
constexpr qint64 LongestMessage = 8192;
constexpr int HandOverMilliseconds = 5000;
constexpr int RetryMilliseconds = 50;
constexpr char Receipt[] = "\n";
} // namespace

SingleInstance::SingleInstance(const QString& dataFolder)
    : addressPath(QDir(dataFolder).filePath("instance.address"))
    , lock(QDir(dataFolder).filePath("instance.lock"))
{
    QDir().mkpath(dataFolder);
    // The lock is stale only when its process is gone, however old it is.
    lock.setStaleLockTime(0);
}

bool SingleInstance::Claim(std::function<void(const QString&)> onStarted)
{
    if (!lock.tryLock())
        return false;
    started = std::move(onStarted);
    QObject::connect(&server, &QLocalServer::newConnection, [this] {
        while (QLocalSocket* connection = server.nextPendingConnection())
            Receive(connection);
    });

    // A socket's path is too short to lie in any data folder, so the folder holds its address. The name is random,
    // so that no other user can take it first.
    server.setSocketOptions(QLocalServer::UserAccessOption);
    QSaveFile address(addressPath);
    if (server.listen(QUuid::createUuid().toString(QUuid::Id128)) && address.open(QIODevice::WriteOnly)) {
        address.write(server.fullServerName().toUtf8());
        address.commit();
    }
    return true;
}

bool SingleInstance::HandOver(const QString& link) const
{
    const QDeadlineTimer deadline(HandOverMilliseconds);
    // The other process may hold the lock and not be listening yet.
    for (; !deadline.hasExpired(); QThread::msleep(RetryMilliseconds)) {
        QFile address(addressPath);
        if (!address.open(QIODevice::ReadOnly))
            continue;
        QLocalSocket socket;
        socket.connectToServer(QString::fromUtf8(address.readAll()));
        if (!socket.waitForConnected(HandOverMilliseconds))
            continue;
        socket.write(link.toUtf8().toPercentEncoding() + '\n');
        return socket.waitForReadyRead(HandOverMilliseconds);
    }
    return false;
}

void SingleInstance::Receive(QLocalSocket* connection)
{
    connection->setReadBufferSize(LongestMessage);
    QObject::connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
    QObject::connect(connection, &QLocalSocket::readyRead, connection, [this, connection] {
        if (connection->canReadLine()) {
            const QString link = QString::fromUtf8(QByteArray::fromPercentEncoding(connection->readLine().trimmed()));
            connection->write(Receipt);
            connection->disconnectFromServer();
            started(link);
        } else if (connection->bytesAvailable() >= LongestMessage) {
            connection->abort();
        }
    });
}

} // namespace ostrel
