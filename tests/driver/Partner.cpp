/*
 * Runs a second copy of the test program and keeps it in step with this one over a local socket.
 * The host sends "run", "step" or "quit" and then blocks until the copy answers, so only one side
 * acts at a time. While a role runs, the copy may ask for frames in between, and the host plays
 * them before it waits on for the result. Each reply of the copy also carries the assertions that
 * failed there, which the host reports as its own.
 */
#include "driver/Partner.h"

#include "driver/DriverError.h"
#include "driver/Lockstep.h"
#include "driver/Sandbox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ostrel::test {
namespace {

/// Real time, and generous: it only ends a test that would otherwise hang.
constexpr int PatienceMilliseconds = 120'000;
// One round of the constructor's wait spends up to this long on the connection and as long again
// on noticing that the process ended.
constexpr int PollMilliseconds = 50;
constexpr qsizetype ReportedOutputLines = 80;

// What the copy is told, in its environment.
constexpr const char* LinkVariable = "OSTREL_PARTNER_LINK";
constexpr const char* SandboxVariable = "OSTREL_PARTNER_SANDBOX";
constexpr const char* NumberVariable = "OSTREL_PARTNER_NUMBER";

qint64 Milliseconds(const QDateTime& time)
{
    return time.toMSecsSinceEpoch();
}

// A missing or non-integer value becomes the start of the epoch.
QDateTime TimeOf(const Json& milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds.TryInt64().value_or(0), Qt::UTC);
}

// One JSON object a line, without the event loop, so that the side that waits stands still.

void Send(QLocalSocket& socket, const Json& message)
{
    socket.write(message.Dump().toUtf8() + '\n');
    // One wait may write only part of the message, so the loop runs until the buffer is empty. The
    // patience applies to each wait, not to the whole message.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(PatienceMilliseconds))
            throw DriverError("The other side of the partnership is gone: " + socket.errorString());
    }
}

Json Read(QLocalSocket& socket)
{
    // A message may arrive in pieces; it is parsed only once its closing newline is there.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(PatienceMilliseconds))
            throw DriverError("The other side of the partnership does not answer: " + socket.errorString());
    }
    return Json::ParseUtf8(socket.readLine());
}

/// What has failed in the copy since it last answered.
QStringList failures;

// Keeps failed assertions as text, with file and line, until the next reply takes them along.
class FailureCollector : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed())
            failures.append(QString("%1:%2: %3")
                                .arg(QString::fromUtf8(result.file_name() ? result.file_name() : "?"))
                                .arg(result.line_number())
                                .arg(QString::fromUtf8(result.message())));
    }
};

// Empties the collection as it reads it, so that each failure is reported once.
Json TakeFailures()
{
    Json list = Json::Array();
    for (const QString& failure : std::exchange(failures, {}))
        list.Append(failure);
    return list;
}

// Needs a running test: outside of one there is no current test info to read.
QString CurrentTest()
{
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return QString("%1.%2").arg(QString::fromUtf8(test.test_suite_name()), QString::fromUtf8(test.name()));
}

} // namespace

// Members are destroyed in reverse order, so the process goes before the server and the folder
// that holds its output. The socket belongs to the server.
struct Partner::Copy {
    QTemporaryDir folder;
    QLocalServer server;
    QProcess process;
    QLocalSocket* socket = nullptr;
    bool isEnded = false;

    QString Output() const
    {
        QFile file(folder.filePath("output.txt"));
        if (!file.open(QFile::ReadOnly))
            return {};
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        // With 100 lines, the first 20 are dropped. After a final newline, split yields an empty
        // last entry, which counts as one of the 80.
        return lines.mid(std::max<qsizetype>(0, lines.size() - ReportedOutputLines)).join('\n');
    }
};

Partner::Role Partner::Doing(std::function<void()> action)
{
    return [action = std::move(action)](const Json&) {
        action();
        return Json();
    };
}

