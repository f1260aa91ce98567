/*
 * Runs one Socket.IO session at a time over an EngineIoConnection. Open starts the transport and a
 * time limit; JoinNext then asks for one namespace, and its answer moves that name from
 * `unanswered` to `joined` and asks for the next, until none is left and the phase is Open. Every
 * way out but destruction passes through End, which empties the session before it tells the
 * listeners. Only OnLost schedules another attempt. Listeners may destroy the client, so signals
 * come last or are followed by a Lifetime check.
 */
#include "platform/net/SocketIoClient.h"

#include "platform/net/EngineIoConnection.h"
#include "platform/net/NetworkTraffic.h"
#include "platform/signals/Log.h"

#include <QRandomGenerator>

namespace ostrel {

using Type = SocketIoPacket::Type;

SocketIoClient::SocketIoClient(Settings settings, NetworkTraffic& traffic)
    : settings(std::move(settings))
    , traffic(traffic)
{
}

SocketIoClient::~SocketIoClient()
{
    // The goodbye needs `joined` and the connection, so it comes before anything is torn down.
    // SetPhase then takes this client out of the shared counts.
    SayGoodbye();
    SetPhase(Phase::Closed);
}

void SocketIoClient::Open()
{
    // Does nothing while opening or open. During the delay before a retry there is no connection,
    // so a call starts at once, and SetPhase cancels the pending retry.
    if (connection)
        return;
    unanswered = settings.namespaces;
    SetPhase(Phase::Opening);
    // Must follow SetPhase, which stops whatever timer is running.
    timer = StartRoutine(TimeLimit());
    EngineIoConnection::Handlers handlers{
        .opened = [this] { JoinNext(); },
        .received = [this](QStringView message) { OnMessage(message); },
        .lost = [this](const QString& reason) { OnLost(reason); },
    };
    connection = std::make_unique<EngineIoConnection>(settings.url, settings.headers, traffic, std::move(handlers));
}

void SocketIoClient::Emit(const QString& space, const QString& event, const Json& argument)
{
    const SocketIoPacket packet{Type::Event, space, Json::Array({event, argument})};
    if (joined.contains(space))
        connection->Send(packet.Encode());
    else if (unanswered.contains(space))
        waiting.append(packet);
}

void SocketIoClient::SetPhase(Phase next)
{
    timer.Stop();
    // Each difference is 1, 0 or -1: Opening to Open takes one from the first count and adds one
    // to the second, and a repeated phase changes nothing.
    traffic.openingConnections += (next == Phase::Opening) - (phase == Phase::Opening);
    traffic.openConnections += (next == Phase::Open) - (phase == Phase::Open);
    phase = next;
}

void SocketIoClient::JoinNext()
{
    if (unanswered.isEmpty()) {
        failures = 0;
        SetPhase(Phase::Open);
    } else {
        connection->Send(SocketIoPacket{Type::Connect, unanswered.first()}.Encode());
    }
}

void SocketIoClient::OnMessage(QStringView message)
{
    const std::optional<SocketIoPacket> packet = SocketIoPacket::Decode(message);
    if (!packet)
        return Log::Write(Log::Level::Warning, "<SocketIoClient/Receive> Dropped a packet that cannot be read");

    if (packet->type == Type::Connect || packet->type == Type::ConnectError) {
        // Only the namespace asked for last can be answered. With none left, value(0) is an empty
        // string, which no packet's space equals, so a late or repeated answer is ignored.
        if (unanswered.value(0) == packet->space)
            OnAnswer(*packet);
    } else if (joined.contains(packet->space)) {
        if (packet->type == Type::Disconnect)
            OnDismissed(packet->space);
        else
            EventReceived.Dispatch(packet->space, packet->payload.At(0).AsText(), packet->payload.At(1),
                                   packet->argumentText);
    }
}

void SocketIoClient::OnAnswer(const SocketIoPacket& answer)
{
    unanswered.removeFirst();
    if (answer.type == Type::ConnectError) {
        const QString reason = answer.payload["message"].AsText("The server refused the connection");
        // Nothing is joined, so this was the first namespace: the session ends, without a retry.
        if (joined.isEmpty())
            return End(reason);
        JoinNext();
        return Failed.Dispatch(reason);
    }

    joined.append(answer.space);
    // Sends what waited for this namespace, in its order, and puts the rest back. This precedes
    // Connected, so what a listener emits there comes after it.
    for (const SocketIoPacket& packet : std::exchange(waiting, {})) {
        if (packet.space == answer.space)
            connection->Send(packet.Encode());
        else
            waiting.append(packet);
    }
    JoinNext();
    Connected.Dispatch(answer.space);
}

void SocketIoClient::OnDismissed(const QString& space)
{
    if (space == joined.first())
        return End(std::nullopt);
    joined.removeOne(space);
    Disconnected.Dispatch(space);
}

void SocketIoClient::OnLost(const QString& reason)
{
    const Lifetime lifetime = GetLifetime();
    // The phase is read before End sets it to Closed. Only a loss while opening counts as a
    // failure; later ones are reported as disconnections.
    End(phase == Phase::Opening ? std::optional(reason) : std::nullopt);
    // A listener may have destroyed the client or called Open itself; neither case may get a
    // second attempt.
    if (lifetime.IsAlive() && !connection)
        timer = StartRoutine(OpenLater(NextDelay()));
}

void SocketIoClient::End(const std::optional<QString>& failure)
{
    // The session is emptied before any signal, so that a listener can call Open from within one.
    const QStringList left = std::exchange(joined, {});
    unanswered.clear();
    waiting.clear();
    connection.reset();
    SetPhase(Phase::Closed);

    const Lifetime lifetime = GetLifetime();
    for (const QString& space : left) {
        if (lifetime.IsAlive())
            Disconnected.Dispatch(space);
    }
    if (failure && lifetime.IsAlive())
        Failed.Dispatch(*failure);
}

/// Tells the server that we leave on purpose, so that it need not hold a seat.
void SocketIoClient::SayGoodbye()
{
    for (const QString& space : std::as_const(joined))
        connection->SendAtGoodbye(SocketIoPacket{Type::Disconnect, space}.Encode());
}

double SocketIoClient::NextDelay()
{
    // With the default settings the plain delays are 1, 2, 4 and 8 seconds, each times 0.5 to 1.5.
    // The limit comes after the spread, so the third is 2 to 5 seconds, not 2 to 6.
    const double plain = std::ldexp(settings.firstDelay, failures++);
    const double spread = 1 + settings.randomisation * (2 * QRandomGenerator::global()->generateDouble() - 1);
    return std::min(plain * spread, settings.longestDelay);
}

Routine SocketIoClient::TimeLimit()
{
    co_await RealSeconds(settings.connectionTimeout);
    OnLost("The connection timed out");
}

Routine SocketIoClient::OpenLater(double seconds)
{
    co_await RealSeconds(seconds);
    Open();
}

} // namespace ostrel
