#include "games/common/settings/MatchSettingsView.h"
#include "platform/injection/Injector.h"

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
        audio->played.clear();
        auto* settings = Show<MatchSettingsView>(QByteArray("MatchSettings { clicksAfterSwitch: ")
                                                 + (clicks ? "true" : "false") + " }");
        settings->Open();
        Wait(0.02);
        Click(settings->soundToggle);
        EXPECT_FALSE(audio->soundOn);
        EXPECT_TRUE(audio->played.isEmpty());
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

} // namespace
} // namespace ostrel::games
