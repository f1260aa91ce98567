/*
 * Drives the hand, seat, play buttons, dialogs and history rows in a window, through mouse events,
 * signals and direct calls. RummyHand shares the services, signals and models on the stage's
 * injector, loads a scene whose context pairs views with mediators, and builds two groups and an
 * open pile from QML text. RummySeat puts a seat and buttons on top of that. Views and tests meet
 * in the shared game model and signals, and time comes from a manual clock, so a test has to
 * advance it before a slide, fade or turn gets any further.
 */
#include "core/model/MVK_AppModel.h"
#include "core/requests/MVK_PanelSignals.h"
#include "games/common/drag/DragTable.h"
#include "games/rummy/cards/MYO_CardCells.h"
#include "games/rummy/cards/MYO_GroupCell.h"
#include "games/rummy/dialogs/MYO_DialogViews.h"
#include "games/rummy/discards/MYO_DiscardedView.h"
#include "games/rummy/history/MYO_GameHistoryCellView.h"
#include "games/rummy/history/MYO_RoundHistoryViews.h"
#include "games/rummy/input/MYO_GamePlayInputView.h"
#include "games/rummy/model/MYO_GameModel.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/rules/MYO_RulePopupView.h"
#include "games/rummy/seats/MYO_PlayerSeatView.h"
#include "games/rummy/seats/MYO_TableModel.h"
#include "platform/injection/Context.h"
#include "platform/injection/Injector.h"
#include "platform/routines/Clock.h"
#include "platform/scene/ContextView.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "support/SilentServices.h"
#include "ui/pictures/Picture.h"
#include "ui/pictures/Surface.h"

#include <QDateTime>
#include <QtTest/QTest>
#include <gmock/gmock.h>

namespace ostrel::rummy {
namespace {

using testing::ElementsAre;

// Cards 170 wide with a spacing of -115 overlap, so 55 of each stays in sight beside its right
// neighbour, and three cards span 3 * 170 - 2 * 115 = 280. The cell takes its width from the row,
// so the group's bounds follow the number of its cards.
const char* const Group = R"(
    import QtQuick
    import Ostrel.Ui
    import Ostrel.Rummy
    MYO_GroupCell {
        width: row.implicitWidth; height: 320
        cardCellTemplate: Component { MYO_PlayerCardCell { width: 170; height: 320 } }
        layoutGroup: row; groupInfoContainer: info; groupCategoryImage: picture; groupCategoryText: label
        GlidingRow { id: row; spacing: -115; moveDuration: 0.1 }
        Item { id: info; y: 330; Picture { id: picture } Label { id: label; x: 60; width: 300; height: 40 } }
    })";

/// The scene's context, with the mediators of the seat and the play buttons.
class TableRoot : public ContextView {
    Q_OBJECT

    struct TableContext : Context {
        using Context::Context;
        // A view that reacts to signals through a mediator needs its pair here before a test
        // instantiates it. The rules popup and the round history rows have no pair in this
        // context, so their tests call the views directly.
        void SetUpBindings() override
        {
            mediationBinder.Bind<MYO_PlayerSeatView, MYO_PlayerSeatMediator>();
            mediationBinder.Bind<MYO_GamePlayInputView, MYO_GamePlayInputMediator>();
            mediationBinder.Bind<MYO_DiscardedView, MYO_DiscardedMediator>();
            mediationBinder.Bind<MYO_PlayerDialogView, MYO_PlayerDialogMediator>();
            mediationBinder.Bind<MYO_TableDialogView, MYO_TableDialogMediator>();
            mediationBinder.Bind<MYO_GameHistoryCellView, MYO_GameHistoryCellMediator>();
        }
    };
    std::unique_ptr<Context> CreateContext(std::shared_ptr<Injector> parent) override
    {
        // The parent is handed on so that the scene's context can reach what the fixture shares on
        // the stage's injector.
        return std::make_unique<TableContext>(parent);
    }
};

/// The own hand of two groups and the open pile, on a table whose turn is the player's.
class RummyHand : public testing::Test, public Owner {
protected:
    // The order of the steps matters: services, signals and models are in the injector before the
    // scene loads, the scene is there before any view is made, and the templates of cards and
    // groups are known before Hand() asks for them.
    RummyHand()
    {
        const std::shared_ptr<Injector>& injector = stage.GetInjector();
        injector->Share<MVK_IAppModel>(app);
        texts.texts.insert("Symbol_011", ":");
        // The fixture's own object is shared, so texts that a test inserts later still reach the
        // labels.
        injector->Share<MVK_ILocalizationService>(texts);
        injector->Share<MVK_IAudioService>(sounds);
        injector->Share<MYO_GameSignals>(signals);
        injector->Share<MVK_PanelSignals>(panelSignals);
        // Both models are bound as one instance across contexts, so the model that the tests
        // change is the one that the scene's views read.
        injector->BindSingleton<MYO_IGameModel, MYO_GameModel>().CrossContext();
        injector->BindSingleton<MYO_ITableModel, MYO_TableModel>().CrossContext();
        model = &injector->Get<MYO_IGameModel>();

        // The type has to be known to QML before the scene's text, which imports RummyTests, is
        // loaded.
        qmlRegisterType<TableRoot>("RummyTests", 1, 0, "TableRoot");
        stage.GetTemplates().Add("MainScene", "import RummyTests\nTableRoot {}");
        stage.LoadMainScene("Main");
        stage.GetTemplates().Add("Card", "import Ostrel.Rummy\nMYO_Card {}");
        stage.GetTemplates().Add("Group", Group);
        // The pile covers y 100 to 420 and the hands start at y 900, so a drag within a hand does
        // not touch the pile. The first hand ends near x 320, well short of the second at 800, so
        // a card must really be carried across to change groups.
        stage.GetTemplates().Add("Table", R"(
            import QtQuick
            import Ostrel.Ui
            import Ostrel.Games
            import Ostrel.Rummy
            DragTable {
                anchors.fill: parent
                MYO_OpenDeckCardCell {
                    objectName: "open"; x: 700; y: 100; width: 230; height: 320
                    highlightImage: glow; mButton: tap; dropArea: drop
                    Rectangle { id: glow; anchors.fill: parent; opacity: 0 }
                    TapArea { id: tap; anchors.fill: parent }
                    DropTarget { id: drop; anchors.fill: parent }
                }
                Item { objectName: "first"; x: 40; y: 900 }
                Item { objectName: "second"; x: 800; y: 900 }
            })");
        stage.Window().show();
        table = qobject_cast<games::DragTable*>(stage.Instantiate("Table", stage.Canvas()));
        // A run of one suit and three kings: one group that is a pure sequence and one that is a
        // set, which the tests of labels and points rely on.
        first = Hand("first", {"1,S,5", "1,S,6", "1,S,7"});
        second = Hand("second", {"1,H,13", "1,D,13", "1,C,13"});
        pile = table->findChild<MYO_OpenDeckCardCell*>("open");

        MYO_TableVo mine;
        mine.myPlayerId = "PL1";
        model->UpdateTable(mine);
        // The own id, the turn's id and the DISCARD status together make this the player's own
        // discard. Tests change one of them at a time to take that right away.
        model->CurrentTurnId = "PL1";
        model->UpdateTurnStatus(MYO_TurnStatus::DISCARD);
        // Draws a frame, so that the rows have laid themselves out before a test reads a position
        // or presses the mouse.
        stage.Window().grabWindow();
    }

