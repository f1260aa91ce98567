/*
 * Runs the sandbox server as a Node child process, or uses the one of a host process, and turns
 * each helper into a JSON POST over one blocking local socket. The public helpers build their
 * arguments and go through `Control`, which settles before and after; `Call` sends the same
 * request without settling. The constructor does not wait for the server: the first `Url` or
 * `Post` connects and learns the port. Timeouts, broken connections and refused actions all end in
 * a `DriverError`.
 */
#include "driver/Sandbox.h"

#include "driver/DriverError.h"
#include "driver/Partner.h"
#include "support/Paths.h"

#include <QNetworkProxy>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrl>

namespace ostrel::test {
namespace {

/// Real time, and generous: it only ends a test that would otherwise hang.
constexpr int PatienceMilliseconds = 120'000;

// Loops because a wait can end with only part of a line. The timeout counts for each wait, not for
// the whole line. Trimming also takes the "\r\n" off, so the blank line after HTTP headers comes
// back empty, which `Post` relies on.
QByteArray ReadLine(QIODevice& device)
{
    while (!device.canReadLine()) {
        if (!device.waitForReadyRead(PatienceMilliseconds))
            throw DriverError("The sandbox does not answer: " + device.errorString());
    }
    return device.readLine().trimmed();
}

QList<Message> MessagesOf(const Json& list)
{
    QList<Message> messages;
    for (const Json& entry : list.Items())
        messages.append(
            {entry["channel"].AsText(), entry["name"].AsText(), entry["body"], entry["query"], entry["headers"]});
    return messages;
}

/// An empty text leaves the key out, which to the sandbox means "all".
Json Naming(const QString& key, const QString& name)
{
    return name.isEmpty() ? Json::Object() : Json{{key, name}};
}

} // namespace

/// Talks without the event loop, so that the application stands still during a control call.
struct Sandbox::Process {
    QProcess node;
    QTcpSocket control;
    quint16 port = 0;

    void Connect()
    {
        if (control.state() == QAbstractSocket::ConnectedState)
            return;
        // A sandbox that another process started is known by its port already.
        QString greeting = QString("the port %1").arg(port);
        if (port == 0) {
            greeting = QString::fromUtf8(ReadLine(node));
            port = QRegularExpression(R"(127\.0\.0\.1:(\d+))").match(greeting).captured(1).toUShort();
        }
        // Otherwise a proxy set for the whole application would also apply to this local
        // connection.
        control.setProxy(QNetworkProxy::NoProxy);
        control.connectToHost(QHostAddress::LocalHost, port);
        if (!control.waitForConnected(PatienceMilliseconds))
            throw DriverError("The sandbox cannot be reached. It said: " + greeting);
        control.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }

