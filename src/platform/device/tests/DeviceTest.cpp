/*
 * Tests Device against a fake backend, and the call log, the single-instance claim and the TCP
 * ping against real files, threads and sockets. The fixture gives a test its own temporary folder
 * and collects in `heard` what signals and callbacks report. The camera's answer comes only once
 * events are processed, so a test that waits for such work has to run the event loop itself.
 */
#include "platform/device/Device.h"

#include "platform/device/CallLog.h"
#include "platform/device/SingleInstance.h"
#include "platform/device/desktop/TcpPing.h"
#include "platform/signals/Owner.h"
#include "support/FakeDevice.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QtCore/qtestsupport_core.h>
#include <fcntl.h>
#include <future>
#include <gmock/gmock.h>
#include <numeric>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Members are initialised in this order, and device takes the folder's path and the machine, so it
// has to come after both.
struct DeviceTest : testing::Test, Owner {
    QTemporaryDir folder;
    std::shared_ptr<test::FakeDevice> machine = std::make_shared<test::FakeDevice>();
    Device device{{.dataFolder = folder.path(), .ownSchemes = {"osg"}, .backend = machine}};
    QStringList heard;
    std::function<void(const QString&)> hear = [this](const QString& text) { heard += text; };
};

TEST_F(DeviceTest, OpensOnlyAllowedSchemes)
{
    Listen(device.LinkActivated, hear);
    // The bare "https" and the empty text have no scheme to compare, and are refused like a
    // forbidden one.
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "smb://host/x", "https", ""})
        EXPECT_FALSE(device.OpenUrl(link)) << link;
    // The device's own scheme counts as opened too, but its link goes to LinkActivated and not to
    // the machine.
    for (const char* link : {"https://example.com/a", "mailto:?to=a@example.com", "osg://Ludo/Quick"})
        EXPECT_TRUE(device.OpenUrl(link)) << link;
    QCoreApplication::processEvents();

    EXPECT_THAT(machine->OpenedLinks, ElementsAre("https://example.com/a", "mailto:?to=a@example.com"));
    EXPECT_THAT(heard, ElementsAre("osg://Ludo/Quick"));
}