    // Builds one group below the named item, in the model and on screen alike. The name must exist
    // in the table's template and each text must be a readable card, since neither result is
    // checked before it is used.
    MYO_GroupCell* Hand(const char* name, const QStringList& cards)
    {
        auto* group = qobject_cast<MYO_GroupCell*>(stage.Instantiate("Group", table->findChild<QQuickItem*>(name)));
        // The group gets the address of the record that the model holds, not a copy, so a card
        // that joins or leaves on screen changes the model's group as well.
        group->SetGroup(&model->MyPlayerCardGroups.Add(MYO_GroupCardVo()));
        for (const QString& text : cards) {
            auto* view = qobject_cast<MYO_CardView*>(stage.Instantiate("Card", table));
            view->Initialise(std::make_shared<MYO_CardVo>(*MYO_GameExtensions::ToCardVo(text)));
            group->AddCardCell(view, true)->SetPosition();
            // Turns the card face up with a duration of zero, so no flip is still running when the
            // test begins.
            view->SetVisibility(true, 0);
            view->EnableInterable();
        }
        // One layout after the last card is enough, as the cells' places depend on how many there
        // are.
        group->layoutGroup->Rebuild();
        return group;
    }

    /// Lets slides and glides end, with the frames in which the rows lay themselves out.
    void Settle()
    {
        // The first round ends the running slides and draws the resulting layout; the second ends
        // the glides which that layout may have started.
        for (int frame = 0; frame < 2; ++frame) {
            clock.Advance(1);
            stage.Window().grabWindow();
        }
    }

    // The index follows the order in which the cards joined, which a swap on screen leaves alone;
    // Order() tells what is shown. The index must be within the group.
    MYO_PlayerCardCell* Cell(MYO_GroupCell* group, int index) { return group->GetCardCells().at(index); }
    // Reads the row's children, whose sequence is the order from left to right. Each child has to
    // be a cell that holds a card, as the cast is used unchecked.
    QStringList Order(const MYO_GroupCell* group) const
    {
        QStringList shown;
        for (const QQuickItem* child : group->layoutGroup->childItems())
            shown.append(qobject_cast<const MYO_PlayerCardCell*>(child)->CardView()->Vo->ToString());
        return shown;
    }
    /// The window's point at the world position.
    QPoint At(QPointF world) const { return table->mapToScene(Transform::FromWorld(table, world)).toPoint(); }
    QPoint At(const QQuickItem* item) const { return At(Transform::WorldPosition(item)); }
    /// A point on the card's left strip, which the next card of the hand leaves in sight.
    static QPointF Grip(const QQuickItem* card)
    {
        // The world position is the card's middle, so going left by half the width less 25 ends 25
        // inside the left edge. For a width of 170 that is 60 left of the middle, and within the
        // 55 that a neighbour leaves uncovered.
        return Transform::WorldPosition(card) - QPointF(card->width() / 2 - 25, 0);
    }
    /// Takes the card by its grip and moves it, in small steps, until its middle is at `world`.
    void DragTo(const QQuickItem* card, QPointF world, bool releases = true)
    {
        const QPointF from = Grip(card);
        // The pointer holds the card off its middle, so the same offset is kept at the target. A
        // card gripped 60 left of its middle is let go 60 left of `world`, which puts its middle
        // on the point.
        const QPointF to = from + world - Transform::WorldPosition(card);
        QTest::mousePress(&stage.Window(), Qt::LeftButton, {}, At(from));
        // Eight moves let the drag cross what lies between, as a hand would. A single jump would
        // skip the places where cards swap or a group is first reached.
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(&stage.Window(), At(from + (to - from) * step / 8));
        // Without the release the button stays down, so a test can look at the hand in mid-drag;
        // it must then send the release itself.
        if (releases)
            QTest::mouseRelease(&stage.Window(), Qt::LeftButton, {}, At(to));
    }

