/*
 * Builds the callbreak QML templates as the game does, by name on a stage, and checks that each
 * layout fills the lists its view works with. One view class serves several forms, so the tests
 * loop over the form names and print the one that fails. The fixture shares the model, audio,
 * signals and texts through the injector before any template is made.
 */
#include "platform/scene/Templates.h"
#include "core/model/MVK_AppModel.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/callbreak/bid/TKO_HandBidSelectionPopupView.h"
#include "games/callbreak/results/TKO_ResultPopupView.h"
#include "games/callbreak/scoreboard/TKO_ScoreboardPopupView.h"
#include "games/callbreak/table/TKO_GamePlayScreenView.h"
#include "platform/injection/Injector.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "support/SilentServices.h"

#include <QDirIterator>
#include <gtest/gtest.h>

namespace ostrel::callbreak {
namespace {

struct CallbreakTemplates : testing::Test {
    CallbreakTemplates()
    {
        stage.GetInjector()->Share<MVK_IAppModel>(appModel);
        stage.GetInjector()->Share<MVK_IAudioService>(audio);
        stage.GetInjector()->Share<MVK_AppSignals>(appSignals);
        stage.GetInjector()->Share<MVK_ILocalizationService>(texts);
    }
    // The body runs before the members are destroyed, so the injector is emptied while the shared
    // objects still exist.
    ~CallbreakTemplates() override { stage.GetInjector()->Clear(); }

    Clock clock{Clock::Mode::Manual};
    MVK_AppModel appModel;
    test::SilentAudio audio;
    MVK_AppSignals appSignals;
    // Answers each key with the key in brackets, so no real translations are needed.
    test::SilentTexts texts{[](const QString& key) { return '[' + key + ']'; }};
    Stage stage;
};

TEST_F(CallbreakTemplates, AllCompile)
{
    int count = 0;
    // Walks the compiled-in resources, so a new template is covered without being listed here. The
    // count also rises for the file that is skipped below.
    for (QDirIterator file(":/qt/qml/Ostrel/Callbreak", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         file.hasNext(); ++count) {
        const QString name = file.nextFileInfo().baseName();
        if (name != "TKO_GameplayAssets") {
            EXPECT_NO_THROW(stage.GetTemplates().Get(name)) << qPrintable(name);
        }
    }
    // If the resource path were wrong the loop would find no files and pass; this makes it fail
    // instead.
    EXPECT_GT(count, 5);
}

TEST_F(CallbreakTemplates, OfferEightBidsInEitherForm)
{
    for (const char* form : {"CB_HandBidSelectionPopup_Potrait_Bundle", "CB_HandBidSelectionPopup_Landscape_Bundle"}) {
        auto* popup = stage.Instantiate<TKO_HandBidSelectionPopupView>(form, stage.Canvas());
        EXPECT_EQ(popup->bidSelectionToggles.size(), 8) << form;
        EXPECT_FALSE(popup->PlayButton->isVisible());
        // Each form is removed before the next is made, so two popups never share the canvas.
        stage.Destroy(popup);
    }
}

TEST_F(CallbreakTemplates, ShowFourPlayersInTheScoreboardAndTheResult)
{
    for (const char* form :
         {"CB_ScoreboardPopup_Portrait_Bundle", "CB_ScoreboardPopup_Landscape_Bundle", "OSG_ScoreboardPopup"}) {
        auto* popup = stage.Instantiate<TKO_ScoreboardPopupView>(form, stage.Canvas());
        EXPECT_EQ(popup->playersData.size(), 4) << form;
        stage.Destroy(popup);
    }
    // The row is a template of its own, apart from the popups, and is checked once for its four
    // score texts.
    auto* row = stage.Instantiate<TKO_ScoreboardCellView>("TKO_ScoreboardCell", stage.Canvas());
    EXPECT_EQ(row->playerScoresText.size(), 4);

    for (const char* form : {"CB_ResultPopup_Portrait_Bundle", "CB_ResultPopup_Landscape_Bundle"}) {
        auto* result = stage.Instantiate<TKO_ResultPopupView>(form, stage.Canvas());
        EXPECT_EQ(result->resultPlayersData.size(), 4) << form;
        stage.Destroy(result);
    }
}

TEST_F(CallbreakTemplates, SeatTheOwnPlayerFirstOfFourInEitherForm)
{
    for (const char* form : {"CB_GameplayScreen_Potrait_Bundle", "CB_GameplayScreen_Landscape_Bundle"}) {
        auto* screen = stage.Instantiate<TKO_GamePlayScreenView>(form, stage.Canvas());
        // Stops the test on a wrong count, since the next line reads seat 0 and must not index an
        // empty list.
        ASSERT_EQ(screen->playerSeatsView.size(), 4) << form;
        // Seat 0 is the own player's and needs a slot for each of the 13 cards of a full hand.
        EXPECT_EQ(screen->playerSeatsView[0]->cardCells.size(), 13);
        stage.Destroy(screen);
    }
}

} // namespace
} // namespace ostrel::callbreak
