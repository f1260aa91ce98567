#include "games/callbreak/TKO_GameSignals.h"
#include "games/callbreak/cards/TKO_CardCells.h"
#include "platform/injection/Injector.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"

#include <gmock/gmock.h>

namespace ostrel::callbreak {
namespace {

struct CallbreakCardViews : testing::Test, Owner {
    CallbreakCardViews()
    {
        stage.GetInjector()->Share<TKO_GameSignals>(gameSignals);
        stage.GetTemplates().Add("Hand", R"(
            import QtQuick
            import Ostrel.Games
            import Ostrel.Callbreak
            DragTable {
                anchors.fill: parent
                TKO_PlayerCardCell { objectName: "slot"; x: 100; y: 500; width: 200; height: 278 }
                TKO_Card { objectName: "card" }
            })");
        auto* table = stage.Instantiate("Hand", stage.Canvas());
        slot = table->findChild<TKO_PlayerCardCell*>("slot");
        card = table->findChild<TKO_CardView*>("card");
        clock.Step();
        Listen(gameSignals.ThrowCard, [this](QQuickItem*, const QString& text) { thrown.append(text); });
    }
    ~CallbreakCardViews() override { stage.GetInjector()->Clear(); }

    Clock clock{Clock::Mode::Manual};
    TKO_GameSignals gameSignals;
    Stage stage;
    TKO_PlayerCardCell* slot = nullptr;
    TKO_CardView* card = nullptr;
    QStringList thrown;
};

TEST_F(CallbreakCardViews, ShowTheirFaceAndKeepTheLastOneReadable)
{
    card->Initialise("PL1", QString("H,12"));
    EXPECT_TRUE(card->IsCardVisible());
    EXPECT_EQ(card->face->Rank(), "Q");
    EXPECT_TRUE(card->face->IsRed());
    card->Initialise("PL1", QString("S,10"));
    EXPECT_EQ(card->face->Rank(), "10");
    EXPECT_FALSE(card->face->IsRed());
    card->Initialise("PL2", QString("S;10"));
    EXPECT_EQ(card->CardText(), "S,10");

    card->Initialise("PL3", std::optional<TKO_CardVo>(TKO_CardVo{}));
    EXPECT_FALSE(card->IsCardVisible());
    EXPECT_TRUE(card->face->IsBlank());
}

TEST_F(CallbreakCardViews, PlayOnlyALitCardAndOnlyOnce)
{
    card->Initialise("PL1", TKO_CardVo{14, "S"});
    card->SetVisibility(true, 0);
    slot->SetCard(card, true);
    slot->SetPosition();
    EXPECT_FALSE(card->IsInteractable());

    slot->EnableHighlight();
    EXPECT_TRUE(card->IsInteractable());
    EXPECT_TRUE(card->highlightMark->isVisible());
    card->drag->OnClick.Dispatch();
    EXPECT_THAT(thrown, testing::ElementsAre("S,14"));
    EXPECT_FALSE(card->isVisible());

    slot->DisableHighlight();
    EXPECT_FALSE(card->IsInteractable());
    EXPECT_FALSE(card->highlightMark->isVisible());

    // A card that outlives its slot's reset plays nothing.
    slot->SetCard(card, false);
    slot->Reset(false);
    card->drag->OnCompleteDrag.Dispatch();
    EXPECT_EQ(thrown.size(), 1);
}

} // namespace
} // namespace ostrel::callbreak
