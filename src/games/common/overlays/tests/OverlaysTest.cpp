/*
 * Steps both overlays by calling `UpdateInternal` with chosen seconds, so the expected counts
 * follow from the arguments and not from the clock. The test views supply the texts the bases ask
 * for, and count the timeouts. The fixture shares silent services, whose records show which sound
 * was played and from where.
 */
#include "games/common/overlays/Overlays.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/common/tablekit/frame/DetailColumns.h"
#include "platform/injection/Injector.h"

#include "support/SilentServices.h"
#include "support/ViewFixture.h"

#include <QQmlEngine>

namespace ostrel::games {
namespace {

class TestMatching : public MatchingOverlayView {
    Q_OBJECT

public:
    using MatchingOverlayView::MatchingOverlayView;

    int timeOuts = 0;

protected:
    // The fourth key keeps its default, `SecondKey`, so the singular comes from the shared text.
    Keys MatchingKeys() const override { return {"Looking", "seconds", "Wait"}; }
    void OnMatchingTimedOut() override { ++timeOuts; }
};

class TestRound : public RoundOverlayView {
    Q_OBJECT

public:
    using RoundOverlayView::RoundOverlayView;

protected:
    QString RoundMessage(const QString& shown) const override
    {
        return "Starts in " + shown + ' ' + SecondsUnit("seconds");
    }
};

class OverlaysTest : public test::ViewFixture {
protected:
    OverlaysTest()
        : ViewFixture("import QtQuick; import Ostrel.Ui; import OverlaysTest")
    {
        qmlRegisterType<TestMatching>("OverlaysTest", 1, 0, "TestMatching");
        qmlRegisterType<TestRound>("OverlaysTest", 1, 0, "TestRound");
        stage.GetInjector()->Share<MVK_IAudioService>(audio);
        stage.GetInjector()->Share<MVK_ILocalizationService>(texts);
        stage.GetInjector()->BindSingleton<MVK_AppSignals>().CrossContext();
        // Most keys map to themselves, so the expected strings can be read straight from the test
        // views.
        texts->texts.insert({{"Looking", "Looking"}, {"seconds", "seconds"}, {"Wait", "Wait"}, {SecondKey, "second"}});
    }

    std::shared_ptr<test::SilentAudio> audio = std::make_shared<test::SilentAudio>();
    std::shared_ptr<test::SilentTexts> texts = std::make_shared<test::SilentTexts>();
};

TEST_F(OverlaysTest, TheSearchCountsItsSecondsDownAndThenAsksToWait)
{
    auto* matching = Show<TestMatching>(R"(TestMatching {
        matchingText: text; tableInfoText: info; matchingCanvas: canvas
        Item { id: canvas; visible: false; Label { id: text } Label { id: info } }
    })");
    Wait(0.02);
    // Rounded up to 3 when set. The steps then leave 2.5, shown as 3, and 0.9, shown as 1 with the
    // singular unit.
    matching->SetMatchingTimeout(2.4);
    matching->UpdateInternal(0.5);
    EXPECT_TRUE(matching->matchingCanvas->isVisible());
    EXPECT_EQ(matching->matchingText->PlainText(), "Looking\n3 seconds");
    matching->UpdateInternal(1.6);
    EXPECT_EQ(matching->matchingText->PlainText(), "Looking\n1 second");
    EXPECT_EQ(matching->timeOuts, 0);
    // Goes 0.1 past the deadline, which brings the request to wait. The step after it must change
    // nothing, so the hook has still run only once.
    matching->UpdateInternal(1);
    matching->UpdateInternal(0.5);
    EXPECT_EQ(matching->matchingText->PlainText(), "Wait");
    EXPECT_EQ(matching->timeOuts, 1) << "once, at the deadline";
    matching->StopMatching();
    EXPECT_FALSE(matching->matchingCanvas->isVisible());
}

TEST_F(OverlaysTest, TheTablesDescriptionSplitsIntoLabelsAndValuesWhereTheSearchGivesBoth)
{
    // The split looks for the localized separator, so the text must be there before `SetTableInfo`
    // is called.
    texts->texts.insert(DetailColumns::SeparatorKey, ":");
    auto* matching = Show<TestMatching>(R"(TestMatching {
        matchingText: text; tableInfoText: info; tableInfoLabels: labels; matchingCanvas: canvas
        Item { id: canvas; Label { id: text } Label { id: labels } Label { id: info } }
    })");
    // The separator stays with the label, and the padding around it is trimmed, so both columns
    // line up however the description was spaced.
    matching->SetTableInfo("Game     :   Points\nEntry fee :   ₹ 5");
    EXPECT_EQ(matching->tableInfoLabels->PlainText(), "Game :\nEntry fee :");
    EXPECT_EQ(matching->tableInfoText->PlainText(), "Points\n₹ 5");
    // With no separator the whole text goes to the value label, and the labels of the table before
    // it must be gone.
    matching->SetTableInfo("Any table");
    EXPECT_EQ(matching->tableInfoLabels->PlainText(), "");
    EXPECT_EQ(matching->tableInfoText->PlainText(), "Any table");
}

TEST_F(OverlaysTest, TheRoundCountsDownWithItsSoundEndingOnTheStartAndThenHides)
{
    auto* round = Show<TestRound>(R"(TestRound {
        roundText: text; roundCanvas: canvas
        Item { id: canvas; visible: false; Label { id: text } }
    })");
    round->SetRoundStartTimeout(8, "RoundSFX", 5);
    // Leaves 7 seconds but shows the 8 from before the step. The sound lasts 5, so it isn't due
    // yet.
    round->UpdateInternal(1);
    EXPECT_EQ(round->roundText->PlainText(), "Starts in 8 seconds");
    EXPECT_TRUE(audio->played.isEmpty()) << "more seconds are left than the sound lasts";
    // Leaves 3.5 seconds, less than the sound's 5, so it starts 5 - 3.5 = 1.5 seconds in and still
    // ends on the start.
    round->UpdateInternal(3.5);
    ASSERT_EQ(audio->played, QStringList{"RoundSFX"});
    EXPECT_NEAR(audio->seekTimes.value(0), 1.5, 1e-9);
    round->UpdateInternal(3);
    // The step before left 0.5, which is shown as 1 here, with the singular unit.
    round->UpdateInternal(0.2);
    EXPECT_EQ(round->roundText->PlainText(), "Starts in 1 second");
    // More than the 0.3 that is left, so the countdown ends and the canvas is hidden.
    round->UpdateInternal(4);
    EXPECT_FALSE(round->roundCanvas->isVisible());
}

} // namespace
} // namespace ostrel::games

#include "OverlaysTest.moc"
