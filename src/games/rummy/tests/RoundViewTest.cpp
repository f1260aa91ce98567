/*
 * Runs the round view inside a small QML scene and checks its countdown text. The fixture shares
 * silent audio and a few known texts with the stage's injector before a test shows the view. Time
 * is then passed by hand through UpdateInternal.
 */
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/rummy/table/MYO_Overlays.h"
#include "platform/injection/Injector.h"

#include "support/SilentServices.h"
#include "support/ViewFixture.h"

namespace ostrel::rummy {
namespace {

class RummyRoundView : public test::ViewFixture {
protected:
    RummyRoundView()
        : ViewFixture("import QtQuick; import Ostrel.Ui; import Ostrel.Rummy")
    {
        stage.GetInjector()->Share<MVK_IAudioService>(std::make_shared<test::SilentAudio>());
        stage.GetInjector()->Share<MVK_ILocalizationService>(texts);
        stage.GetInjector()->BindSingleton<MVK_AppSignals>().CrossContext();
        // The singular has a key of its own, so the view has to choose between two texts.
        texts->texts.insert(
            {{"MYO_Gameplay_014", "Next round in"}, {"MYO_Gameplay_016", "seconds"}, {games::SecondKey, "second"}});
    }

    std::shared_ptr<test::SilentTexts> texts = std::make_shared<test::SilentTexts>();
};

TEST_F(RummyRoundView, CountsDownInSecondsAndSaysOneSecondAlone)
{
    auto* round = Show<MYO_RoundView>(R"(MYO_RoundView {
        roundText: text; roundCanvas: canvas
        Item { id: canvas; visible: false; Label { id: text } }
    })");
    Wait(0.02);
    round->SetRoundStartTimeout(3);
    // The advances add up to 1, 2 and 2.5 seconds of the 3, and the text after each reads 3, 2 and
    // 1.
    const std::pair<double, QString> steps[] = {
        {1, "Next round in 3 seconds"},
        {1, "Next round in 2 seconds"},
        {0.5, "Next round in 1 second"},
    };
    for (const auto& [advance, shown] : steps) {
        round->UpdateInternal(advance);
        EXPECT_EQ(round->roundText->PlainText(), shown);
    }
}

} // namespace
} // namespace ostrel::rummy