TEST_F(DeviceTest, CameraAnswersLaterAndIsBusyUntilThen)
{
    machine->CameraPicture = QImage(8, 4, QImage::Format_RGB32);
    machine->CameraPicture.fill(Qt::red);
    // The photo can be read while the answer runs, in a folder of the owner's alone, and is gone after it.
    QSize seen;
    QFile::Permissions folderRights;
    const auto look = [&](const QString& path) {
        heard += path;
        seen = QImage(path).size();
        folderRights = QFileInfo(QFileInfo(path).path()).permissions();
    };
    // Accepted, yet unanswered until events run; a second request in between throws instead of
    // waiting its turn.
    ASSERT_TRUE(device.TakePicture(look));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THROW(device.TakePicture(hear), std::runtime_error);

    QCoreApplication::processEvents();
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(seen, QSize(8, 4));
    EXPECT_FALSE(heard[0].startsWith(folder.path()));
    EXPECT_FALSE(folderRights & (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    EXPECT_FALSE(QFile::exists(heard[0]));
    EXPECT_FALSE(QDir(QFileInfo(heard[0]).path()).exists());
    EXPECT_FALSE(device.IsCameraBusy());

    // Missing permissions are reported by a false result, not by the exception that a busy camera
    // gives.
    machine->MissingPermissions = {Permission::Camera, Permission::ReadStorage};
    EXPECT_FALSE(device.TakePicture(hear));
    EXPECT_FALSE(device.PickImage(hear));
}

TEST_F(DeviceTest, SharingCopiesTheTextAndOverwritesNoPicture)
{
    QQuickWindow window;
    window.resize(40, 30);
    window.show();
    device.SetWindow(&window);
    device.Translate = [](const QString&) { return "Saved {0}"; };
    Listen(device.ToastRequested, hear);

    // Both shares name the same screenshot, so the second must get the free name A-2.png instead
    // of replacing A.png.
    const ShareRequest request{
        .text = "Join", .link = "https://example.com", .file = device.CaptureScreenshot("A.png")};
    device.Share(request);
    device.Share(request);

    const QString pictures = machine->PicturesFolder();
    EXPECT_EQ(machine->Clipboard, "Join\nhttps://example.com");
    EXPECT_THAT(heard, ElementsAre("Saved " + pictures + "/A.png", "Saved " + pictures + "/A-2.png"));
    EXPECT_EQ(QImage(pictures + "/A-2.png").size(), QSize(40, 30));
}

TEST_F(DeviceTest, AdvertisingIdSurvivesARestart)
{
    const QString id = device.AdvertisingId();
    EXPECT_EQ(id.size(), 36);
    // A second Device on the same folder and backend stands for the next run of the program.
    EXPECT_EQ(Device({.dataFolder = folder.path(), .backend = machine}).AdvertisingId(), id);
}

TEST_F(DeviceTest, CallLogIsBoundedPrivateAndMasked)
{
    const QString path = folder.filePath("calls.log");
    CallLog log(path, 100);
    // These lines come to 790 characters with their line ends (10 of 7 and 90 of 8), so a log that
    // dropped nothing would break the bound of 200 checked below.
    for (int call = 0; call < 100; ++call)
        log.Write("push", QString::number(call));
    // The line break has to be written as a backslash and an n, or one entry would fill two lines;
    // the value of otp becomes three asterisks.
    log.Write("crash", "a\n{\"otp\":\"123456\"}");

    EXPECT_LE(log.Lines().join('\n').size(), 200);
    EXPECT_THAT(log.Lines(), testing::Contains("push 99"));
    EXPECT_EQ(log.Lines().last(), R"(crash a\n{"otp":"***"})");
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(DeviceTest, CallLogWritesOffTheCallersThreadInOrder)
{
    // A pipe that nobody reads stands for a disk that hangs: the writer waits on it, the callers do not.
    const QString path = folder.filePath("calls.log");
    ASSERT_EQ(mkfifo(path.toLocal8Bit(), 0600), 0);
    {
        CallLog log(path);
        std::vector<std::thread> callers;
        for (const char* service : {"usage", "crash"}) {
            callers.emplace_back([&log, service] {
                for (int call = 0; call < 50; ++call)
                    log.Write(service, QString::number(call));
            });
        }
        // Joining before the pipe has a reader shows that Write returned all 100 times without
        // waiting for the disk.
        for (std::thread& caller : callers)
            caller.join();

        // Nonblocking, so the open succeeds without a writer and an empty pipe ends the inner read
        // loop instead of stopping the test.
        const int pipe = open(path.toLocal8Bit(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(pipe, 0);
        QByteArray read;
        const bool isRead = QTest::qWaitFor([&] {
            char bytes[4096];
            for (ssize_t size; (size = ::read(pipe, bytes, sizeof bytes)) > 0;)
                read.append(bytes, size);
            return read.count('\n') == 100;
        });
        close(pipe);
        ASSERT_TRUE(isRead) << read.data();
        QList<int> expected(50);
        std::iota(expected.begin(), expected.end(), 0);
        // The two threads may interleave, so order is checked within a service: 0 to 49 for each.
        for (const QByteArray service : {"usage", "crash"}) {
            QList<int> calls;
            for (const QByteArray& line : read.split('\n')) {
                if (line.startsWith(service + ' '))
                    calls += line.mid(service.size() + 1).toInt();
            }
            EXPECT_EQ(calls, expected) << service.data();
        }
    }

    // What waits when the log ends is written first.
    const QString file = folder.filePath("other.log");
    {
        CallLog log(file);
        for (int call = 0; call < 200; ++call)
            log.Write("usage", QString::number(call));
    }
    // The first log has been destroyed by now, so these lines come from the file.
    const QStringList lines = CallLog(file).Lines();
    ASSERT_EQ(lines.size(), 200);
    EXPECT_EQ(lines.last(), "usage 199");
}

TEST_F(DeviceTest, ASecondStartHandsItsLinkToTheFirst)
{
    {
        SingleInstance first(folder.path());
        ASSERT_TRUE(first.Claim(hear));
        EXPECT_TRUE(SingleInstance(folder.filePath("other")).Claim(hear));

        const QString link = "osg://Ludo/लूडो 50%\nnext";
        // The second start runs on its own thread while this one processes events, which a plain
        // wait on the future would not do.
        auto second = std::async(std::launch::async, [&] {
            SingleInstance instance(folder.path());
            return !instance.Claim({}) && instance.HandOver(link) && instance.HandOver({});
        });
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return second.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        EXPECT_TRUE(second.get());
        EXPECT_THAT(heard, ElementsAre(link, ""));
    }
    // Destroying the first instance leaves the folder free for a new claim.
    EXPECT_TRUE(SingleInstance(folder.path()).Claim(hear));
}

TEST(TcpPing, AnOpenPortAndAClosedOneBothAnswer)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString address = QString("127.0.0.1:%1").arg(server.serverPort());
    // The server closes after the first round, so the second ping meets a refusal on the same
    // port.
    for (const char* port : {"open", "closed"}) {
        const TcpPing ping(address);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ping.Time() > 0; })) << port;
        server.close();
    }
}

} // namespace
} // namespace ostrel
