#include "core/services/MVK_ICrashReportService.h"
#include "platform/bundles/ContentBundle.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetworkTraffic.h"
#include "services/downloads/MVK_DownloadService.h"
#include "services/tests/ContentFixture.h"
#include "support/NetworkPeer.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QProcess>
#include <csignal>
#include <sys/resource.h>

namespace ostrel::services {
namespace {

struct CrashReports : MVK_ICrashReportService {
    void Initialize() override { }
    void Login(const QString&, const QString&, const QString&, const QString&) override { }
    void Log(const QString&) override { }
    void LogException(const std::exception&) override { ++count; }
    void SetCustomKey(const QString&, const QString&) override { }

    int count = 0;
};

/// While it lives, no file of this process can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &previous);
        const rlimit tiny{4, previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    sighandler_t previousHandler = std::signal(SIGXFSZ, SIG_IGN);
};

QString Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

class Downloads : public test::ContentFixture {
protected:
    Downloads()
    {
        injector.Share<HttpClient>(httpClient);
        injector.Share<MVK_ICrashReportService>(crashReports);
        service = &Create<MVK_DownloadService>();
        Listen(service->OnBannerLoaded, [this](const QImage& image, const QString& name) {
            events.append(Format("banner {0} {1}", name, image.width()));
        });
        Listen(service->OnJsonLoaded, [this](const QString& name) { events.append("json " + name); });
        Listen(service->OnBundleLoaded, [this](const MVK_ContentBundleDownloadVo& outcome) {
            events.append(Format("bundle {0} {1}", outcome.bundle.name, outcome.failureReason).trimmed());
            loaded = outcome.contentBundle;
        });
        Listen(device.ToastRequested, [this](const QString& text) { toasts.append(text); });
    }

    QString Serve(const QString& name, const QByteArray& bytes)
    {
        WriteFileAtomically(folder.filePath(name), bytes);
        return peer.Url("/file?path=" + folder.filePath(name));
    }

    MVK_Banner Banner()
    {
        const QByteArray picture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="7" height="5"/>)";
        return {.name = "b", .downloadLink = Serve("banner", picture)};
    }

    MVK_Json DataFile(const QByteArray& json) { return {.name = "j", .downloadLink = Serve("json", json)}; }

    MVK_Bundle Bundle(const QByteArray& bytes)
    {
        return {.name = "g", .downloadLink = Serve("bundle", bytes), .sha256 = Sha256(bytes)};
    }

    /// A bundle as the build packs them.
    QByteArray Packed()
    {
        WriteFileAtomically(folder.filePath("manifest.json"), R"({"panels": ["Lobby_Bundle"], "scenes": ["Board"]})");
        WriteFileAtomically(folder.filePath("g.qrc"),
                            "<RCC><qresource><file>manifest.json</file>"
                            "<file alias='g/art/tile.svg'>manifest.json</file></qresource></RCC>");
        QProcess rcc;
        rcc.start(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc",
                  {"--binary", "--format-version", "1", "--no-zstd", folder.filePath("g.qrc")});
        rcc.waitForFinished();
        return rcc.readAllStandardOutput();
    }

    /// What has been announced by the time every download has ended.
    std::string Outcome()
    {
        EXPECT_TRUE(test::Eventually([&] { return traffic.IsSettled(); }));
        events.sort();
        return std::exchange(events, {}).join("; ").toStdString();
    }

