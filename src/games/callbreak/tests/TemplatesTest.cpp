#include "platform/scene/Templates.h"
#include "games/callbreak/bid/TKO_HandBidSelectionPopupView.h"
#include "games/callbreak/results/TKO_ResultPopupView.h"
#include "games/callbreak/scoreboard/TKO_ScoreboardPopupView.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"

#include <QDirIterator>
#include <gtest/gtest.h>

namespace ostrel::callbreak {
namespace {

struct CallbreakTemplates : testing::Test {
    Clock clock{Clock::Mode::Manual};
    Stage stage;
};

TEST_F(CallbreakTemplates, AllCompile)
{
    int count = 0;
    for (QDirIterator file(":/qt/qml/Ostrel/Callbreak", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         file.hasNext(); ++count) {
        const QString name = file.nextFileInfo().baseName();
        if (name != "TKO_Look") {
            EXPECT_NO_THROW(stage.GetTemplates().Get(name)) << qPrintable(name);
        }
    }
    EXPECT_GT(count, 5);
}

TEST_F(CallbreakTemplates, OfferEightBidsInEitherForm)
{
    for (const char* form : {"CB_HandBidSelectionPopup_Potrait_Bundle", "CB_HandBidSelectionPopup_Landscape_Bundle"}) {
        auto* popup = stage.Instantiate<TKO_HandBidSelectionPopupView>(form, stage.Canvas());
        EXPECT_EQ(popup->bidSelectionToggles.size(), 8) << form;
        EXPECT_FALSE(popup->PlayButton->isVisible());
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
    auto* row = stage.Instantiate<TKO_ScoreboardCellView>("TKO_ScoreboardCell", stage.Canvas());
    EXPECT_EQ(row->playerScoresText.size(), 4);

    for (const char* form : {"CB_ResultPopup_Portrait_Bundle", "CB_ResultPopup_Landscape_Bundle"}) {
        auto* result = stage.Instantiate<TKO_ResultPopupView>(form, stage.Canvas());
        EXPECT_EQ(result->resultPlayersData.size(), 4) << form;
        stage.Destroy(result);
    }
}

} // namespace
} // namespace ostrel::callbreak
