/*
 * Measures the processor time that a client spends on one socket event, bare and through the
 * application's connection. A server on its own thread answers each request with a burst of
 * identical moves, and the test's thread runs its event loop until the listeners have counted them
 * all in `heard`. The bare socket only parses the JSON, while the other path decodes each event
 * into its value object.
 */
#include "Meters.h"
#include "core/socket/MVK_SocketConnection.h"
#include "core/socket/MVK_SocketSignals.h"
#include "games/ludo/match/protocol/KDO_TurnRecords.h"
#include "platform/injection/Injector.h"
#include "platform/net/NetworkTraffic.h"
#include "platform/routines/Clock.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QThread>
#include <QWebSocket>
#include <QWebSocketServer>
#include <future>
#include <gtest/gtest.h>

namespace ostrel::bench {
namespace {

constexpr int Events = 5000;
constexpr int Bursts = 7;
const QString Prefix = "42/socket,";
// Built from `Prefix` at start-up, so it must stay below it.
const QString Move = Prefix
    + R"(["movePawnRes",{"tableId":"6f1c2a9be4d07a35c8b19e42","movedPawns":[{"pawn":"PW1-1","position":"17",)"
      R"("usedDice":4},{"pawn":"PW2-3","position":"B2","usedDice":0}],"scores":{"PL1":41,"PL2":18,"PL3":27,"PL4":9}}])";

/// Speaks just enough Socket.IO to be joined, and answers a request with a burst of moves.
void Serve(QWebSocket* peer)
{
    // No pings follow, so these two minutes together are how long a Socket.IO client bears the
    // silence.
    peer->sendTextMessage(R"(0{"sid":"a","pingInterval":60000,"pingTimeout":60000})");
    QObject::connect(peer, &QWebSocket::textMessageReceived, peer, [peer](const QString& message) {
        if (message.startsWith("40"))
            peer->sendTextMessage(message + R"({"sid":"b"})");
        // The prefix is part of the loop's condition: any other message, such as the joining "40",
        // gets no moves.
        for (int sent = 0; message.startsWith(Prefix) && sent < Events; ++sent)
            peer->sendTextMessage(Move);
    });
}

/// The server has a thread of its own, so that its work is not counted.
class Receiving : public testing::Test, public Owner {
protected:
    Receiving()
    {
        std::promise<quint16> port;
        server.reset(QThread::create([&port] {
            QWebSocketServer listener({}, QWebSocketServer::NonSecureMode);
            listener.listen(QHostAddress::LocalHost);
            QObject::connect(&listener, &QWebSocketServer::newConnection,
                             [&] { Serve(listener.nextPendingConnection()); });
            // The constructor waits for this, so `url` is made only once the server listens on the
            // port that the system chose.
            port.set_value(listener.serverPort());
            QEventLoop().exec();
        }));
        server->start();
        url = QString("ws://127.0.0.1:%1").arg(port.get_future().get());
    }
    ~Receiving() override
    {
        server->quit();
        server->wait();
    }

    static void Await(const std::function<bool()>& condition)
    {
        // Blocks between events, so waiting for the server adds next to no processor time. There
        // is no time limit.
        while (!condition())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    void Measure(const std::string& name, const std::function<void()>& ask)
    {
        heard = 0;
        ask();
        // Milliseconds for the burst become microseconds an event: 20 ms * 1000 / 5000 = 4. The
        // asking itself is not counted.
        Sample(name, CpuMilliseconds([this] { Await([this] { return heard == Events; }); }) * 1000 / Events);
    }

    std::unique_ptr<QThread> server;
    QString url;
    int heard = 0;
};

TEST_F(Receiving, Moves)
{
    QWebSocket bare;
    QObject::connect(&bare, &QWebSocket::textMessageReceived, [this](const QString& frame) {
        if (frame.startsWith(Prefix))
            heard += QJsonDocument::fromJson(QStringView(frame).mid(Prefix.size()).toUtf8()).isArray();
    });
    bare.open(QUrl(url));

    const Clock clock(Clock::Mode::Manual);
    NetworkTraffic traffic;
    MVK_SocketSignals socketSignals;
    const auto injector = std::make_shared<Injector>();
    injector->Share<NetworkTraffic>(traffic);
    injector->Share<MVK_SocketSignals>(socketSignals);
    injector->BindSingleton<MVK_ISocketConnection, MVK_SocketConnection>();
    auto& connection = injector->Get<MVK_ISocketConnection>();
    connection.Initialize("Ludo", url, false, {});
    connection.Connect("token");
    connection.AddListener("movePawnRes", this, [this](const MVK_SocketVo& event) {
        // `Move` holds two pawns, so an event counts only if its data was really decoded.
        heard += event.GetData<ludo::KDO_MovePawnResVo>().movedPawns.size() == 2;
    });
    // Keeps both handshakes out of the first burst's time.
    Await([&] { return bare.isValid() && connection.IsConnected() && traffic.IsSettled(); });

    // The two kinds take turns, so that a drift in the machine's speed touches both figures alike.
    for (int burst = 0; burst < Bursts; ++burst) {
        Measure("bare_event_us", [&] { bare.sendTextMessage(Prefix); });
        Measure("event_us", [&] { connection.Send("burst", MVK_SocketVo()); });
    }
    injector->Clear();
}

} // namespace
} // namespace ostrel::bench
