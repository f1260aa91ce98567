/*
 * Drives the settings view through real clicks on a stage, with an audio service that records what
 * it plays and stays mute while sound is off. The fixture shares its services with the stage's
 * injector before a test shows a view, and keeps them as members so that tests can read the effect
 * of a click on them.
 */
#include "games/common/settings/MatchSettingsView.h"
#include "platform/injection/Injector.h"
#include "ui/pictures/Picture.h"

#include "support/SilentServices.h"
#include "support/ViewFixture.h"

namespace ostrel::games {
namespace {

/// Remembers the switches, and plays a click only while sound is on.
class SwitchedAudio : public test::SilentAudio {
public:
    bool IsSoundOn() const override { return soundOn; }
    void SetSoundOn(bool isOn) override { soundOn = isOn; }
    void PlaySFX(const QString& key, double seekTime) override
    {
        // Muted clicks never reach the record, so an empty list means that nothing was heard, even
        // if a click was asked for.
        if (soundOn)
            SilentAudio::PlaySFX(key, seekTime);
    }

    bool soundOn = true;
};

class MatchSettingsTest : public test::ViewFixture {
protected:
    MatchSettingsTest()
        : ViewFixture("import QtQuick; import Ostrel.Ui; import Ostrel.Games")
    {
        stage.GetInjector()->Share<MVK_IAudioService>(audio);
        stage.GetInjector()->Share<MVK_ILocalizationService>(texts);
    }

    std::shared_ptr<SwitchedAudio> audio = std::make_shared<SwitchedAudio>();
    std::shared_ptr<test::SilentTexts> texts = std::make_shared<test::SilentTexts>();
};

TEST_F(MatchSettingsTest, ATableClicksAfterTheSwitchSoTurningSoundOffIsSilent)
{
    for (const bool clicks : {false, true}) {
        // Both passes share one audio service, so the first pass's record must go. Its sound is on
        // again by then, since each pass turns the switch twice.
        audio->played.clear();
        auto* settings = Show<MatchSettingsView>(QByteArray("MatchSettings { clicksAfterSwitch: ")
                                                 + (clicks ? "true" : "false") + " }");
        settings->Open();
        Wait(0.02);
        // Turns sound off: silent in both passes, as the view stores the setting before it clicks.
        Click(settings->soundToggle);
        EXPECT_FALSE(audio->soundOn);
        EXPECT_TRUE(audio->played.isEmpty());
        // Turns sound on again, which is heard exactly once, and only with clicksAfterSwitch.
        Click(settings->soundToggle);
        EXPECT_TRUE(audio->soundOn);
        EXPECT_EQ(audio->played, clicks ? QStringList{"ButtonClick"} : QStringList()) << clicks;
        if (clicks) {
            Wait(0.5);
            Picture("SeatedSettings");
        }
        settings->Close();
    }
}

/// The picture in the switch's row, if it has one.
ostrel::Picture* IconOf(const Toggle* toggle)
{
    // Looks among the switch's siblings, itself included, and takes the first picture; the order
    // of the children decides if there are several.
    for (QQuickItem* item : toggle->parentItem()->childItems()) {
        if (auto* icon = qobject_cast<ostrel::Picture*>(item))
            return icon;
    }
    return nullptr;
}

TEST_F(MatchSettingsTest, ASwitchGivenPicturesShowsTheOneOfItsStateBesideItsCaption)
{
    // Two different pictures, so the source alone tells which state is shown.
    const QString on = "qrc:/qt/qml/Ostrel/Games/cards/art/H.svg";
    const QString off = "qrc:/qt/qml/Ostrel/Games/cards/art/S.svg";
    auto* settings = Show<MatchSettingsView>(
        QString("MatchSettings { soundOnIcon: '%1'; soundOffIcon: '%2' }").arg(on, off).toUtf8());
    settings->Open();
    Wait(0.02);
    ostrel::Picture* icon = IconOf(settings->soundToggle);
    ASSERT_TRUE(icon && icon->isVisible());
    EXPECT_EQ(icon->Source().toString(), on);
    EXPECT_FALSE(icon->IsEmpty());
    // Compares the caption's left edge with the icon's right edge, both in scene coordinates
    // because the items have different parents.
    EXPECT_GT(settings->soundToggle->Caption()->mapToScene({}).x(), icon->mapToScene({icon->width(), 0}).x());
    Wait(0.5);
    Picture("MatchSettingsIcons");

    Click(settings->soundToggle);
    EXPECT_EQ(icon->Source().toString(), off);
    // The vibration switch was given no pictures: its icon item must exist, since it is read
    // unchecked, but stay hidden.
    EXPECT_FALSE(IconOf(settings->vibrationToggle)->isVisible());
    // Without a picture the switch starts at the left edge where the sound row has its icon.
    EXPECT_EQ(settings->vibrationToggle->mapToScene({}).x(), icon->mapToScene({}).x()) << "no room kept without one";
}

} // namespace
} // namespace ostrel::games