    // Declared first, so it exists before the stage and its views are built and outlives them.
    // Being manual, it moves by Advance and Step and not with real time.
    Clock clock{Clock::Mode::Manual};
    MVK_AppModel app;
    ostrel::test::SilentTexts texts;
    ostrel::test::SilentAudio sounds;
    MYO_GameSignals signals;
    MVK_PanelSignals panelSignals;
    // Last, so that its views go before what they listen to.
    Stage stage;
    // These point to objects that the injector and the stage keep; the fixture does not delete
    // them.
    MYO_IGameModel* model = nullptr;
    games::DragTable* table = nullptr;
    MYO_GroupCell* first = nullptr;
    MYO_GroupCell* second = nullptr;
    MYO_OpenDeckCardCell* pile = nullptr;
};

TEST_F(RummyHand, ATapSelectsACardAndAnyDragLetsTheSelectionGo)
{
    MYO_PlayerCardCell* cell = Cell(first, 1);
    // Read before the click, because the raise is measured from the height at rest.
    const double resting = Transform::LocalPosition(cell).y();
    QTest::mouseClick(&stage.Window(), Qt::LeftButton, {}, At(Grip(cell->Card())));
    // Compared without advancing the clock: the raise is immediate, not a slide.
    EXPECT_EQ(Transform::LocalPosition(cell).y(), resting + MYO_PlayerCardCell::selectionOffset);
    ASSERT_EQ(model->SelectedCards.size(), 1);
    EXPECT_EQ(model->SelectedCards[0]->ToString(), "1,S,6");

    // The dragged card belongs to the other group and was never selected, yet its drag clears the
    // selection and lowers the raised cell.
    DragTo(Cell(second, 0)->Card(), Transform::WorldPosition(Cell(second, 0)) + QPointF(0, 200));
    EXPECT_TRUE(model->SelectedCards.isEmpty());
    EXPECT_EQ(Transform::LocalPosition(cell).y(), resting);

    // The selected card itself, dragged and let go where nothing takes it, comes back to rest, not raised.
    QTest::mouseClick(&stage.Window(), Qt::LeftButton, {}, At(Grip(cell->Card())));
    ASSERT_EQ(model->SelectedCards.size(), 1);
    DragTo(cell->Card(), Transform::WorldPosition(cell) + QPointF(0, -400));
    // The card needs time to slide back before its cell's height says anything about the state at
    // rest.
    Settle();
    EXPECT_TRUE(model->SelectedCards.isEmpty());
    EXPECT_EQ(Transform::LocalPosition(cell).y(), resting);
}

TEST_F(RummyHand, TheRulesShowTheFirstPageAndClickOnlyWhenATabTurnsOn)
{
    stage.GetTemplates().Add("Rules", R"(
        import QtQuick
        import Ostrel.Ui
        import Ostrel.Rummy
        MYO_RulePopupView {
            ruleToggles: [first, second]; ruleTogglesTitleText: [one, two]; rulePanels: [page1, page2]
            closeButton: close
            ToggleGroup { id: tabs }
            ToggleBase { id: first; group: tabs } ToggleBase { id: second; group: tabs }
            Label { id: one } Label { id: two }
            Item { id: page1 } Item { id: page2 }
            Button { id: close }
        })");
    // Emptied before the popup is made, so the click that its opening causes is counted and
    // nothing from the set-up is.
    sounds.played.clear();
    auto* rules = qobject_cast<MYO_RulePopupView*>(stage.Instantiate("Rules", table));
    Settle();
    EXPECT_EQ(rules->ShownPage(), 0);
    EXPECT_EQ(rules->ruleTogglesTitleText[0]->Color(), QColor(Qt::black));
    EXPECT_EQ(rules->ruleTogglesTitleText[1]->Color(), QColor(Qt::white));
    // The single click comes from the first tab turning on as the popup opens.
    EXPECT_EQ(sounds.played, QStringList{"ButtonClick"});

    // Turning the second tab on also turns the first one off, as both are in one group. Still just
    // one click is added, 1 + 1 = 2, because the tab that goes off stays silent.
    rules->ruleToggles[1]->SetOn(true);
    EXPECT_EQ(rules->ShownPage(), 1);
    EXPECT_EQ(sounds.played.size(), 2);
    // Calls the handler directly with an off state, to show that it neither changes the page nor
    // clicks.
    rules->OnToggleValueChange(0, false);
    EXPECT_EQ(rules->ShownPage(), 1) << "a tab turned off changes nothing";
    EXPECT_EQ(sounds.played.size(), 2);
}

TEST_F(RummyHand, CardsTakeTheirPicturesFromTheLook)
{
    const games::CardFace* spade = Cell(first, 0)->Card()->face.Get();
    const games::CardFace* heart = Cell(second, 0)->Card()->face.Get();
    // Only the file's name is compared, so the folder of the pictures may change without breaking
    // this.
    EXPECT_EQ(spade->PipPicture().fileName(), "S.svg");
    EXPECT_EQ(heart->PipPicture().fileName(), "H.svg");
    EXPECT_EQ(spade->BackPicture().fileName(), "back.svg");

    // The printed joker shows the look's own picture of it.
    auto* joker = qobject_cast<MYO_CardView*>(stage.Instantiate("Card", table));
    // The picture is replaced before Initialise reads it. Its address occurs nowhere else, so
    // finding it on the face shows that it came from the look and not from a built-in picture.
    joker->gameplayAssets->cardSprites->PJCardSprite->normal = QUrl("qrc:/own/joker.svg");
    joker->Initialise(std::make_shared<MYO_CardVo>(*MYO_GameExtensions::ToCardVo("2,J,0")));
    joker->SetVisibility(true, 0);
    QStringList shown;
    // Hidden pictures and those without a source are left out, so the list is what a player would
    // see, and the joker must show exactly one.
    for (const Picture* picture : joker->face->findChildren<Picture*>())
        if (picture->isVisible() && !picture->Source().isEmpty())
            shown.append(picture->Source().toString());
    EXPECT_THAT(shown, ElementsAre("qrc:/own/joker.svg"));
    EXPECT_TRUE(joker->face->IsJoker());

    // Its corner word lies within the strip that the next card of a group leaves in sight.
    stage.GetTemplates().Add("HandCell", "import Ostrel.Rummy\nMYO_HandCardCell {}");
    // The spacing is negative, so adding it to the cell's width gives the strip that stays
    // uncovered. A width of 170 with a spacing of -115 would leave 55.
    const double inSight = stage.Instantiate("HandCell", table)->width() + MYO_GroupCell::layoutSpacing;
    const Label* word = nullptr;
    for (const Label* label : joker->face->findChildren<Label*>())
        if (label->isVisible() && label->Key() == "MYO_Card_001")
            word = label;
    ASSERT_TRUE(word);
    // The word's right edge is mapped into the card's coordinates first; its own would ignore
    // where the label sits on the card.
    EXPECT_LE(word->mapRectToItem(joker, word->boundingRect()).right(), inSight);

    // The wild mark shows on a card face down too.
    joker->SetVisibility(false, 0);
    joker->SetWildCard(true);
    EXPECT_TRUE(joker->wildCardIcon->isVisible());
}

TEST_F(RummyHand, AUsablePileGlowsInTheStepsOfTheSlowChangesAndGoesDarkWhenDone)
{
    // Follows the glow for 60 steps and keeps a value only when it differs from the one before.
    // The first entry is the opacity at the start, so a list of one means that nothing changed.
    const auto changes = [this] {
        QList<double> seen{pile->highlightImage->opacity()};
        for (int frame = 0; frame < 60; ++frame) {
            clock.Step();
            if (pile->highlightImage->opacity() != seen.last())
                seen.append(pile->highlightImage->opacity());
        }
        return seen;
    };
    pile->SetInteractable(true);
    // Skips the beginning of the glow, so that the samples come from the pulse once it is under
    // way.
    clock.Advance(0.6);
    const QList<double> seen = changes();
    // The upper bound matters as much as the lower: 60 steps may give at most 12 values, so the
    // opacity holds still for several frames between changes.
    EXPECT_GE(seen.size(), 8) << "it pulses";
    EXPECT_LE(seen.size(), 12) << "but not in every frame, each of which draws the window again";
    EXPECT_LT(*std::ranges::min_element(seen), 0.6);
    EXPECT_GT(*std::ranges::max_element(seen), 0.9);

    pile->SetInteractable(false);
    // A single zero says two things: the glow is out at once, without a fade, and no pulse left
    // running lights it again.
    EXPECT_EQ(changes(), QList<double>{0});
}

TEST_F(RummyHand, ACardDraggedOverAnotherOfItsGroupSwapsPlacesOnScreenOnly)
{
    int validations = 0;
    Listen(signals.CalcuateGroupValidation, [&] { ++validations; });
    const QQuickItem* card = Cell(first, 0)->Card();
    // The button stays down, because the swap has to show during the drag and not just after the
    // drop.
    DragTo(card, Transform::WorldPosition(Cell(first, 1)), false);
    EXPECT_THAT(Order(first), ElementsAre("1,S,6", "1,S,5", "1,S,7"));
    // The card has followed the pointer, so its grip now is where the pointer already is, and the
    // release adds no movement.
    QTest::mouseRelease(&stage.Window(), Qt::LeftButton, {}, At(Grip(card)));
    clock.Advance(1);
    EXPECT_THAT(first->Vo->GetCardList(), ElementsAre("1,S,5", "1,S,6", "1,S,7")) << "the order they joined in";
    // The group holds the same cards as before, so there is nothing to validate again.
    EXPECT_EQ(validations, 0);
    // The card is back in the cell it started from; the cell changed its place in the row, not the
    // card its cell.
    EXPECT_EQ(card->parentItem(), Cell(first, 0));
}

TEST_F(RummyHand, ACardDraggedToTheEndOfAnotherGroupJoinsIt)
{
    // Keeps the argument of each signal, so the check covers both how often it was sent and with
    // which value.
    QList<bool> validations;
    Listen(signals.CalcuateGroupValidation, [&](bool reports) { validations.append(reports); });
    const QQuickItem* card = Cell(first, 2)->Card();
    // Measured before the drag, since the group grows wider as soon as the card joins.
    const QRectF target = Transform::WorldBounds(second);
    // Where, coming from the left, the card first reaches the group's left end.
    DragTo(card, {target.left() + 30, target.center().y()});
    Settle();
    EXPECT_THAT(first->Vo->GetCardList(), ElementsAre("1,S,5", "1,S,6"));
    // The new card is last in the record, which keeps the order of joining, but first in the row,
    // where it was dropped.
    EXPECT_THAT(second->Vo->GetCardList(), ElementsAre("1,H,13", "1,D,13", "1,C,13", "1,S,7"));
    EXPECT_EQ(Order(second).first(), "1,S,7");
    // Two groups changed, but the move asks for validation once, and with true.
    EXPECT_THAT(validations, ElementsAre(true));
}

TEST_F(RummyHand, ACardIsThrownOnThePileOnlyInTheOwnDiscard)
{
    QStringList thrown;
    // Stores the card's text right away instead of the cell's pointer, so the check does not
    // depend on the cell still being there after the throw.
    Listen(signals.ThrowCard, [&](const QString& cell, MYO_CardCell* from, double) {
        thrown.append(cell + " " + from->CardView()->Vo->ToString());
    });
    const QQuickItem* card = Cell(second, 1)->Card();

    // Three tries follow with the same card: the own turn but not the discard, the discard but
    // another's turn, and then both conditions met.
    model->UpdateTurnStatus(MYO_TurnStatus::DRAW);
    DragTo(card, Transform::WorldPosition(pile));
    // The card has to be back in its cell before the next try, as DragTo measures from where the
    // card is.
    Settle();
    EXPECT_TRUE(thrown.isEmpty());
    EXPECT_EQ(second->GetCardCells().size(), 3) << "slid back";

    model->CurrentTurnId = "PL2";
    model->UpdateTurnStatus(MYO_TurnStatus::DISCARD);
    DragTo(card, Transform::WorldPosition(pile));
    Settle();
    EXPECT_TRUE(thrown.isEmpty()) << "another's turn";

    model->CurrentTurnId = "PL1";
    DragTo(card, Transform::WorldPosition(pile));
    // No time passes between the release and this check: the throw is announced with the drop
    // itself, and the card has already left its group.
    EXPECT_THAT(thrown, ElementsAre("OpenCardCell 1,D,13"));
    EXPECT_THAT(second->Vo->GetCardList(), ElementsAre("1,H,13", "1,C,13"));
    EXPECT_EQ(second->GetCardCells().size(), 2);
}

TEST_F(RummyHand, ALabelNamesTheKindWithThePointsThatStillCount)
{
    texts.texts.insert({{"MYO_Group_002", "Pure Sequence"}, {"MYO_Group_004", "Set"}});
    // The kind and the score have to be worked out before the label is refreshed, as the label
    // shows what the validation found.
    for (MYO_GroupCell* group : {first, second})
        group->SetGroupSequenceValidation();
    first->RefreshGroupInfo(false);
    second->RefreshGroupInfo(false);
    EXPECT_EQ(first->groupCategoryText->Text(), "Pure Sequence");
    // A pure sequence counts nothing, so its label has no number. The three kings count ten each,
    // 3 * 10 = 30, and stand in brackets after the word.
    EXPECT_EQ(first->Vo->score, 0);
    EXPECT_EQ(second->groupCategoryText->Text(), "Set (30)");
    // With true the points no longer count, and the label is the kind alone.
    second->RefreshGroupInfo(true);
    EXPECT_EQ(second->groupCategoryText->Text(), "Set");
    EXPECT_TRUE(second->groupInfoContainer->isVisible());
}

/// The seat of the hand, and its play buttons.
class RummySeat : public RummyHand {
protected:
    // Builds on the finished hand: the seat is mapped to PL1, the table's own player, and then
    // takes over both groups, so the seat and the model describe the same cards.
    RummySeat()
    {
        // The row of groups has a move duration of zero, so groups take their places without a
        // glide that a test would have to wait for.
        stage.GetTemplates().Add("Seat", R"(
            import QtQuick
            import Ostrel.Ui
            import Ostrel.Rummy
            MYO_PlayerSeatView {
                cardCellParent: groups; scoreText: score; avatar: picture; nameText: name; stateFrame: plate
                stateText: state; seatReservedPanel: taken; dealerObject: dealer; nameFrame: namePlate
                seatProfileBG: disc; gameplayAssets: MYO_GameplayAssets
                turnTimeFillerImage: ring; turnReamingTimeText: seconds
                Surface { id: disc; width: 130; height: 130 }
                Picture { id: ring; width: 140; height: 140; visible: false }
                Label { id: seconds; x: 150; width: 80; height: 40 }
                GreyPicture { id: picture; width: 120; height: 120 }
                Surface { id: namePlate; y: 130; width: 300; height: 40; Label { id: name; anchors.fill: parent } }
                Surface { id: plate; Label { id: state; width: 200; height: 40 } }
                Item { id: taken } Item { id: dealer }
                GlidingRow { id: groups; y: 900; spacing: 24; moveDuration: 0 }
                Label { id: score; y: 1300; width: 500; height: 50 }
            })");
        stage.GetTemplates().Add("Buttons", R"(
            import QtQuick
            import Ostrel.Ui
            import Ostrel.Rummy
            MYO_GamePlayInputView {
                buttonLayout: row; dropButton: drop; decalreButton: declare; groupButton: group; discardButton: discard
                Row {
                    id: row; y: 1400
                    Button { id: drop; text: "Drop" } Button { id: declare; text: "Declare" }
                    Button { id: group; text: "Group" } Button { id: discard; text: "Discard" }
                }
            })");
        seat = qobject_cast<MYO_PlayerSeatView*>(stage.Instantiate("Seat", table));
        MYO_PlayerVo me{.playerId = "PL1", .status = "active"};
        tableModel().MapPlayerSeat(me, seat, true);
        for (MYO_GroupCell* group : {first, second})
            seat->AddGroup(group);
        buttons = qobject_cast<MYO_GamePlayInputView*>(stage.Instantiate("Buttons", table));
        // Connected last, so that reports sent while the seat is being put together are not
        // counted.
        Listen(signals.OnGroupCardChanged, [this] { ++reports; });
    }

