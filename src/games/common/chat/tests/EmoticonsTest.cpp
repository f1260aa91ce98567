/*
 * Tests the numbered chat emoticons in a scene that holds the pop-up and a grid of twenty
 * pictures. One test walks the numbers and opens the picture behind each; the other takes a pop
 * through its life by advancing the fixture's clock step by step.
 */
#include "games/common/chat/Emoticons.h"

#include "support/ViewFixture.h"

#include <QFile>

namespace ostrel::games {
namespace {

class EmojiPopTest : public test::ViewFixture {
protected:
    EmojiPopTest()
        : ViewFixture("import QtQuick; import Ostrel.Games; import Ostrel.Ui")
    {
        stage.Window().resize(600, 520);
        seat = Show(R"(Item {
                width: 600; height: 520
                EmojiPop { objectName: "pop"; x: 480; y: 80 }
                Grid {
                    y: 400; columns: 5
                    Repeater { model: 20; Picture { width: 200; height: 200; source: "qrc:/qt/qml/Ostrel/Games/chat/art/emoticons/" + (index + 1) + ".svg" } }
                }
            })");
        pop = Find<EmoticonsView>("pop");
    }

    QQuickItem* seat = nullptr;
    EmoticonsView* pop = nullptr;
};

TEST_F(EmojiPopTest, EveryNumberOnTheWireHasItsBuiltInPicture)
{
    EXPECT_TRUE(Emoticons::Picture(0).isEmpty());
    EXPECT_TRUE(Emoticons::Picture(Emoticons::TOTAL_EMOJI_COUNT + 1).isEmpty());
    for (int index = 1; index <= Emoticons::TOTAL_EMOJI_COUNT; ++index) {
        // Cutting the first three characters turns "qrc:/qt" into ":/qt", the form in which QFile
        // opens a resource.
        const QString file = Emoticons::Picture(index).toString().mid(3);
        QFile svg(file);
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << file.toStdString();
        EXPECT_TRUE(svg.readAll().startsWith("<svg")) << index;
    }
    // With OSTREL_LOOK set to a folder, the test also saves a picture of the window two seconds
    // into a pop, for someone to look at; nothing is checked here.
    if (qEnvironmentVariableIsSet("OSTREL_LOOK")) {
        pop->PlayAnimation(14);
        clock.Advance(2);
        stage.Window().grabWindow().save(qEnvironmentVariable("OSTREL_LOOK") + "/emoticons.png");
    }
}

TEST_F(EmojiPopTest, PopsGrowsStaysAndShrinksAwayAndIgnoresUnknownNumbers)
{
    EmojiView* emoji = pop->Emoji();
    for (int unknown : {0, -3, 21}) {
        pop->PlayAnimation(unknown);
        EXPECT_FALSE(emoji->isVisible()) << unknown;
    }

    pop->PlayAnimation(14);
    EXPECT_TRUE(emoji->isVisible());
    EXPECT_EQ(emoji->findChild<ostrel::Picture*>()->Source(), Emoticons::Picture(14));
    clock.Advance(1.2);
    EXPECT_DOUBLE_EQ(emoji->scale(), 1.5);
    // That makes 5.2 seconds since the start, and the emoji still shows; the second pop below is
    // gone after 5.6.
    clock.Advance(4);
    EXPECT_TRUE(emoji->isVisible());
    // A new emoji ends the last at once.
    pop->PlayAnimation(3);
    EXPECT_EQ(emoji->findChild<ostrel::Picture*>()->Source(), Emoticons::Picture(3));
    clock.Advance(1 + 4 + 0.6);
    EXPECT_FALSE(emoji->isVisible());
    EXPECT_FALSE(emoji->IsPopping());
}

} // namespace
} // namespace ostrel::games