Partner::Partner(Sandbox& sandbox, Lockstep& lockstep, const QString& mobileNumber, std::function<void()> frame)
    : copy(std::make_unique<Copy>())
    , lockstep(lockstep)
    , frame(std::move(frame))
{
    // The link lies in the copy's own temporary folder, so partners of tests that run side by side
    // do not collide.
    if (!copy->folder.isValid() || !copy->server.listen(copy->folder.filePath("link")))
        throw DriverError("The partner's link cannot be made: " + copy->server.errorString());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(LinkVariable, copy->server.fullServerName());
    environment.insert(SandboxVariable, sandbox.Url());
    environment.insert(NumberVariable, mobileNumber);
    // A folder of its own keeps the copy's pictures from replacing those of this process.
    if (const QString shots = qEnvironmentVariable("OSTREL_SHOTS"); !shots.isEmpty())
        environment.insert("OSTREL_SHOTS", QDir(shots).filePath("partner"));
    // The copy runs the one test, and its report would overwrite this one's.
    for (const char* variable : {"GTEST_OUTPUT", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX"})
        environment.remove(variable);
    copy->process.setProcessEnvironment(environment);
    // A file, since a pipe that nobody reads while this side waits could fill and stop the copy.
    copy->process.setProcessChannelMode(QProcess::MergedChannels);
    copy->process.setStandardOutputFile(copy->folder.filePath("output.txt"));
    copy->process.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + CurrentTest()});

    try {
        // Alternates between the link and the process, so that a copy that dies early is noticed
        // within a round and not after the whole patience.
        for (const QDeadlineTimer deadline(PatienceMilliseconds);
             !copy->server.waitForNewConnection(PollMilliseconds);) {
            if (copy->process.error() == QProcess::FailedToStart || copy->process.waitForFinished(PollMilliseconds)
                || deadline.hasExpired())
                throw DriverError("The partner did not start");
        }
        copy->socket = copy->server.nextPendingConnection();
        // Takes the "ready" with which Serve begins; a copy that fails before that ends up in the
        // handler below.
        Receive();
    } catch (const DriverError& error) {
        // The destructor does not run when a constructor throws, so the process is ended here.
        // Waiting first lets it finish its output, which the error then quotes.
        if (!copy->process.waitForFinished(PatienceMilliseconds))
            copy->process.kill();
        copy->process.waitForFinished();
        throw DriverError(QString::fromUtf8(error.what()) + ". It said:\n" + copy->Output());
    }
}

Partner::~Partner()
{
    End();
}

// For each "frame" the copy asks for, frame() is expected to advance the lockstep, which calls
// Step and so sends the time the copy waits for. The messages run: "frame", "step", "stepped",
// "framed". Any other answer ends the role.
Json Partner::Run(const QString& role, const Json& arguments)
{
    if (copy->isEnded)
        throw DriverError("The partner has ended");
    Send(*copy->socket, {{"run", role}, {"arguments", arguments}, {"now", Milliseconds(lockstep.Now())}});
    for (;;) {
        const Json message = Receive();
        if (!message.Contains("frame"))
            return message["done"];
        frame();
        // Only now may the copy go on, when this side's frame is complete.
        Send(*copy->socket, {{"framed", true}});
    }
}

void Partner::Step(const QDateTime& now)
{
    // The lockstep may still lead this partner after End, and its frames then pass without effect.
    if (copy->isEnded)
        return;
    Send(*copy->socket, {{"step", Milliseconds(now)}});
    Receive();
}

void Partner::End()
{
    // Marks the end before anything is sent, so a second call, such as the destructor's, does
    // nothing.
    if (std::exchange(copy->isEnded, true))
        return;
    try {
        Send(*copy->socket, {{"quit", true}});
    } catch (const DriverError&) {
        // Gone already: how it ended tells why.
    }
    if (copy->process.state() != QProcess::NotRunning && !copy->process.waitForFinished(PatienceMilliseconds)) {
        copy->process.kill();
        copy->process.waitForFinished();
        ADD_FAILURE() << "The partner did not end:\n" << copy->Output().toStdString();
    } else if (copy->process.exitStatus() != QProcess::NormalExit || copy->process.exitCode() != 0) {
        ADD_FAILURE() << "The partner failed:\n" << copy->Output().toStdString();
    }
}