    // Asks the injector each time; the binding is a singleton, so this is the model in which the
    // seat was mapped.
    MYO_ITableModel& tableModel() { return stage.GetInjector()->Get<MYO_ITableModel>(); }
    // One call runs the work that was put off to the end of the frame. What this work in turn
    // leaves to the following frame needs a second call.
    void EndFrame() { clock.Advance(0.02); }

    MYO_PlayerSeatView* seat = nullptr;
    MYO_GamePlayInputView* buttons = nullptr;
    int reports = 0;
};

TEST_F(RummySeat, ARefreshAtTheEndOfTheFrameReportsTheOwnRegroupingAndLabelsScoresAFrameLater)
{
    texts.texts.insert(
        {{"MYO_Group_002", "Pure Sequence"}, {"MYO_Group_004", "Set"}, {"MYO_GameResult_007", "Points"}});
    signals.CalcuateGroupValidation.Dispatch(true);
    EXPECT_EQ(reports, 0) << "not before the frame ends";
    EndFrame();
    // The report comes in the first frame and the labels in the second, which keeps the slower
    // scoring out of the frame in which the card moved.
    EXPECT_EQ(reports, 1);
    EXPECT_NE(second->groupCategoryText->Text(), "Set (30)") << "not in the frame of the move";
    EndFrame();
    EXPECT_EQ(second->groupCategoryText->Text(), "Set (30)");
    // The total of both groups: 0 for the sequence and 30 for the kings.
    EXPECT_EQ(seat->scoreText->Text(), "Points: 30");
    // One pure sequence and a set are not enough for a valid declaration.
    EXPECT_FALSE(model->MinRequirmentForValidDeclaration);

    signals.CalcuateGroupValidation.Dispatch(true);
    // This request replaces the pending one and does not report, so the count stays at 1 although
    // a reporting refresh was asked for in the same frame.
    seat->RefreshGroups();
    EndFrame();
    EXPECT_EQ(reports, 1) << "the later request replaced the earlier";
}

TEST_F(RummySeat, ASeatShowsItsPlayerAsPlainTextGreyWhileWaitingAndForgetsThemWhenFreed)
{
    MVK_PlayerInfoVo info;
    // A name that looks like markup has to appear letter by letter, tags included, and must not
    // turn bold.
    info.name = "<b>Asha</b>";
    seat->ReserveSeat("PL2", info, "waiting");
    EXPECT_EQ(seat->nameText->PlainText(), "<b>Asha</b>");
    EXPECT_TRUE(seat->avatar->IsGrey());
    EXPECT_EQ(seat->stateText->Key(), "MYO_Gameplay_006");
    EXPECT_EQ(seat->SeatState(), "waiting");
    // Each part of the seat takes the look's colour for the state.
    const MYO_GameplayAssets& look = *seat->gameplayAssets;
    // The parts are held as plain items, so the colour is reached by a cast. The part must be a
    // Surface, as the result is not checked.
    const auto colour = [](QQuickItem* part) { return qobject_cast<Surface*>(part)->Color(); };
    EXPECT_EQ(colour(seat->nameFrame), look.seatFrameSprites->waiting);
    EXPECT_EQ(colour(seat->seatProfileBG), look.seatProfileBGSprites->waiting);
    seat->SetState("active");
    EXPECT_FALSE(seat->avatar->IsGrey());
    EXPECT_FALSE(seat->stateFrame->isVisible());
    EXPECT_EQ(colour(seat->nameFrame), look.seatFrameSprites->active);
    // Guards the comparisons above: if the look had one colour for both states, they would pass
    // even if the seat never changed it.
    EXPECT_NE(look.seatFrameSprites->active, look.seatFrameSprites->waiting);

    seat->Drop();
    // Dropping takes the groups off the seat but leaves it taken; ResetSeat is what frees it.
    EXPECT_TRUE(seat->GroupCells.isEmpty());
    EXPECT_EQ(seat->stateText->Key(), "MYO_Gameplay_007");
    EXPECT_EQ(colour(seat->stateFrame), look.stateFrameSprites->dropped);
    EXPECT_EQ(colour(seat->seatProfileBG), look.seatProfileBGSprites->dropped);
    seat->ResetSeat();
    EXPECT_FALSE(seat->IsTaken());
    EXPECT_FALSE(seat->seatReservedPanel->isVisible());
}

TEST_F(RummySeat, AGroupLeftEmptyGoesAtTheNextRefresh)
{
    // Loops over a copy of the list, because each discard takes its cell out of the group's own
    // list.
    for (const Ref<MYO_PlayerCardCell>& cell : QList(second->GetCardCells()))
        cell->DiscardCard("OpenCardCell", 0);
    signals.CalcuateGroupValidation.Dispatch(true);
    EndFrame();
    // The empty group has to leave the seat and the model together, or the two would disagree
    // about how many groups there are.
    EXPECT_EQ(seat->GroupCells.size(), 1);
    EXPECT_EQ(model->MyPlayerCardGroups.size(), 1);
    EXPECT_TRUE(tableModel().CanNewGroupCreate());
}

TEST_F(RummySeat, DeclareAndDiscardPressExactlyWithOneCardSelectedInTheOwnDiscard)
{
    QStringList thrown;
    Listen(signals.ThrowCard, [&](const QString& cell, MYO_CardCell* from, double) {
        thrown.append(cell + " " + from->CardView()->Vo->ToString());
    });
    buttons->EnableButtonLayout(true);
    buttons->ShowTurnButtons();
    // With nothing selected there is nothing to group, so the button is hidden, not just disabled.
    EXPECT_FALSE(buttons->groupButtonRef->isVisible());
    Cell(first, 0)->SetSelected(true);
    EXPECT_TRUE(buttons->groupButtonRef->isVisible());
    EXPECT_TRUE(buttons->discardButtonRef->IsInteractable());
    EXPECT_TRUE(buttons->decalreButtonRef->IsInteractable());

    // A second card makes the choice ambiguous, so discarding is blocked until one card is
    // selected again.
    Cell(first, 1)->SetSelected(true);
    EXPECT_FALSE(buttons->discardButtonRef->IsInteractable());
    Cell(first, 1)->SetSelected(false);
    // One card is still selected here, so it is the status alone that switches the button off.
    model->UpdateTurnStatus(MYO_TurnStatus::DRAW);
    EXPECT_FALSE(buttons->discardButtonRef->IsInteractable()) << "an earlier turn's state does not stay";

    model->UpdateTurnStatus(MYO_TurnStatus::DISCARD);
    // Sends the button's signal itself, without the mouse, so the button's position on screen
    // plays no part.
    buttons->discardButtonRef->Clicked.Dispatch();
    EXPECT_THAT(thrown, ElementsAre("OpenCardCell 1,S,5"));
    // The first sound of the whole test is the click, so it comes before any sound that the throw
    // may cause.
    EXPECT_EQ(sounds.played.first(), "ButtonClick");
}

TEST_F(RummySeat, WithSixGroupsGroupingOnlyLetsTheSelectionGoAndSaysWhy)
{
    QList<QList<MYO_Card>> made;
    Listen(signals.CreateGroup, [&](const QList<MYO_Card>& cards) { made.append(cards); });
    int popups = 0;
    Listen(panelSignals.OpenPanel, [&] { ++popups; });
    Cell(first, 0)->SetSelected(true);
    buttons->groupButtonRef->Clicked.Dispatch();
    ASSERT_EQ(made.size(), 1);
    // The signal carries the selected cards; forming the group is left to whoever listens, and
    // here that is just the list above.
    EXPECT_EQ(made[0][0]->ToString(), "1,S,5");

    // Four more references to the first group raise the count from 2 to 6, which is the limit,
    // without building more hands.
    for (int more = 0; more < 4; ++more)
        seat->GroupCells.append(Ref<MYO_GroupCell>(first));
    buttons->groupButtonRef->Clicked.Dispatch();
    // The request is turned down before the signal: no second group is asked for, a popup opens in
    // its place, and the selection is cleared.
    EXPECT_EQ(made.size(), 1);
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(model->SelectedCards.isEmpty());
    // Takes the repeated references out again, so the seat ends the test with its two real groups.
    seat->GroupCells.resize(2);
}

TEST_F(RummySeat, TheDiscardViewerListsThePileNewestFirstOnceEachTimeItOpens)
{
    stage.GetTemplates().Add("Discards", R"(
        import QtQuick
        import Ostrel.Ui
        import Ostrel.Rummy
        MYO_DiscardedView {
            width: 1000; height: 1000
            mCanvas: canvas; openButton: open; bgHideButton: background; closeButton: close; frameRect: frame
            cardTemplate: Component { MYO_Card {} }
            container: cards
            TapArea { id: open; width: 120; height: 120 }
            Item {
                id: canvas; anchors.fill: parent
                TapArea { id: background; anchors.fill: parent }
                Item { id: frame; width: 900; height: 400; Flow { id: cards; width: 900 } }
                TapArea { id: close; x: 900; width: 120; height: 120 }
            }
        })");
    auto* viewer = qobject_cast<MYO_DiscardedView*>(stage.Instantiate("Discards", table));
    // Set before the pile, so that the nine of hearts is already marked as wild when the viewer
    // lists it.
    model->AssignWildCard("2,D,9");
    model->AssignOpenDeckCards({"1,S,5", "1,H,9", "1,C,12"});
    // A destroyed card can remain a child of the container for a while, so such cards are skipped;
    // otherwise the old list would be counted along with the new.
    const auto shown = [&] {
        QStringList cards;
        for (QQuickItem* child : viewer->container->childItems())
            if (auto* card = qobject_cast<MYO_CardView*>(child); card && !card->IsDestroyed())
                cards.append(card->Vo->ToString() + (card->IsWildCard() ? " wild" : ""));
        return cards;
    };

    viewer->openButton->Clicked.Dispatch();
    // The pile keeps its newest card last, so the viewer runs through it backwards.
    EXPECT_THAT(shown(), ElementsAre("1,C,12", "1,H,9 wild", "1,S,5"));
    // A press on the background while the viewer is still opening is ignored, and the opening
    // carries on to its end.
    viewer->bgHideButton->Clicked.Dispatch();
    EXPECT_TRUE(viewer->mCanvas->isVisible()) << "still opening";
    clock.Advance(0.3);
    EXPECT_TRUE(viewer->IsShowing());

    viewer->openButton->Clicked.Dispatch();
    clock.Advance(0.3);
    // Opening it again replaces the list: three cards, not six.
    EXPECT_EQ(shown().size(), 3);
    // A new round closes the viewer without any press, and 0.2 seconds are enough for that.
    signals.OnRoundStarted.Dispatch();
    clock.Advance(0.2);
    EXPECT_FALSE(viewer->mCanvas->isVisible());
}

TEST_F(RummySeat, AHistoryRowShowsItsTableAndOpensItsRounds)
{
    stage.GetTemplates().Add("Row", "import Ostrel.Rummy\nMYO_GameHistoryCell { width: 1000; height: 128 }");
    auto* row = qobject_cast<MYO_GameHistoryCellView*>(stage.Instantiate("Row", table));
    // The end amount is a word on purpose: an amount that is no number is shown as 0.00.
    row->Initialize(Json::Parse(R"({"tableId": "T1", "startAmount": "750", "endAmount": "ten",
        "createdAt": "2026-01-02T03:04:00Z", "tableType": {"variation": "point", "pointValue": "0.5"}})"));
    EXPECT_EQ(row->tableIdText->Text(), "T1\n<color=yellow>point (0.5)</color>");
    // Only the end of the text is compared, so whatever stands before the amount is left open.
    EXPECT_TRUE(row->startAmountText->PlainText().endsWith("750.00"));
    EXPECT_TRUE(row->endAmountText->PlainText().endsWith("0.00"));

    // Shares ownership of the panel's record, so it can still be examined after the signal has
    // returned.
    std::shared_ptr<MVK_IPanelVo> opened;
    Listen(panelSignals.OpenPanel, [&](const std::shared_ptr<MVK_IPanelVo>& panel) { opened = panel; });
    row->viewButton->Clicked.Dispatch();
    auto* rounds = dynamic_cast<MYO_RoundHistoryPopupVo*>(opened.get());
    ASSERT_TRUE(rounds);
    EXPECT_EQ(rounds->Name, "MYO_RoundHistoryPopup");
    // The popup gets the table's id and type from the row, so it knows whose rounds it is to show.
    EXPECT_EQ(rounds->TableID, "T1");
    EXPECT_EQ(rounds->TableType.pointValue, "0.5");
}

TEST_F(RummySeat, TheDialogsScaleInSizedToTheirTextAndDeclareAnswersOnePress)
{
    stage.GetTemplates().Add("Dialogs", R"(
        import QtQuick
        import Ostrel.Rummy
        Item { MYO_PlayerDialog { objectName: "player" } MYO_TableDialog { objectName: "table"; y: 300 } })");
    QQuickItem* dialogs = stage.Instantiate("Dialogs", table);
    auto* player = dialogs->findChild<MYO_PlayerDialogView*>("player");
    auto* tableDialog = dialogs->findChild<MYO_TableDialogView*>("table");

    signals.ShowPlayerDialog.Dispatch("You dropped.");
    // The dialog starts at scale zero as soon as the signal arrives, and grows when the clock
    // moves.
    EXPECT_EQ(Transform::Scale(player->layoutRect).x(), 0);
    clock.Advance(0.3);
    EXPECT_NEAR(Transform::Scale(player->layoutRect).x(), 1, 0.001);
    // The size follows the preferred size of the text, with 80 added to the width and 50 to the
    // height.
    EXPECT_EQ(player->layoutRect->width(), player->messageText->PreferredWidth() + 80);
    EXPECT_EQ(player->layoutRect->height(), player->messageText->PreferredHeight() + 50);
    signals.ShowPlayerDialog.Dispatch("Again");
    // Hidden while it is still scaling in for the second text; it must not wait for the end of
    // that movement.
    signals.HidePlayerDialog.Dispatch();
    EXPECT_FALSE(player->IsShowing()) << "at once, during the scaling in";

    int finishes = 0;
    Listen(signals.SendFinishDeclareCard, [&] { ++finishes; });
    signals.ShowTableDialog.Dispatch("Asha has made a valid Declaration.", true);
    clock.Advance(0.3);
    // The button stands beside the text, so its width is added as well, along with 40.
    EXPECT_EQ(tableDialog->layoutRect->width(),
              tableDialog->messageText->PreferredWidth() + tableDialog->actionButton->width() + 40);
    tableDialog->actionButton->Clicked.Dispatch();
    // The second press must have no effect, or the declaration would be finished twice.
    tableDialog->actionButton->Clicked.Dispatch();
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(sounds.played.contains("Declare"));
    // The same dialog is used again without an action, so the button of the earlier text has to
    // disappear.
    signals.ShowTableDialog.Dispatch("Bonus time", false);
    EXPECT_FALSE(tableDialog->actionButton->isVisible());
}

TEST_F(RummySeat, ARoundsPlayerShowsTheHandInItsSlotsAndALossWithItsSign)
{
    stage.GetTemplates().Add("Player", "import Ostrel.Rummy\nMYO_RoundHistoryPlayer {}");
    auto* row = qobject_cast<MYO_RoundHistoryPlayerView*>(stage.Instantiate("Player", table));
    MYO_RoundHistoryPlayerInfoVo player;
    player.username = "<i>Ravi</i>";
    player.outcome = "lost";
    player.winLossAmount = "12.50";
    // Two groups of three and two cards fill the first five slots one after another. The numbers
    // 14, 13 and 12 are shown as A, K and Q, while 10 stays a number.
    player.handCards = {{.cards = {"1,H,14", "1,S,10", "2,D,12"}}, {.cards = {"1,C,13", "10,J,0"}}};
    row->Initialise(player, "1,D,9", false, false);

    EXPECT_EQ(row->nameText->PlainText(), "<i>Ravi</i>");
    EXPECT_TRUE(row->winLossAmountText->PlainText().startsWith("-"));
    EXPECT_TRUE(row->winLossAmountText->PlainText().endsWith("12.50"));
    EXPECT_EQ(row->winLossAmountText->Color(), Theme::Danger);
    QStringList shown;
    // Counts visible slots only; slots without a card are hidden. The star tells the printed joker
    // from other cards.
    for (const Ref<MYO_RoundHistoryCardView>& slot : row->playerCards)
        if (slot->isVisible())
            shown.append(slot->cardImage->Rank() + slot->cardImage->Suit() + (slot->cardImage->IsJoker() ? "*" : ""));
    EXPECT_THAT(shown, ElementsAre("AH", "10S", "QD", "KC", "JJ*"));
    // The faces' pictures are the look's, the joker's too.
    EXPECT_EQ(row->playerCards[0]->cardImage->PipPicture().fileName(), "H.svg");
    EXPECT_EQ(row->playerCards[4]->cardImage->PipPicture().fileName(), "joker.svg");
    EXPECT_EQ(row->wildCard->cardImage->Rank(), "9");
    EXPECT_FALSE(row->IsWinner());
    EXPECT_FALSE(row->winTagObject->isVisible());

    player.outcome = "won";
    // Fills the same row a second time, so the minus sign and the name of the loss must not
    // linger.
    row->Initialise(player, "1,D,9", true, true);
    EXPECT_EQ(row->nameText->PlainText(), games::RoundHistoryYouKey) << "the own row says \"You\"";
    EXPECT_EQ(row->nameText->Color(), Theme::Highlight);
    EXPECT_FALSE(row->winLossAmountText->PlainText().startsWith("-"));
    EXPECT_TRUE(row->IsWinner());
}

TEST_F(RummySeat, ARoundShowsItsPlayersUpToSixAndNoMoreCardsThanItsSlots)
{
    stage.GetTemplates().Add("Round", "import Ostrel.Rummy\nMYO_RoundHistoryCell {}");
    auto* row = qobject_cast<MYO_RoundHistoryCellView*>(stage.Instantiate("Round", table));
    // Makes a round of the given size. Player u0 is the winner and is called asha, the name that
    // is passed to Initialize as the own one, so the first row is both the winner's and the
    // player's own.
    const auto round = [](int players, int cards) {
        MYO_RoundHistoryCellVo vo;
        vo.roundId = "<b>R1</b>";
        vo.winner = "u0";
        vo.wildCard = "1,D,9";
        for (int i = 0; i < players; ++i) {
            MYO_RoundHistoryPlayerInfoVo player;
            player.userId = "u" + QString::number(i);
            player.username = i == 0 ? "asha" : "p" + QString::number(i);
            // A single group with the same card repeated; only the number of cards matters here.
            player.handCards = {{.cards = QStringList(cards, "1,S,5")}};
            vo.userInfo.append(player);
        }
        return vo;
    };
    const auto shown = [&] {
        QList<MYO_RoundHistoryPlayerView*> rows;
        for (const Ref<MYO_RoundHistoryPlayerView>& player : row->players)
            if (player->isVisible())
                rows.append(player.Get());
        return rows;
    };

    // Fifteen cards are one more than a row's slots, so 14 are shown and the last is dropped.
    row->Initialize(round(2, 15), "asha");
    EXPECT_EQ(row->roundIdText->PlainText(), "RoundHistory_019 <b>R1</b>") << "\"Round:\" and the id as sent";
    const auto rows = shown();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0]->IsWinner());
    EXPECT_EQ(rows[0]->nameText->Color(), Theme::Highlight);
    EXPECT_FALSE(rows[1]->IsWinner());
    EXPECT_EQ(std::ranges::count_if(rows[1]->playerCards, [](const auto& slot) { return slot->isVisible(); }), 14)
        << "a card beyond the slots is left out";

    // Seven players do not fit in six rows. The row then shows none of them, not the first six,
    // and the two players of the earlier round are gone as well.
    row->Initialize(round(7, 13), "asha");
    EXPECT_TRUE(shown().isEmpty()) << "a round of more players than rows shows only its header";
}

