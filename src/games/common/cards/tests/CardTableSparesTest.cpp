/*
 * Checks when spares are built, taken and given back by stepping a manual clock one frame at a
 * time. The fixture makes a home for the spares and a separate place to take them to; FramesToNext
 * then turns the waiting rules into frame counts. As nothing moves between steps, a test can also
 * look at the state before the next frame has pruned or built anything.
 */
#include "games/common/cards/CardTableSpares.h"
#include "games/common/cards/CardView.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"

#include <gmock/gmock.h>

namespace ostrel::games {
namespace {

/// A table whose home waits for spare cards and cells.
class Spares : public testing::Test {
protected:
    Spares()
    {
        // Both templates make cells, not card views; the refusal of a wrong type in the last test
        // depends on it.
        stage.GetTemplates().Add("Card", "import Ostrel.Games\nCardCellBase { width: 170; height: 236 }");
        stage.GetTemplates().Add("Cell", "import Ostrel.Games\nCardCellBase { width: 90 }");
        home = stage.Instantiate(QString("Card"), stage.Canvas());
        place = stage.Instantiate(QString("Card"), stage.Canvas());
        place->setPosition({300, 40});
        spares.SetHome(home);
    }

    /// Steps frames until one more spare of the template waits, and says how many it took.
    int FramesToNext(const QString& name)
    {
        // The wait is measured from the present count and given up after 19 frames, which returns
        // -1.
        const int before = spares.Spare(name);
        for (int frames = 1; frames < 20; ++frames) {
            clock.Step();
            if (spares.Spare(name) > before)
                return frames;
        }
        return -1;
    }

    Clock clock{Clock::Mode::Manual};
    Stage stage;
    QQuickItem* home = nullptr;
    QQuickItem* place = nullptr;
    CardTableSpares spares;
};

TEST_F(Spares, BuildsOneAFrameInQuietFramesTheFirstAskedFirstAndNoneWhileHidden)
{
    spares.Keep("Cell", 1);
    spares.Keep("Card", 2);
    // Both requests fall in the same frame: the next two build nothing and the third builds, hence
    // 2 + 1.
    EXPECT_EQ(FramesToNext("Cell"), int(CardTableSpares::BusyFrames) + 1) << "not in the asking frame or the next two";
    EXPECT_EQ(spares.Spare("Card"), 0);
    EXPECT_EQ(FramesToNext("Card"), 1);
    EXPECT_EQ(FramesToNext("Card"), 1);
    EXPECT_EQ(FramesToNext("Card"), -1) << "two are kept";
    EXPECT_EQ(spares.Spare("Cell"), 1);

    // Two spares were waiting, so this leaves one and makes the kind short again.
    auto* card = spares.Take<CardCell>("Card", place);
    EXPECT_EQ(FramesToNext("Card"), int(CardTableSpares::BusyFrames) + 1) << "a take makes the frame busy too";

    Signal<> message;
    spares.PutOffOn(message);
    spares.Take<CardCell>("Card", place);
    // One quiet frame passes before the message. If the message did not count as work, the next
    // spare would come after 2 more steps, not 3.
    clock.Step();
    message.Dispatch();
    EXPECT_EQ(FramesToNext("Card"), int(CardTableSpares::BusyFrames) + 1) << "nor after work from outside the frames";

    home->setVisible(false);
    spares.Take<CardCell>("Card", place);
    EXPECT_EQ(FramesToNext("Card"), -1);
    home->setVisible(true);
    // The quiet frames went by while the home was hidden, so the first step after it is shown
    // builds at once.
    EXPECT_EQ(FramesToNext("Card"), 1);
    EXPECT_NE(card, nullptr);
}

TEST_F(Spares, ATakenSpareIsShownAtItsParentsOriginAndAGivenBackOneComesOutAgain)
{
    spares.Keep("Card", 1);
    FramesToNext("Card");
    // New children are added at the end, so the last one is the spare just built.
    QQuickItem* spare = home->childItems().constLast();
    EXPECT_FALSE(spare->isVisible()) << "waits hidden";

    auto* card = spares.Take<CardCell>("Card", place);
    EXPECT_EQ(card, spare);
    EXPECT_EQ(card->parentItem(), place);
    EXPECT_EQ(card->position(), QPointF(0, 0));
    EXPECT_TRUE(card->isVisible());

    // No frame has passed since the first take, so nothing could have been built ahead.
    auto* built = spares.Take<CardCell>("Card", place);
    EXPECT_NE(built, card) << "none spare: built in place";
    EXPECT_EQ(built->parentItem(), place);

    card->setPosition({50, 60});
    spares.GiveBack("Card", card);
    // The second call finds the view already among the spares and changes nothing.
    spares.GiveBack("Card", card);
    EXPECT_EQ(spares.Spare("Card"), 1) << "given back once";
    EXPECT_EQ(card->parentItem(), home);
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(spares.Take<CardCell>("Card", place), card);
    // The view was moved to (50, 60) before it was given back, so the origin here is set by the
    // take.
    EXPECT_EQ(card->position(), QPointF(0, 0));
}

TEST_F(Spares, ASpareDestroyedWithItsHomeIsNotTakenAndOneOfAnotherTypeIsRefused)
{
    spares.Keep("Card", 1);
    FramesToNext("Card");
    // No step follows, so the count itself has to leave out the destroyed spare.
    Destroy(home->childItems().constLast());
    EXPECT_EQ(spares.Spare("Card"), 0);
    auto* card = spares.Take<CardCell>("Card", place);
    EXPECT_FALSE(card->IsDestroyed());

    spares.GiveBack("Card", card);
    // The waiting spare is a cell, so asking for it as a card view throws and no wrongly cast
    // pointer is returned.
    EXPECT_THROW(spares.Take<CardView>("Card", place), std::logic_error);
}

} // namespace
} // namespace ostrel::games