/// Whatever the copy did may have sent something here.
Json Partner::Receive()
{
    const Json message = Read(*copy->socket);
    lockstep.Heed();
    // Failures are reported before the error is thrown, because the error may refer to them.
    for (const Json& failure : message["failures"].Items())
        ADD_FAILURE() << "In the partner: " << failure.AsText().toStdString();
    if (message.Contains("error"))
        throw DriverError("The partner: " + message["error"].AsText());
    return message;
}

struct HostLink::Channel {
    QLocalSocket socket;
};

HostLink* HostLink::OfThisProcess()
{
    // Created at the first call and kept for the life of the process; null in a process that no
    // Partner started.
    static const std::unique_ptr<HostLink> link(qEnvironmentVariableIsSet(LinkVariable) ? new HostLink : nullptr);
    return link.get();
}

HostLink::HostLink()
    : channel(std::make_unique<Channel>())
{
    channel->socket.connectToServer(qEnvironmentVariable(LinkVariable));
    if (!channel->socket.waitForConnected(PatienceMilliseconds))
        throw DriverError("The partner cannot reach its host: " + channel->socket.errorString());
    // The listener list takes ownership of the collector.
    testing::UnitTest::GetInstance()->listeners().Append(new FailureCollector);
}

HostLink::~HostLink() = default;

QString HostLink::SandboxUrl() const
{
    return qEnvironmentVariable(SandboxVariable);
}

QString HostLink::MobileNumber() const
{
    return qEnvironmentVariable(NumberVariable);
}

// Answers each "step" or "run" with one reply, after whatever NextFrame exchanged meanwhile. An
// exception in a role becomes an "error" reply, so the copy stays ready for the next message.
void HostLink::Serve(const Partner::Roles& roles, Lockstep& lockstep, const std::function<void()>& frame)
{
    Reply({{"ready", true}});
    while (!isEnded) {
        const Json message = Read(channel->socket);
        if (message.Contains("quit"))
            break;
        // The host's own frames may have sent something here.
        lockstep.Heed();
        Json reply = Json::Object();
        try {
            if (message.Contains("step")) {
                // Held for NextFrame, which hands it out when frame() advances the lockstep,
                // without asking the host again.
                stepping = TimeOf(message["step"]);
                frame();
                reply.Set("stepped", true);
            } else {
                // The role starts at the host's time, not at the time of the copy's last frame.
                lockstep.Follow(TimeOf(message["now"]));
                const auto role = roles.find(message["run"].AsText());
                if (role == roles.end())
                    throw DriverError("There is no role " + message["run"].AsText());
                reply.Set("done", role->second(message["arguments"]));
            }
        } catch (const testing::AssertionException&) {
            // The collector already holds the failure itself. This handler must precede the next,
            // since the assertion exception is a std::exception too.
            reply.Set("error", "it stopped at the failure above");
        } catch (const std::exception& error) {
            reply.Set("error", QString::fromUtf8(error.what()));
        }
        // A frame that threw before it took its time would otherwise leave a stale one to the next
        // role.
        stepping.reset();
        // A "quit" that arrived during a role has set this, and the host no longer waits for an
        // answer.
        if (!isEnded)
            Reply(reply);
    }
    // Set before the channel goes, so that a later NextFrame throws instead of using it.
    isEnded = true;
    channel.reset();
}

QDateTime HostLink::NextFrame()
{
    // The time serves for one frame; a further one has to be asked for.
    if (stepping)
        return *std::exchange(stepping, std::nullopt);
    if (isEnded)
        throw DriverError("The host has ended the partnership");
    Reply({{"frame", true}});
    const QDateTime time = TimeOf(Receive("step")["step"]);
    // Releases the host's Step, so that it can finish its own frame. This side's frame goes on
    // only after "framed".
    Reply({{"stepped", true}});
    Receive("framed");
    return time;
}

Json HostLink::Receive(const QString& expected)
{
    Json message = Read(channel->socket);
    if (message.Contains("quit")) {
        // The exception unwinds the running role back into Serve, which sees the flag and leaves
        // its loop.
        isEnded = true;
        throw DriverError("The host has ended the partnership");
    }
    if (!message.Contains(expected))
        throw DriverError(QString("The host sent %1 where %2 was due").arg(message.Dump(), expected));
    return message;
}

void HostLink::Reply(Json message)
{
    Send(channel->socket, message.Set("failures", TakeFailures()));
}

} // namespace ostrel::test