    QByteArray Post(const QString& path, const QByteArray& body)
    {
        Connect();
        const QString head = "POST %1 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: %2\r\n\r\n";
        // The body is already UTF-8, so its size is the byte count that Content-Length needs. It
        // is appended after `arg`, so a "%1" inside the JSON stays as it is.
        control.write(head.arg(path).arg(body.size()).toUtf8() + body);
        control.flush();

        const QByteArray lengthHeader = "content-length:";
        qint64 length = 0;
        // Header names may come in any case, hence the lowering. The status line passes through
        // here like a header and its code is ignored; an answer without a length is read as empty.
        for (QByteArray line; !(line = ReadLine(control).toLower()).isEmpty();) {
            if (line.startsWith(lengthHeader))
                length = line.mid(lengthHeader.size()).toLongLong();
        }
        // Reading the headers may already have buffered some of the body. Exactly `length` bytes
        // are taken, so the next answer on this connection starts at its own first line.
        while (control.bytesAvailable() < length) {
            if (!control.waitForReadyRead(PatienceMilliseconds))
                throw DriverError("The sandbox's answer broke off: " + control.errorString());
        }
        return control.read(length);
    }
};

Sandbox::Sandbox()
    : process(std::make_unique<Process>())
{
    if (const HostLink* host = HostLink::OfThisProcess()) {
        // `node` is never started here, so the destructor leaves the host's server running. The
        // number makes `Player` name this process's own player.
        process->port = QUrl(host->SandboxUrl()).port();
        mobileNumber = host->MobileNumber();
        return;
    }
    // Only the error output is passed on. Standard output has to stay readable, as `Connect` finds
    // the port there.
    process->node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->node.start(OSTREL_NODE,
                        {SourcePath("sandbox/server.js"), "--port", "0", "--manual-clock", "--attached", "--seed",
                         qEnvironmentVariable("OSTREL_TEST_SEED", "1"), "--bundles", BuildPath("bundles")});
}

Sandbox::~Sandbox()
{
    if (process->node.state() == QProcess::NotRunning)
        return;
    process->node.kill();
    process->node.waitForFinished();
}

// Can block on the first call, since the address needs the port.
QString Sandbox::Url(const QString& path)
{
    process->Connect();
    return QString("http://127.0.0.1:%1").arg(process->port) + path;
}

Json Sandbox::Call(const QString& action, const Json& arguments)
{
    const Json answer = Json::ParseUtf8(process->Post("/control/" + action, arguments.Dump().toUtf8()));
    if (answer.Contains("error"))
        throw DriverError(QString("The sandbox refused '%1': %2").arg(action, answer["error"].AsText()));
    return answer["result"];
}

// When the call throws, the second settling is skipped. An empty `settle` means that nothing needs
// to wait.
Json Sandbox::Control(const QString& action, const Json& arguments)
{
    if (settle)
        settle();
    const Json result = Call(action, arguments);
    if (settle)
        settle();
    return result;
}

// Takes a copy and adds to it, so `{"wallet": …}` becomes `{"wallet": …, "mobileNo": …}`.
Json Sandbox::Player(Json arguments) const
{
    if (!mobileNumber.isEmpty())
        arguments.Set("mobileNo", mobileNumber);
    return arguments;
}

// The setters use the same action; without a patch it is called for its result alone.
Json Sandbox::Profile()
{
    return Control("player", Player());
}

void Sandbox::SetProfile(const Json& patch)
{
    Control("player", Player({{"profile", patch}}));
}

void Sandbox::SetWallet(const Json& balances)
{
    Control("player", Player({{"wallet", balances}}));
}

void Sandbox::SetConfig(const Json& patch, const QString& game)
{
    Control("config", {{"name", game}, {"patch", patch}});
}

void Sandbox::Intercept(const QString& target, const Interference& with)
{
    Json rule{{"target", target},  {"status", with.status}, {"delay", with.delay},
              {"hold", with.hold}, {"cut", with.cut},       {"drop", with.drop}};
    // The optional keys are sent only when set. `body` is tested as an optional, so even an empty
    // or null JSON value counts as a replacement.
    if (!with.message.isEmpty())
        rule.Set("message", with.message);
    if (with.body)
        rule.Set("body", *with.body);
    if (with.patch)
        rule.Set("patch", *with.patch);
    if (with.times > 0)
        rule.Set("times", with.times);
    Control("intercept", rule);
}

void Sandbox::Restore(const QString& target)
{
    Control("restore", Naming("target", target));
}

void Sandbox::SetDown(bool isDown)
{
    Control("down", {{"down", isDown}});
}

void Sandbox::Drop(const QString& connection)
{
    Control("drop", Naming("connection", connection));
}

void Sandbox::Disconnect(const QString& connection)
{
    // Refusing comes before dropping; the other way round, the application could reconnect between
    // the two calls.
    Control("refuse", Naming("connection", connection));
    Drop(connection);
}

void Sandbox::Reconnect(const QString& connection)
{
    Control("refuse", Naming("connection", connection).Set("refuse", false));
}

void Sandbox::Push(const QString& connection, const QString& event, const Json& payload)
{
    Control("push", {{"connection", connection}, {"event", event}, {"payload", payload}});
}

QList<Message> Sandbox::Received(const QString& target)
{
    return MessagesOf(Control("received", {{"target", target}}));
}

Message Sandbox::Last(const QString& target)
{
    const QList<Message> messages = Received(target);
    if (messages.isEmpty())
        throw DriverError(QString("The sandbox has received no '%1'").arg(target));
    return messages.last();
}

QList<Message> Sandbox::Sent(const QString& target)
{
    return MessagesOf(Control("sent", {{"target", target}}));
}

void PrintTo(const Message& message, std::ostream* out)
{
    *out << QString("%1 %2 %3").arg(message.channel, message.name, message.body.Dump()).toStdString();
}

} // namespace ostrel::test
