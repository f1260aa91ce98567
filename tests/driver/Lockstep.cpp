#include "driver/Lockstep.h"

#include "driver/DriverError.h"
#include "driver/Partner.h"
#include "driver/Sandbox.h"
#include "platform/net/NetworkTraffic.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QWebSocket>

namespace ostrel::test {
namespace {

using namespace std::chrono_literals;

/// Real time, and generous: it only ends a test that would otherwise hang.
constexpr auto Patience = 60s;
/// Qt opens no more connections to a host, so with as many answers withheld, further requests never leave.
constexpr int ConnectionsPerHost = 6;
/// A timer of no length would keep the event loop busy for ever.
constexpr int MostTurnsOfEvents = 20;

/// Returns at the next event. The sandbox announces nothing by itself, so it returns shortly in any case.
void AwaitEvent()
{
    QTimer limit;
    limit.start(2ms);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool IsWorkerBusy()
{
    return QThreadPool::globalInstance()->activeThreadCount() > 0;
}

} // namespace

void DrainEvents()
{
    QAbstractEventDispatcher& dispatcher = *QAbstractEventDispatcher::instance();
    for (int turn = 0; turn < MostTurnsOfEvents && dispatcher.processEvents(QEventLoop::AllEvents); ++turn) { }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Lockstep::Lockstep(Sandbox& sandbox)
    : sandbox(sandbox)
{
    sandbox.settle = [this] { SettleFully(); };
}

Lockstep::~Lockstep()
{
    sandbox.settle = {};
}

void Lockstep::Watch(NetworkTraffic* applicationTraffic)
{
    traffic = applicationTraffic;
    framesDelivered = 0;
}

QDateTime Lockstep::Now()
{
    if (!start.isValid())
        start = QDateTime::fromMSecsSinceEpoch(sandbox.Call("advance", Json::Object()).TryInt64().value(), Qt::UTC);
    return start.addMSecs(qRound64(elapsed * 1000));
}

void Lockstep::Advance(double seconds)
{
    if (HostLink* host = HostLink::OfThisProcess()) {
        // A frame that this process asks for is one in which the host acts too.
        isHeeding = isHeeding || !host->IsStepping();
        Follow(host->NextFrame());
        return;
    }
    elapsed += seconds;
    if (follower) {
        follower->Step(Now());
        isHeeding = true;
    }
}

void Lockstep::Follow(const QDateTime& now)
{
    start = now;
    elapsed = 0;
}

bool Lockstep::Settle()
{
    DrainEvents();
    if (!isHeeding && IsQuiet() && (!nextTimer || Now().toMSecsSinceEpoch() < *nextTimer))
        return false;
    SettleFully();
    return true;
}

void Lockstep::SettleFully()
{
    const QDeadlineTimer deadline(Patience);
    DrainEvents();
    while (!Exchange()) {
        if (deadline.hasExpired())
            throw DriverError("The application and the sandbox never came to rest");
        AwaitEvent();
    }
}

bool Lockstep::IsQuiet()
{
    return !IsWorkerBusy() && (!traffic || (traffic->IsSettled() && traffic->framesSent == framesDelivered));
}

/// One round: our frames arrive, the sandbox acts, its frames arrive. Returns whether nothing is left.
bool Lockstep::Exchange()
{
    if (traffic && std::exchange(framesDelivered, traffic->framesSent) != traffic->framesSent)
        FlushSockets();
    isHeeding = false;
    const Json state = sandbox.Call("step", sandbox.Player({{"now", Now().toMSecsSinceEpoch()}}));
    nextTimer = state["nextTimer"].TryInt64();
    const bool isBusy = state["busy"].AsBool();
    if (!traffic)
        return !isBusy && state["connections"].AsInt() == 0;

    const qint64 messagesSent = state["messagesSent"].TryInt64().value();
    if (messagesSent != messagesDelivered && !isBusy) {
        FlushSockets();
        messagesDelivered = messagesSent;
    }
    // Asked before the events are drained, since a worker's last act is to post one.
    const bool wasWorkerBusy = IsWorkerBusy();
    DrainEvents();

    const int withheld = state["withheld"].AsInt();
    const bool areAnswersIn = traffic->openExchanges <= withheld || withheld >= ConnectionsPerHost;
    const bool areSocketsAtRest = traffic->openingConnections == 0 && traffic->closingConnections == 0
        && traffic->framesSent == framesDelivered && OpenSockets().size() == state["connections"].AsInt();
    return !isBusy && areAnswersIn && areSocketsAtRest && !wasWorkerBusy && !IsWorkerBusy();
}

/// A pong proves that all that was sent before its ping has arrived, in both directions.
void Lockstep::FlushSockets()
{
    QObject listener;
    QList<QPointer<QWebSocket>> awaited;
    for (QWebSocket* socket : OpenSockets()) {
        awaited.append(socket);
        QObject::connect(socket, &QWebSocket::pong, &listener, [&awaited, socket] { awaited.removeAll(socket); });
        socket->ping();
        socket->flush();
    }
    const auto isOpen = [](const QWebSocket* socket) { return socket && socket->isValid(); };
    for (const QDeadlineTimer deadline(Patience); std::ranges::any_of(awaited, isOpen); AwaitEvent()) {
        if (deadline.hasExpired())
            throw DriverError("The sandbox does not answer a ping");
    }
}

QList<QWebSocket*> Lockstep::OpenSockets() const
{
    QList<QWebSocket*> sockets = traffic->findChildren<QWebSocket*>(Qt::FindDirectChildrenOnly);
    sockets.removeIf([](const QWebSocket* socket) { return socket->state() != QAbstractSocket::ConnectedState; });
    return sockets;
}

} // namespace ostrel::test
