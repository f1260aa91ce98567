#include "support/Paths.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace ostrel {
namespace {

class Manifestor : public testing::Test {
protected:
    void Given(const QByteArray& manifest)
    {
        QDir(folder.path()).mkpath("android");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(manifest);
        file.close();
    }

    int Run(const QStringList& schemes)
    {
        return QProcess::execute(test::BuildPath("bin/ostrel_manifestor"), QStringList{folder.path()} + schemes);
    }

    QString Manifest()
    {
        QFile written(file.fileName());
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    QFile file{folder.filePath("android/AndroidManifest.xml")};
};

TEST_F(Manifestor, WritesOneActivityWithTheLauncherAndThenEachScheme)
{
    Given(
        R"(<manifest xmlns:android="urn:android"><application><activity android:name="Other"/></application></manifest>)");
    ASSERT_EQ(Run({"old"}), 0);
    ASSERT_EQ(Run({"osg://", "ostrel", "ludo"}), 0);

    const QString manifest = Manifest();
    QStringList landmarks;
    for (const auto& match : QRegularExpression(R"re(<activity|"Other"|MAIN|scheme="\w+")re").globalMatch(manifest))
        landmarks += match.captured().remove(u'"');
    EXPECT_EQ(landmarks.join(u' '), "<activity Other <activity MAIN scheme=osg scheme=ostrel scheme=ludo");
    EXPECT_EQ(manifest.count("<intent-filter>"), 4);
    EXPECT_TRUE(manifest.contains("\r\n  <application>\r\n    <activity"));
    EXPECT_EQ(manifest.count("\n"), manifest.count("\r\n"));

    ASSERT_EQ(Run({"osg://", "ostrel", "ludo"}), 0);
    EXPECT_EQ(Manifest(), manifest);
}

TEST_F(Manifestor, FailsAndLeavesAManifestThatItCannotUse)
{
    for (const char* broken :
         {"<manifest", R"(<manifest xmlns:android="a"/>)", "<manifest><application/></manifest>"}) {
        Given(broken);
        EXPECT_EQ(Run({"osg"}), 1) << broken;
        EXPECT_EQ(Manifest(), broken);
    }
}

} // namespace
} // namespace ostrel
