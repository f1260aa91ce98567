/*
 * Loads the built Tresko bundle against its checksum, then checks that it unlocks the game's
 * panels, holds the listed sounds and gives up its clips when unloaded.
 */
#include "games/tresko/match/TRO_Constants.h"
#include "platform/bundles/ContentBundle.h"
#include "platform/storage/Files.h"
#include "support/Paths.h"

#include <QDirIterator>
#include <gmock/gmock.h>

namespace ostrel::tresko {

TEST(TreskoBundle, MountsWithItsChecksumAndHoldsEveryPanelAndEverySoundTheTablePlays)
{
    const QString path = test::BuildPath("bundles/tresko.rcc");
    // The digest is what stands before the first space, so "ab12  tresko.rcc" yields "ab12".
    const QByteArray checksum = ReadFile(path + ".sha256").value().split(' ').first();
    const auto bundle = ContentBundle::Load(ReadFile(path).value(), checksum);
    ASSERT_TRUE(bundle);

    int panels = 0;
    for (QDirIterator panel(":/qt/qml/Ostrel/Tresko", {"*_Bundle.qml"}, QDir::Files, QDirIterator::Subdirectories);
         panel.hasNext(); ++panels)
        EXPECT_TRUE(bundle->Unlocks(panel.nextFileInfo().baseName())) << qPrintable(panel.fileName());
    // Without a lower bound, a search that found no panels would pass, as the loop would check
    // nothing.
    EXPECT_GE(panels, 2);

    QStringList clips;
    for (const AudioClip& clip : ContentBundle::AudioClips("tresko")) {
        EXPECT_GT(clip.Length(), 0) << qPrintable(clip.name);
        clips.append(clip.name);
    }
    using namespace TRO_AudioConstants;
    for (const QString& sound : {GameplayBgm, RoundStart, BootAmountCollection, DealCards, LastAction,
                                 TurnTimerCountdown, SideshowInitiated, SideshowAccepted, SideshowRejected})
        EXPECT_TRUE(clips.contains(sound)) << qPrintable(sound);

    // Has to come last, since the clips above are available only while the bundle is loaded.
    bundle->Unload();
    EXPECT_TRUE(ContentBundle::AudioClips("tresko").isEmpty());
}

} // namespace ostrel::tresko
