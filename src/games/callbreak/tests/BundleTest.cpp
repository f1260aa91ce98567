/*
 * Loads the built callbreak bundle from disk and checks its panels and sounds while it is mounted,
 * then that the sounds are gone once it is unloaded.
 */
#include "platform/bundles/ContentBundle.h"
#include "platform/storage/Files.h"
#include "support/Paths.h"

#include <QDirIterator>
#include <gtest/gtest.h>

namespace ostrel::callbreak {

TEST(CallbreakBundle, MountsWithItsChecksumAndHoldsEveryPanelAndSound)
{
    const QString path = test::BuildPath("bundles/callbreak.rcc");
    // The checksum is the text before the first space, so "abc callbreak.rcc" would give "abc".
    const QByteArray checksum = ReadFile(path + ".sha256").value().split(' ').first();
    const auto bundle = ContentBundle::Load(ReadFile(path).value(), checksum);
    ASSERT_TRUE(bundle);

    for (QDirIterator panel(":/qt/qml/Ostrel/Callbreak", {"*_Bundle.qml"}, QDir::Files, QDirIterator::Subdirectories);
         panel.hasNext();)
        EXPECT_TRUE(bundle->Unlocks(panel.nextFileInfo().baseName())) << qPrintable(panel.fileName());

    const QList<AudioClip> clips = ContentBundle::AudioClips("callbreak");
    EXPECT_EQ(clips.size(), QDir(test::SourcePath("src/games/callbreak/bundle/sounds"), "*.js").count());
    // Without this, no clips and no source files would pass the comparison above as 0 equals 0.
    EXPECT_FALSE(clips.isEmpty());

    bundle->Unload();
    EXPECT_TRUE(ContentBundle::AudioClips("callbreak").isEmpty());
}

} // namespace ostrel::callbreak