    QStringList CachedFiles() const
    {
        QStringList files;
        for (QDirIterator file(dataFolder.Path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            files.append(QDir(dataFolder.Path()).relativeFilePath(file.next()));
        files.sort();
        return files;
    }

    test::NetworkPeer peer;
    NetworkTraffic traffic;
    HttpClient httpClient{traffic};
    CrashReports crashReports;
    MVK_DownloadService* service = nullptr;
    QStringList events;
    QStringList toasts;
    std::shared_ptr<ContentBundle> loaded;
};

} // namespace

TEST_F(Downloads, BannersAndBundlesAreFetchedOnceAndDataFilesEveryTime)
{
    const MVK_Banner banner = Banner();
    const MVK_Bundle bundle = Bundle(Packed());
    const auto requestAll = [&](const QByteArray& json) {
        service->LoadBanner(banner);
        service->LoadBundle(bundle);
        service->DownloadJson(DataFile(json));
    };
    requestAll("[1]");
    requestAll("[1]");
    EXPECT_EQ(traffic.openExchanges, 3);
    EXPECT_EQ(Outcome(), "banner b 7; bundle g; json j");
    EXPECT_EQ(CachedFiles(), (QStringList{"Banners/b", "Bundles/g", "Jsons/j"}));

    requestAll("[2]");
    EXPECT_EQ(events, (QStringList{"banner b 7", "bundle g"})) << "from the cache, before the call returns";
    EXPECT_EQ(Outcome(), "banner b 7; bundle g; json j");
    EXPECT_EQ(ReadFile(dataFolder.Path("Jsons/j")), "[2]");

    service->ClearDownloads();
    EXPECT_EQ(CachedFiles(), QStringList());
    requestAll("[3]");
    EXPECT_EQ(traffic.openExchanges, 3);
}

TEST_F(Downloads, ABundleReportsProgressAndIsMountedWhileItIsHeld)
{
    QList<float> percents;
    Listen(service->OnBundleDownloading,
           [&](const MVK_DownloadProgressVo& vo) { percents.append(vo.currentProgress); });
    service->LoadBundle(Bundle(Packed()));
    clock.Step();
    ASSERT_EQ(Outcome(), "bundle g");
    clock.Step();
    EXPECT_EQ(percents, (QList<float>{0, 0, 100}));
    EXPECT_EQ((MVK_DownloadProgressVo{25, 12.5}.TotalSize()), "50.00");
    EXPECT_EQ((MVK_DownloadProgressVo{0, 12.5}.TotalSize()), "00.00");

    EXPECT_TRUE(loaded->Unlocks("Lobby_Bundle") && loaded->Unlocks("Board"));
    EXPECT_FALSE(loaded->Unlocks("lobby_bundle"));
    EXPECT_TRUE(QFile::exists(":/bundles/g/art/tile.svg"));
    loaded.reset();
    EXPECT_FALSE(QFile::exists(":/bundles/g/art/tile.svg"));
}

TEST_F(Downloads, ACutDownloadIsNeverKeptAndSparesTheOlderDataFile)
{
    WriteFileAtomically(dataFolder.Path("Jsons/j"), "[1]");
    const QString cut = peer.Url("/cut");
    service->LoadBanner(MVK_Banner{.name = "b", .downloadLink = cut});
    service->DownloadJson({.name = "j", .downloadLink = cut});
    service->LoadBundle({.name = "g", .downloadLink = cut});

    EXPECT_EQ(Outcome(), "banner b 0; bundle g downloadFail");
    EXPECT_EQ(CachedFiles(), QStringList{"Jsons/j"});
    EXPECT_EQ(ReadFile(dataFolder.Path("Jsons/j")), "[1]");
    EXPECT_EQ(toasts.size(), 2) << "a bundle's failure has a popup instead";
}

TEST_F(Downloads, WhatDoesNotLoadIsNeverKept)
{
    service->LoadBanner(MVK_Banner{.name = "b", .downloadLink = Serve("banner", "<html>")});
    EXPECT_EQ(Outcome(), "banner b 0");

    service->LoadBundle(Bundle("A page that says the file has moved somewhere else"));
    EXPECT_EQ(Outcome(), "bundle g incorrectBundle");

    MVK_Bundle bundle = Bundle(Packed());
    for (const QString& checksum : {Sha256("another"), QString()}) {
        bundle.sha256 = checksum;
        service->LoadBundle(bundle);
        EXPECT_EQ(Outcome(), "bundle g incorrectBundle");
    }
    const QByteArray huge(MVK_DownloadService::MaxFileBytes + 1, ' ');
    service->LoadBanner(MVK_Banner{.name = "b", .downloadLink = Serve("banner", huge)});
    service->DownloadJson(DataFile(huge));
    EXPECT_EQ(Outcome(), "banner b 0");

    EXPECT_EQ(CachedFiles(), QStringList());
    EXPECT_EQ(crashReports.count, 3);
}

TEST_F(Downloads, ADamagedCachedBundleIsFetchedAgain)
{
    const QByteArray packed = Packed();
    WriteFileAtomically(dataFolder.Path("Bundles/g"), packed.chopped(9));
    service->LoadBundle(Bundle(packed));
    EXPECT_EQ(Outcome(), "bundle g");
    EXPECT_EQ(ReadFile(dataFolder.Path("Bundles/g")), packed);
}

TEST_F(Downloads, ANameThatLeavesTheCacheTouchesNoFile)
{
    WriteFileAtomically(dataFolder.Path("x"), "precious");
    for (const char* kind : {"Banners", "Jsons", "Bundles"})
        QDir(dataFolder.Path()).mkdir(kind);
    const QString link = Serve("payload", "hostile");
    service->LoadBanner(MVK_Banner{.name = "../x", .downloadLink = link});
    service->DownloadJson({.name = "../x", .downloadLink = link});
    service->LoadBundle({.name = "../x", .downloadLink = link});

    EXPECT_EQ(traffic.openExchanges, 0);
    EXPECT_EQ(Outcome(), "banner ../x 0; bundle ../x downloadFail");
    EXPECT_EQ(ReadFile(dataFolder.Path("x")), "precious");
}

TEST_F(Downloads, AFullDiskIsToldFromOtherWriteFailures)
{
    const MVK_Bundle bundle = Bundle(Packed());
    service->LoadBanner(Banner());
    service->DownloadJson(DataFile("[1, 2, 3]"));
    service->LoadBundle(bundle);
    std::optional<FullDisk> fullDisk(std::in_place);
    const std::string outcome = Outcome();
    fullDisk.reset();
    EXPECT_EQ(outcome, "banner b 0; bundle g diskFull");
    EXPECT_EQ(toasts, QStringList(2, "Error: Insufficient storage for download. Delete unused apps or files."));
    EXPECT_EQ(CachedFiles(), QStringList());

    service->ClearDownloads();
    WriteFileAtomically(dataFolder.Path("Bundles"), "a file in the folder's place");
    service->LoadBundle(bundle);
    EXPECT_EQ(Outcome(), "bundle g diskIssue");
}

} // namespace ostrel::services
