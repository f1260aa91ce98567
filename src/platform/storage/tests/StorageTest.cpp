/*
 * Checks the preference store against real files in a temporary folder. A second PreferenceFile on
 * the same folder plays the part of a restart: the constructor reads the file, so its values show
 * what reached the disk and not what the first object still holds in memory.
 */
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceFile.h"

#include <QDir>
#include <QTemporaryDir>

namespace ostrel::test {
namespace {

class Storage : public testing::Test {
protected:
    // Must stay above `folder`, which takes its path from it while the members are initialised in
    // order.
    QTemporaryDir temporary;
    DataFolder folder{temporary.filePath("data")};
};

TEST_F(Storage, PreferencesSurviveARestartAndArePrivate)
{
    PreferenceFile first(folder);
    // The file exists with default access beforehand, so the permission check at the end covers
    // replacing a file as well as creating one.
    WriteFileAtomically(first.Path(), "{}");
    first.SetString("name", "राजा\n\"1\"");
    first.SetInt("lowest", INT_MIN);
    first.SetInt("gone", 1);
    first.DeleteKey("gone");

    const PreferenceFile second(folder);
    EXPECT_EQ(second.GetString("name"), "राजा\n\"1\"");
    EXPECT_EQ(second.GetInt("lowest"), INT_MIN);
    // A stored text is not converted to an integer, so the default comes back.
    EXPECT_EQ(second.GetInt("name", 7), 7);
    EXPECT_FALSE(second.HasKey("gone"));
    EXPECT_FALSE(QFile::permissions(second.Path()) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Storage, ADamagedPreferenceFileGivesDefaultsAndIsReplaced)
{
    for (const QByteArray& damage : {QByteArray(R"({"n": 3, "cut)"), QByteArray("[3]"), QByteArray(9000, '[')}) {
        // The nameless store lives until the write is done. Its destructor then saves nothing, as
        // nothing was changed, and the damage stays in place.
        WriteFileAtomically(PreferenceFile(folder).Path(), damage);
        PreferenceFile preferences(folder);
        EXPECT_EQ(preferences.GetInt("n", -1), -1);
        preferences.SetInt("n", 4);
        EXPECT_EQ(PreferenceFile(folder).GetInt("n"), 4);
    }
}

TEST_F(Storage, AValueThatCouldNotBeWrittenHoldsAndIsWrittenLater)
{
    PreferenceFile preferences(folder);
    // A folder under the file's own name makes the write fail.
    QDir().mkdir(preferences.Path());
    EXPECT_THROW(WriteFileAtomically(preferences.Path(), "x"), FileError);
    preferences.SetInt("n", 4);
    EXPECT_EQ(preferences.GetInt("n"), 4);

    QDir().rmdir(preferences.Path());
    // Setting an equal value is normally skipped; after a failed write it is written all the same.
    preferences.SetInt("n", 4);
    EXPECT_EQ(PreferenceFile(folder).GetInt("n"), 4);
}

TEST_F(Storage, DeferredChangesWaitForASaveOrTheEnd)
{
    {
        PreferenceFile preferences(folder);
        preferences.SetDeferred(true);
        preferences.SetInt("n", 1);
        EXPECT_FALSE(QFile::exists(preferences.Path()));
        preferences.Save();
        preferences.Wait();
        EXPECT_EQ(PreferenceFile(folder).GetInt("n"), 1);
        preferences.SetInt("n", 2);
        preferences.SetString("s", "a");
        // The disk still has 1, as both changes wait in memory until the destructor saves them.
        EXPECT_EQ(PreferenceFile(folder).GetInt("n"), 1);
    }
    PreferenceFile preferences(folder);
    EXPECT_EQ(preferences.GetInt("n"), 2);
    EXPECT_EQ(preferences.GetString("s"), "a");

    preferences.SetDeferred(true);
    preferences.SetInt("n", 3);
    preferences.SetDeferred(false);
    EXPECT_EQ(PreferenceFile(folder).GetInt("n"), 3);
    preferences.SetInt("n", 4);
    EXPECT_EQ(PreferenceFile(folder).GetInt("n"), 4);
}

} // namespace
} // namespace ostrel::test