/// A deadline of the server's that many seconds away.
QString In(double seconds)
{
    // Reckoned from the game's clock, which stands still unless a test moves it. The milliseconds
    // are written out because whole seconds could shift the deadline by almost a second, and the
    // checks allow 0.2.
    return Clock::Get().UtcNow().addMSecs(qint64(seconds * 1000)).toString(Qt::ISODateWithMs);
}

TEST_F(RummySeat, ATurnRunsItsTimeThenItsBonusAndSaysSoOnlyWhileBonusIsLeft)
{
    struct Case {
        const char* name;
        double seconds;
        bool useBonus;
        bool mine;
        QString status;
        /// The seconds of normal time, and of bonus.
        double normal;
        double bonus;
    };
    // A deadline 45 seconds away with bonus splits into 15 of normal time and 30 of bonus, and the
    // own turn gives up its last second, leaving 29. With 20 left and bonus in use, the normal
    // time is already over, and 20 - 1 = 19 of bonus remain.
    const QList<Case> cases{
        {"own draw", 45, true, true, "drawCard", 15, 29},
        {"another's draw", 45, true, false, "drawCard", 14, 30},
        {"own discard", 20, false, true, "discardCard", 19, 0},
        {"a draw within the bonus", 20, true, true, "drawCard", 0, 19},
    };
    QStringList dialogs;
    QStringList ended;
    Listen(signals.ShowTableDialog, [&](const QString& text, bool) { dialogs.append(text); });
    Listen(signals.OnBonusTurnInputTimeEnd, [&](const QString& playerId) { ended.append(playerId); });
    texts.texts.insert(
        {{"MYO_Dialog_503", "You are using the bonus time."}, {"MYO_Dialog_504", "Player {0} using the bonus time."}});
    for (const Case& turn : cases) {
        SCOPED_TRACE(turn.name);
        dialogs.clear();
        ended.clear();
        MYO_TableVo table;
        // The seat belongs to PL1 throughout. Changing the table's own id is what makes the turn
        // the player's own or another's.
        table.myPlayerId = turn.mine ? "PL1" : "PL2";
        model->UpdateTable(table);
        // Set after UpdateTable, which takes the status from the table as well, and this table has
        // none.
        model->GameStatus = turn.status;
        seat->StartTurn(In(turn.seconds), turn.useBonus, turn.mine, false);
        // Another's turn without bonus loses its last second too; its draw does not.
        const double normal = turn.mine || !turn.useBonus ? turn.normal : turn.seconds - 30;
        EXPECT_NEAR(seat->TurnSecondsLeft(), normal > 0 ? normal : turn.bonus, 0.2);
        if (normal > 0) {
            EXPECT_FALSE(seat->InBonusTime());
            // Goes half a second past the normal time, so the check that follows is clearly within
            // the bonus.
            clock.Advance(normal + 0.5);
        }
        if (turn.bonus <= 0) {
            // The time is up, but there was no bonus to say anything of.
            EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(" | ").toStdString();
            EXPECT_FALSE(seat->IsTurnRunning());
            // The seat is used again for the next case, so this turn is ended before the loop goes
            // on.
            seat->StopTurn();
            continue;
        }
        EXPECT_TRUE(seat->InBonusTime());
        ASSERT_EQ(dialogs.size(), 1);
        // The seat's player was mapped without a name, so the placeholder is filled with nothing
        // and two spaces remain.
        EXPECT_EQ(dialogs[0], turn.mine ? "You are using the bonus time." : "Player  using the bonus time.");
        // The half second from above is already spent: an own draw has 29 - 0.5 = 28.5 left, while
        // a turn that began in the bonus has its full 19.
        EXPECT_NEAR(seat->TurnSecondsLeft(), turn.bonus - (normal > 0 ? 0.5 : 0), 0.3);
        clock.Advance(turn.bonus);
        // The end of the bonus is announced once, with the id of the seat's player, in the own
        // turn and in another's.
        EXPECT_EQ(ended, QStringList{"PL1"});
        EXPECT_FALSE(seat->IsTurnRunning());
    }
}

TEST_F(RummySeat, ATurnsRingShowsAFrameAfterItsStartAndNotAtAllIfItStopsFirst)
{
    const auto shown = [this] { return seat->turnTimeFillerImage->isVisible(); };
    seat->StartTurn(In(20), false, false, false);
    EXPECT_FALSE(shown()) << "in the turn's own frame";
    EXPECT_TRUE(seat->IsTurnRunning());
    // Two steps carry the turn past its first frame, after which the ring is shown.
    clock.Step();
    clock.Step();
    EXPECT_TRUE(shown());
    // A deadline of 20 seconds, less the last second, reads 19.
    EXPECT_EQ(seat->turnReamingTimeText->PlainText(), "19");

    seat->StopTurn();
    seat->StartTurn(In(20), false, false, false);
    // The turn stops in the frame in which it started, so showing the ring is still pending and
    // has to be called off.
    seat->StopTurn();
    // Three steps are one more than the ring needed above, so a ring that was merely late would be
    // noticed.
    for (int frame = 0; frame < 3; ++frame)
        clock.Step();
    EXPECT_FALSE(shown());
    EXPECT_EQ(seat->turnReamingTimeText->PlainText(), "");
}

} // namespace
} // namespace ostrel::rummy

#include "HandTest.moc"
