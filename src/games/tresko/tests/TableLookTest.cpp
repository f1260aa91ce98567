/*
 * Puts the table's cards, chips, seats, bars and cells on a test stage and checks where they
 * stand, what they write and which state they report as time passes. Each test has the fixture's
 * Show build a view from a line of QML, drives that view directly and reads back transforms, label
 * texts or frames; Wait lets animations run in between, and Picture is called at the moments worth
 * looking at. The table record goes to the seats and the side show by pointer, so a test can read
 * what they wrote into it and change it under them. Checks inside a test are not independent: the
 * waits add up, and later steps start from the state that earlier ones left.
 */
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/common/cards/CardFace.h"
#include "games/tresko/bets/TRO_BetView.h"
#include "games/tresko/bets/TRO_GameplayButtonsView.h"
#include "games/tresko/cards/TRO_CardView.h"
#include "games/tresko/history/TRO_GameHistoryCellView.h"
#include "games/tresko/history/TRO_RoundHistoryViews.h"
#include "games/tresko/lobby/TRO_TableCellView.h"
#include "games/tresko/look/TRO_CardAssets.h"
#include "games/tresko/match/model/TRO_IGameModel.h"
#include "games/tresko/match/rules/TRO_TableRules.h"
#include "games/tresko/ranking/TRO_HandRankingCellView.h"
#include "games/tresko/seats/TRO_PlayerView.h"
#include "games/tresko/sideshow/TRO_SideshowBarView.h"
#include "games/tresko/sideshow/TRO_SideshowView.h"
#include "games/tresko/winner/TRO_WinnerView.h"
#include "platform/injection/Injector.h"
#include "platform/json/Json.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"
#include "support/SilentServices.h"
#include "support/ViewFixture.h"
#include "ui/text/Texts.h"

#include <QPointer>
#include <gmock/gmock.h>

namespace ostrel::tresko {
namespace {

using testing::HasSubstr;

/// The table's own pieces on a stage of their own, drawn as the player sees them.
class TreskoLook : public test::ViewFixture {
protected:
    // The bindings belong in the constructor because a test body creates its views with Show, and
    // by then the stage's injector has to hold everything that a view asks it for.
    TreskoLook()
        : ViewFixture("import QtQuick; import Ostrel.Ui; import Ostrel.Tresko")
    {
        stage.GetInjector()->BindSingleton<MVK_AppSignals>();
        stage.GetInjector()->BindSingleton<MVK_IAppModel, test::SilentAppModel>();
        // The injector gets the very object that the fixture keeps, so SeekOf sees the sounds that
        // the views play.
        stage.GetInjector()->Share<MVK_IAudioService>(sounds);
        // The lookup goes through the Texts of the stage's own engine, so a text fetched by way of
        // the service matches one fetched from that engine in a test. The lambda holds it by
        // reference, so the service must not be asked for a text once the engine is gone.
        stage.GetInjector()->Share<MVK_ILocalizationService>(std::make_shared<test::SilentTexts>(
            [&texts = Texts::Of(stage.GetTemplates().Engine())](const QString& key) { return texts.Get(key); }));
    }

    /// Where the effect was started, or nothing when it was not played.
    std::optional<double> SeekOf(const QString& sound) const
    {
        // The two lists are read by the same index, so an entry in played must have its partner in
        // seekTimes. indexOf finds the first match: a sound played twice reports where its first
        // playing began.
        const qsizetype index = sounds->played.indexOf(sound);
        return index < 0 ? std::nullopt : std::optional(sounds->seekTimes[index]);
    }

    // The default initializer runs before the constructor's body, which is what lets the body
    // share this object.
    std::shared_ptr<test::SilentAudio> sounds = std::make_shared<test::SilentAudio>();
};

TEST_F(TreskoLook, ABetChipCountsItsAmountUpWhereItStartsThenFliesAndIsGone)
{
    // A QPointer, because the last check accepts a chip that was deleted on arrival as well as one
    // that was only hidden. It turns null on deletion, where a raw pointer would dangle.
    QPointer<TRO_BetView> chip = Show<TRO_BetView>("TRO_BetChip {}");
    const Label* amount = chip->findChild<Label*>();
    ASSERT_TRUE(amount);
    // The count runs for 0.5 s from the start, and the flight takes another 0.5 s after a delay of
    // 0.5 s. The waits below add up to 0.25, 0.45, 0.55 and 1.05 s: mid-count, just before
    // take-off, just after it and past the landing.
    chip->SetPosition({300, 1400})->RollBetAmount(12.5f, 0.5, 0)->Move({600, 900}, 0.5, 0.5);
    Wait(0.25);
    // Text() holds the raw markup, so the colour tag can be looked for. It is there only while the
    // amount is counting, and its absence is how the check further down knows that the count has
    // ended.
    EXPECT_THAT(amount->Text().toStdString(), HasSubstr("<color=" + TRO_CountColors::Up.toStdString() + ">"));
    Picture("BetChip");
    Wait(0.2);
    EXPECT_EQ(Transform::WorldPosition(chip), QPointF(300, 1400)) << "it flies once the count is done";
    Wait(0.1);
    EXPECT_THAT(amount->Text().toStdString(), testing::AllOf(HasSubstr("12.50"), testing::Not(HasSubstr("color"))));
    EXPECT_NE(Transform::WorldPosition(chip), QPointF(300, 1400));
    Wait(0.5);
    EXPECT_TRUE(chip.isNull() || !chip->isVisible()) << "gone on arrival";
}

TEST_F(TreskoLook, ACountMovesInAFewStepsASecondAndNotInTheFrameThatSetsItOff)
{
    auto* chip = Show<TRO_BetView>("TRO_BetChip {}");
    const Label* amount = chip->findChild<Label*>();
    ASSERT_TRUE(amount);
    chip->RollBetAmount(100, 1, 0);
    const QString start = amount->Text();
    Wait(1.0 / 60);
    EXPECT_EQ(amount->Text(), start) << "the start amount stays in the frame that set the count off";
    QStringList shown{start};
    // With the frame above, 71 frames of a sixtieth make about 1.18 s, so the loop outlasts the
    // one-second count and the last text collected is the final one.
    for (int frame = 0; frame < 70; ++frame) {
        Wait(1.0 / 60);
        // A text is kept only when it differs from the one before, so the size of the list less
        // one is the number of times the label changed.
        if (shown.constLast() != amount->Text())
            shown.append(amount->Text());
    }
    // Each new text is laid out again: 60 a second would cost every frame of the count.
    EXPECT_GE(shown.size(), 8);
    // The start text is in the list, so 8 to 17 entries mean 7 to 16 changes in the second: enough
    // to read as a count, and far fewer than one a frame.
    EXPECT_LE(shown.size(), 17);
    EXPECT_THAT(shown.constLast().toStdString(), testing::AllOf(HasSubstr("100.00"), testing::Not(HasSubstr("color"))));
}

// Makes a record in which PL1 is both the own player and the one to act, with a chaal of 10, a
// limit of 1000 and a stack of 500 for everyone. Players keep the order of the list, which matters
// twice: tests reach them by position, as in players[1], and the side show rule looks for the
// player before the own one.
TRO_JoinTableResponseVo OwnTurn(QList<std::pair<QString, bool>> seenPlayers)
{
    TRO_JoinTableResponseVo table;
    table.myPlayerId = table.currentTurn = "PL1";
    table.gameStatus = "playing";
    table.chaalAmount = "10";
    table.limitAmount = "1000";
    for (const auto& [id, seen] : seenPlayers) {
        TRO_PlayerVo player;
        player.playerId = id;
        player.amount = "500";
        player.active = true;
        player.seen = seen;
        table.players.append(player);
    }
    return table;
}

TEST_F(TreskoLook, TheBarRisesWithTheBetsThatTheRulesAllowAndDropsWhenTheOfferRunsOut)
{
    auto* bar = Show<TRO_GameplayButtonsView>("TRO_GameplayButtons {}");
    // PL1 has seen and PL3, the one before him when counting round the table, has seen too, so a
    // side show is offered. With three active players there is no showdown yet.
    const auto table = OwnTurn({{"PL1", true}, {"PL2", false}, {"PL3", true}});
    bar->SetRaisePopup(table);
    bar->ShowButtons(table, 10);
    using enum TRO_BarButton;
    EXPECT_EQ(bar->CurrentButtons(), QList({Pack, Sideshow, Chaal, RaisePopup}));
    // Anchored y grows upwards here: a hidden button lies at -300 and a shown one at 50. After 0.2
    // s the buttons are still on their way, so Chaal being lower than Pack shows that it set off
    // later.
    Wait(0.2);
    const double risingChaal = Transform::AnchoredPosition(bar->ButtonFor(Chaal)).y();
    EXPECT_LT(risingChaal, Transform::AnchoredPosition(bar->ButtonFor(Pack)).y()) << "one after the other";
    Wait(0.3);
    QList<QPointF> places;
    for (TRO_BarButton button : bar->CurrentButtons())
        places.append(Transform::AnchoredPosition(bar->ButtonFor(button)));
    // Four buttons stand 260 apart around the middle of the bar: -1.5 × 260 = -390, then -130, 130
    // and 390.
    EXPECT_EQ(places, QList<QPointF>({{-390, 50}, {-130, 50}, {130, 50}, {390, 50}}));
    EXPECT_TRUE(bar->ButtonFor(Chaal)->IsInteractable());
    // A button that is not on offer stays at the hidden height; it is not merely disabled.
    EXPECT_EQ(Transform::AnchoredPosition(bar->ButtonFor(AllIn)).y(), -300);
    // With the slider untouched the raise is the smallest one allowed: the chaal of 10 and a tenth
    // of it, which makes 11. The argument is the limit, which would take over if the raise went
    // above it.
    EXPECT_EQ(bar->GetRaiseAmount("1000"), "11");

    // The popup is opened and centred by hand for the picture and closed again, so that the steps
    // below go on with the plain bar.
    bar->findChild<QQuickItem*>("raisePopup")->setVisible(true);
    Transform::SetAnchoredPosition(bar->findChild<QQuickItem*>("raisePopup"), {0, 0});
    Picture("GameplayButtons");
    bar->findChild<QQuickItem*>("raisePopup")->setVisible(false);

    // There is no Wait between this call and the check. Had the same offer started the slide
    // again, Pack would be back near -300 at this moment instead of at 50.
    bar->OfferTurn(table, 10);
    EXPECT_EQ(Transform::AnchoredPosition(bar->ButtonFor(Pack)).y(), 50) << "the same bets do not slide again";
    auto sideshow = table;
    sideshow.gameStatus = "sideshow";
    bar->OfferTurn(sideshow, std::nullopt);
    EXPECT_EQ(bar->CurrentButtons().size(), 4) << "a side show holds the bar as it is";
    // Passing 10.5 in one step outruns the offer of 10 without waiting for it in real time. The
    // 0.6 s afterwards are for the buttons to slide down.
    bar->UpdateInternal(10.5);
    Wait(0.6);
    EXPECT_TRUE(bar->CurrentButtons().isEmpty());
    EXPECT_NEAR(Transform::AnchoredPosition(bar->ButtonFor(Pack)).y(), -300, 1e-6);
    EXPECT_FALSE(bar->ButtonFor(Pack)->IsInteractable());
}

TEST_F(TreskoLook, TheWinnersBannerPopsUpWithTheNameAsWrittenAndTheAmountWon)
{
    auto* banner = Show<TRO_WinnerView>("TRO_WinnerBanner {}");
    TRO_PlayerVo winner;
    // The name carries a tag on purpose. Were it taken for markup, the "<b>" would vanish from the
    // label's plain text and the check below would miss it.
    winner.playerInfo.name = "Asha <b>";
    winner.playerInfo.avatar = 3;
    // SetGameOver comes last, and its amount is the one looked for: "1234.5" is shown as 1,234.50,
    // grouped and with two decimals.
    banner->SetData(winner, "250")->Show({540, 1000})->SetGameOver("1234.5");
    Wait(0.6);
    Picture("WinnerBanner");
    QStringList texts;
    for (const Label* label : banner->findChildren<Label*>())
        texts.append(label->PlainText());
    EXPECT_THAT(texts.join('|').toStdString(), testing::AllOf(HasSubstr("Asha <b>"), HasSubstr("1,234.50")));

    // Raised by a seat at the screen's foot, it is lifted whole into view.
    banner->Show({540, 60});
    Wait(0.6);
    // Climbs to the item just below the root of the scene, which stands for the screen. The
    // condition looks two parents up, so the banner has to be in a scene already; without a parent
    // this would dereference null.
    QQuickItem* canvas = banner;
    while (canvas->parentItem()->parentItem())
        canvas = canvas->parentItem();
    const QRectF screen = Transform::WorldBounds(canvas);
    // It is the background's rectangle that has to fit, not just the banner's own position. Placed
    // at y 60 without the lift, the lower part would stick out below the screen.
    EXPECT_TRUE(screen.contains(Transform::WorldBounds(banner->backgroundRect)));
}

TEST_F(TreskoLook, ASideShowDrawsItsBarFromTheSeatThatAsksToTheSeatAsked)
{
    auto* overlay = Show<TRO_SideshowBarView>("TRO_SideshowBar {}");
    // The seats are 600 apart across and 800 apart in height, so the line between them is 1000
    // long and rises at atan(800 / 600), about 53.13 degrees. The bar's full length is that
    // distance and 196 more.
    const QPointF start(200, 600);
    const QPointF receive(800, 1400);
    overlay->Show(start, receive, SideshowState::INITIATE, true);
    // The timer shows whole seconds rounded up: 9.4 appears as 10 in the check below.
    overlay->SetTimer(9.4);
    // Takes the first item in the overlay's tree, so the bar has to stay ahead of its siblings
    // there; another item in front of it would be measured instead.
    auto* bar = overlay->findChildren<QQuickItem*>().first();
    // The length is looked at twice, after 0.5 s and after 1.1 s. The first time it must lie
    // strictly between nothing and full, the second time it must be full, so the growth takes more
    // than half a second.
    Wait(0.5);
    EXPECT_GT(bar->width(), 0);
    EXPECT_LT(bar->width(), 1000 + 196) << "it grows";
    Wait(0.6);
    EXPECT_DOUBLE_EQ(bar->width(), 1000 + 196);
    EXPECT_NEAR(Transform::WorldRotation(bar), 53.13, 0.01);
    QStringList texts;
    for (const Label* label : overlay->findChildren<Label*>())
        texts.append(label->PlainText());
    EXPECT_THAT(texts.join('|').toStdString(), HasSubstr("10 "));
    Picture("SideshowRequested");

    overlay->Show(start, receive, SideshowState::REJECT, false);
    overlay->SetTimer(0);
    // Measured without a Wait after Show, because a rejected request must not grow its bar the way
    // a new one does.
    EXPECT_DOUBLE_EQ(bar->width(), 1000 + 196) << "an outcome takes its length at once";
    Picture("SideshowRejected");
    overlay->Reset();
    EXPECT_FALSE(overlay->isVisible());
}

// With no place free of everything, the tag covers the cards and the pot rather than a state pill of the pair's.
TEST_F(TreskoLook, ASideShowsTagWithNoFreePlaceGivesUpTheOthersBeforeThePairsFaces)
{
    auto* overlay = Show<TRO_SideshowBarView>("TRO_SideshowBar {}");
    const QPointF start(200, 700);
    const QPointF receive(800, 700);
    // The first Show has nothing to avoid and tells where the tag goes when left to itself. The
    // obstacles are then built around that place, so the test does not depend on the tag's size or
    // exact position.
    overlay->Show(start, receive, SideshowState::INITIATE, false);
    Wait(0.1);
    const QQuickItem* plate = overlay->findChild<QQuickItem*>("sideshowTag");
    ASSERT_TRUE(plate);
    const QRectF screen = Transform::WorldBounds(overlay);
    ASSERT_TRUE(screen.contains(Transform::WorldBounds(plate)));
    // All but a little more than the tag's own place is taken, and a pill of the pair's reaches into its corner.
    const QRectF pill(Transform::WorldBounds(plate).bottomRight() - QPointF(30, 20), QSizeF(80, 60));
    // The gap is the tag's place widened by 40 on each side. The four rectangles below cover the
    // rest of the screen: full-width strips beyond its top and bottom edges, and two side pieces
    // between them.
    const QRectF tag = Transform::WorldBounds(plate).adjusted(-40, -40, 40, 40);
    const QList<QRectF> others{QRectF(screen.topLeft(), QPointF(screen.right(), tag.top())),
                               QRectF(QPointF(screen.left(), tag.bottom()), screen.bottomRight()),
                               QRectF(QPointF(screen.left(), tag.top()), tag.bottomLeft()),
                               QRectF(tag.topRight(), QPointF(screen.right(), tag.bottom()))};
    // The first list holds what belongs to the pair and the second everything else. Only the pill
    // is checked for overlap afterwards, because the others are what the tag may cover when it has
    // to.
    overlay->Show(start, receive, SideshowState::INITIATE, false, {{pill}, others});
    Wait(0.1);
    EXPECT_FALSE(Transform::WorldBounds(plate).intersects(pill));
    EXPECT_TRUE(screen.contains(Transform::WorldBounds(plate)));
}

TEST_F(TreskoLook, ASeatCountsItsStackAndStakeThrowsItsChipAndDrainsItsRing)
{
    auto* seat = Show<TRO_PlayerView>("TRO_Seat { x: 390; y: 620 }");
    TRO_JoinTableResponseVo table = OwnTurn({{"PL1", false}, {"PL2", false}});
    table.players[1].playerInfo.name = "Vikram";
    table.players[1].playerInfo.avatar = 2;
    table.players[1].lastBetAmount = "0";
    // The seat gets a pointer to the record and later writes amounts into it, so the record has to
    // outlive the seat's use of it and must not be replaced by a copy.
    seat->SetPlayer(&table, "PL2", true);
    seat->SetDealer("PL2");
    seat->SetTurn("PL2", 10, false);
    EXPECT_EQ(seat->Frame(), int(TRO_SeatFrame::CurrentTurn));
    auto* ring = seat->findChild<ostrel::Picture*>("ring");
    // Half of the turn's 10 seconds leaves the ring half full; the tolerance of 0.02 allows for
    // about a fifth of a second.
    Wait(5);
    EXPECT_NEAR(ring->FillAmount(), 0.5, 0.02);

    seat->SetState("Seen", false);
    // The stack goes from 500 to 450 and the stake from 0 to 50, both over 0.75 s. At 0.3 s both
    // are still counting, which the colour check needs.
    seat->SetAmount(450, 0.75, 0);
    seat->BetAmount(50, 0.75, 0);
    seat->SetLastAction("TRO_GameplayButtons_005", false);
    Wait(0.3);
    // Joins the raw Text() of the labels and not their PlainText(), since the colour tag is the
    // very thing looked for.
    const auto shown = [seat] {
        QStringList texts;
        for (const Label* label : seat->findChildren<Label*>())
            texts.append(label->Text());
        return texts.join('|').toStdString();
    };
    const std::string counting = "<color=" + TRO_CountColors::Down.toStdString() + ">";
    EXPECT_THAT(shown(), HasSubstr(counting)) << "a stack that shrinks counts down";
    // The next turn's event carries the same stack: the count goes on rather than jumping to its end.
    seat->SetAmount(450, 0.75, 0);
    // One frame is enough to tell. About 0.32 s of the 0.75 s have passed, so a count that went on
    // still has its colour, while one that jumped to 450 would have lost it.
    Wait(1.0 / 60);
    EXPECT_THAT(shown(), HasSubstr(counting));
    EXPECT_EQ(seat->findChildren<TRO_BetView*>().size(), 1);
    auto* bubble = seat->findChild<QQuickItem*>("bubble");
    EXPECT_EQ(Transform::Scale(bubble), QPointF(1, -1));
    // The left side includes the bubble's own flip, while the right side maps its layout rectangle
    // through the parent alone. The two agree only if the flip turns the bubble about its middle
    // height; about its top edge, it would be drawn one height off.
    EXPECT_EQ(bubble->mapRectToScene(bubble->boundingRect()),
              bubble->parentItem()->mapRectToScene(QRectF(bubble->position(), bubble->size())))
        << "the flipped bubble is drawn where it is laid out, not a height above";
    Picture("Seat");

    EXPECT_EQ(table.players[1].amount, "450") << "the seat writes what it shows into the table's record";
    EXPECT_EQ(table.players[1].lastBetAmount, "50");
    // Together with the waits above this makes a little over 11.3 s, past the end of the 10 s turn
    // and long after the chip has landed.
    Wait(6);
    EXPECT_FALSE(ring->isVisible()) << "the turn ends when the ring runs out";
    EXPECT_EQ(seat->Frame(), int(TRO_SeatFrame::Active));
    const auto chips = seat->findChildren<TRO_BetView*>();
    ASSERT_EQ(chips.size(), 1) << "the seat keeps its one chip for the next bet";
    EXPECT_FALSE(chips[0]->isVisible()) << "the chip is gone once it reaches the pot";

    // Taking PL2 out of the record leaves the seat with the id of a player who can no longer be
    // found. SetPack has to cope with that and leave the state at the "Seen" set earlier.
    table.players.removeLast();
    seat->SetPack();
    EXPECT_EQ(seat->State(), "Seen") << "a player who has left is not packed by a late event";
}

TEST_F(TreskoLook, AtARoundsEndTheWinnersSeatTakesThePotAndAtTheGamesEndRaisesTheBanner)
{
    auto* seat = Show<TRO_PlayerView>("TRO_Seat { x: 390; y: 620 }");
    TRO_JoinTableResponseVo table = OwnTurn({{"PL1", true}});
    table.players[0].playerInfo.name = "Meera";
    seat->SetPlayer(&table, "PL1", false);
    seat->SetTurn("PL1", 8, true);
    // About 3.1 s into a turn of 8, some 4.9 s are left. By then the countdown sound must have
    // been started, and not from its beginning.
    Wait(2.5);
    Wait(0.6);
    const std::optional<double> countdown = SeekOf("TurnTimerCountdown");
    // An empty optional means that the sound was not played at all. The assertion stops the test
    // here, before the value is read.
    ASSERT_TRUE(countdown);
    EXPECT_GT(*countdown, 0) << "the own turn's countdown starts part-way so that it ends with the turn";
    EXPECT_LT(*countdown, 1);

    // The winner's stack is 500 and he takes 40, hence a playerAmount of 540. AS comes first among
    // the hand cards and counts as the first card, so only AD and AH go into hiddenCards.
    const auto end = FromJson<TRO_PlayerEndInfoVo>(R"({"playerId": "PL1", "amount": "40.00", "playerAmount": "540.00",
        "handCards": ["AS", "AD", "AH"], "playerCardsInfo": {"category": "Three of a Kind", "cards": ["AS", "AD", "AH"]}})");
    seat->EndRound(end, true, true);
    EXPECT_EQ(seat->Frame(), int(TRO_SeatFrame::Winner));
    EXPECT_EQ(table.players[0].hiddenCards, QStringList({"AD", "AH"}));
    // Gives the stack time to count up. The record then holds "540", the amount as the seat writes
    // it, not the "540.00" that came in.
    Wait(1.5);
    EXPECT_EQ(table.players[0].amount, "540");
    Wait(2);
    seat->EndGame("540");
    Wait(0.6);
    Picture("SeatWinner");
    EXPECT_EQ(seat->findChildren<TRO_WinnerView*>().size(), 1);
}

TEST_F(TreskoLook, CardsShowTheirTextTurnOverAndMarkTheWinnersAndTheWeak)
{
    auto* row = Show<QQuickItem>("Row { x: 80; y: 600; spacing: 40; TRO_Card {} TRO_Card {} TRO_Card {} TRO_Card {} }");
    QList<TRO_CardView*> cards = row->findChildren<TRO_CardView*>();
    ASSERT_EQ(cards.size(), 4);
    // "XX" reads as no card, yet Card() must hand it back unchanged. The card at index 2 is the
    // one left face down.
    const QStringList texts{"AS", "TD", "2C", "XX"};
    for (int index = 0; index < 4; ++index) {
        cards[index]->SetCard(texts[index]);
        cards[index]->SetVisibility(index != 2);
    }
    // After 0.2 s the turn is under way, so the face stands at more than 45 degrees; the next 0.3
    // s finish it.
    Wait(0.2);
    EXPECT_GT(std::abs(Transform::Flip(cards[0]->findChild<games::CardFace*>()).y()), 45) << "edge-on halfway";
    Wait(0.3);
    EXPECT_TRUE(cards[0]->IsCardVisible());
    // The text given is compared with the card's own: AS gets the border, while TD, given the same
    // text, stays without.
    cards[0]->SetWinner("AS", true);
    cards[1]->SetWinner("AS", true);
    cards[1]->SetWeakCard();
    Wait(0.3);
    EXPECT_TRUE(cards[0]->IsWinner());
    EXPECT_FALSE(cards[1]->IsWinner());
    EXPECT_FALSE(cards[1]->IsBright()) << "the weak card greys";
    EXPECT_NEAR(Transform::Scale(cards[1]).x(), 0.8, 1e-9);
    EXPECT_EQ(cards[3]->Card(), "XX");
    Picture("Cards");

    // KD is not this card's text, but without the force flag a mismatch does not take the border
    // away. ResetCard below does, and it clears the card's text and turns it face down at once.
    cards[0]->SetWinner("KD", false);
    EXPECT_TRUE(cards[0]->IsWinner()) << "a border once shown stays unless it is forced";
    cards[0]->ResetCard(row);
    EXPECT_FALSE(cards[0]->IsWinner());
    EXPECT_FALSE(cards[0]->IsCardVisible());
    EXPECT_EQ(cards[0]->Card(), "");
}

TEST_F(TreskoLook, ACardsFaceTakesItsSuitsPictureAndItsBackFromTheCardAssets)
{
    auto* card = Show<TRO_CardView>("TRO_Card {}");
    const TRO_CardAssets& assets = *card->cardAssets;
    const auto* face = card->findChild<games::CardFace*>();
    const std::pair<QString, QUrl> suits[]{{"AS", assets.spadeCardSprite},
                                           {"TD", assets.diamondCardSprite},
                                           {"2C", assets.clubCardSprite},
                                           {"KH", assets.heartCardSprite}};
    // The same card takes all four texts in turn, so each pass also shows that the picture of the
    // suit before is replaced. KH has to stay last: the step after the loop expects the heart to
    // be kept.
    for (const auto& [text, sprite] : suits) {
        card->SetCard(text);
        EXPECT_EQ(face->PipPicture(), sprite) << text.toStdString();
    }
    card->SetCard("K");
    EXPECT_EQ(face->PipPicture(), assets.heartCardSprite) << "a text that reads as no card keeps the face";
    card->SetVisibility(false);
    EXPECT_EQ(face->BackPicture(), assets.cardBackSprite);
    // Without this check, two empty addresses would satisfy the comparison above.
    EXPECT_FALSE(assets.cardBackSprite.isEmpty());
}

TEST_F(TreskoLook, TheOwnSeatIsDealtItsCardsSeesThemAndLaysOutTheBestThreeOnceTheCommonCardIsOpen)
{
    auto* seat = Show<TRO_PlayerView>("TRO_Seat { x: 390; y: 900; isMyPlayer: true }");
    TRO_JoinTableResponseVo table = OwnTurn({{"PL1", false}, {"PL2", false}});
    table.players[0].playerInfo.name = "Meera";
    seat->SetPlayer(&table, "PL1", true);
    // The first card is put into the record after SetPlayer; the seat still finds it, because it
    // reads the record through the pointer.
    table.players[0].firstCard = "9S";
    // Each card takes 0.2 s to arrive and 0.25 s are waited, so it lies in its place before the
    // next one is dealt.
    for (int card = 0; card < 3; ++card) {
        seat->DealCard(card, 0.2, false);
        Wait(0.25);
    }
    seat->SetCards(true);
    Wait(0.5);
    const auto faces = [&] {
        QList<bool> up;
        for (const auto& card : seat->cardViews)
            up.append(card->IsCardVisible());
        return up;
    };
    // The list has four places: indexes 0 to 2 are the player's own cards and index 3 is the
    // common card.
    EXPECT_EQ(faces(), QList<bool>({true, false, false, false})) << "blind, the own first card only";

    seat->SeeCards({"9H", "KC"});
    Wait(0.5);
    EXPECT_EQ(faces(), QList<bool>({true, true, true, false}));

    seat->CommonCardView()->SetCard("9D");
    seat->CommonCardView()->SetVisibility(true);
    seat->DealCard(3, 0.3, true);
    Wait(0.4);
    auto hand = FromJson<TRO_PlayerCardsInfoVo>(R"({"category": "Three of a Kind", "cards": ["9S", "9H", "9D"]})");
    // The best three are 9S, 9H and the common 9D, which leaves KC in the third place as the weak
    // card.
    seat->SetWinnerInfo(hand, false, false);
    Wait(1.2);
    QList<double> xs;
    for (const auto& card : seat->cardViews)
        xs.append(Transform::AnchoredPosition(card).x());
    // Given in the order of the card slots, not from left to right. The best three stand 70 apart
    // at -30, 40 and 110, with the common card last, and KC goes to -100 on their left.
    EXPECT_EQ(xs, QList<double>({-30, 40, -100, 110})) << "the best three in a row and the weak card aside";
    EXPECT_FALSE(seat->cardViews[2]->IsBright());
    Picture("SeatCards");
}

TEST_F(TreskoLook, ACommonCardLeftOutOfTheBestThreeIsDealtIntoTheSeatAsTheWeakCard)
{
    auto* deck = Show<QQuickItem>("Item { x: 540; y: 860 }");
    auto* seat = Show<TRO_PlayerView>("TRO_Seat { x: 390; y: 1300; isMyPlayer: true }");
    TRO_JoinTableResponseVo table = OwnTurn({{"PL1", false}, {"PL2", false}});
    seat->SetPlayer(&table, "PL1", true);
    // The deck lies outside the seat. The check of the parent at the end tells whether the common
    // card has really been taken over into the seat's cardArea.
    seat->ResetCards(deck);
    table.players[0].firstCard = "6D";
    for (int card = 0; card < 3; ++card)
        seat->DealCard(card, 0, false);
    seat->SeeCards({"6C", "8S"});
    // The hand is known before the common card comes, which is dealt to the seat as the weak card.
    auto hand = FromJson<TRO_PlayerCardsInfoVo>(R"({"category": "Pair", "cards": ["6D", "6C", "8S"]})");
    // The hand consists of the player's own three cards, so 4S can only be the weak one. This call
    // comes before the card is dealt, so the seat has to remember the hand and place the card by
    // it on arrival.
    seat->SetWinnerInfo(hand, false, false);
    seat->CommonCardView()->SetCard("4S");
    seat->CommonCardView()->SetVisibility(true);
    seat->DealCard(3, 0.3, true);
    Wait(1.2);
    TRO_CardView* common = seat->CommonCardView();
    EXPECT_EQ(common->parentItem(), seat->cardArea.Get()) << "left lying by the pot";
    // The same place to the left of the row that a weak card of the player's own would take.
    EXPECT_EQ(Transform::AnchoredPosition(common).x(), -100);
    EXPECT_FALSE(common->IsBright());
}

TEST_F(TreskoLook, AnOpponentsCardsLieGreyWhileHePlaysBlindAndLightUpWhenHeSees)
{
    auto* seat = Show<TRO_PlayerView>("TRO_Seat { x: 390; y: 300 }");
    TRO_JoinTableResponseVo table = OwnTurn({{"PL1", false}, {"PL2", false}});
    seat->SetPlayer(&table, "PL2", true);
    table.players[1].firstCard = "9S";
    for (int card = 0; card < 3; ++card)
        seat->DealCard(card, 0, false);
    seat->SetState("Blind", true);
    seat->SetCards(true);
    const auto bright = [&] {
        QList<bool> lit;
        for (const auto& card : seat->cardViews)
            lit.append(card->IsBright());
        return lit;
    };
    // Only the player's own three cards are compared here; the common card in the fourth place is
    // left out until the player has seen.
    EXPECT_EQ(bright().mid(0, 3), QList<bool>({false, false, false}));
    seat->SetSeen();
    EXPECT_EQ(bright(), QList<bool>({true, true, true, true})) << "seen, though still face down";
}

TEST_F(TreskoLook, AnEmojiPopsOverTheSeatOneAtATimeInTwoSeconds)
{
    auto* seat = Show<TRO_PlayerView>("TRO_Seat { x: 390; y: 620 }");
    TRO_JoinTableResponseVo table = OwnTurn({{"PL1", false}});
    seat->SetPlayer(&table, "PL1", true);
    auto* pop = seat->findChild<games::EmojiView*>();
    ASSERT_TRUE(pop);
    seat->PlayEmoticonAnimation(17);
    // The emoji grows for 1 s, rests for 0.5 s and takes 0.5 s to go. The waits read it at 1, 1.5
    // and 2.1 s, the last one safely after the end.
    Wait(1);
    EXPECT_NEAR(Transform::Scale(pop).x(), 1.5, 0.05) << "grown in a second";
    Picture("SeatEmoji");
    Wait(0.5);
    EXPECT_NEAR(Transform::Scale(pop).x(), 1.5, 0.05) << "still for half a second";
    Wait(0.6);
    EXPECT_FALSE(pop->IsPopping()) << "and gone half a second later";
    seat->PlayEmoticonAnimation(3);
    Wait(0.5);
    seat->PlayEmoticonAnimation(4);
    Wait(1);
    EXPECT_NEAR(Transform::Scale(pop).x(), 1.5, 0.05) << "a new one starts over";
}

TEST_F(TreskoLook, TheHandRankingListsEachRankWithItsHighestAndLowestHand)
{
    auto* column = Show<QQuickItem>("Column { x: 60; y: 40; TRO_HandRankingCell {} TRO_HandRankingCell {} "
                                    "TRO_HandRankingCell {} TRO_HandRankingCell {} TRO_HandRankingCell {} }");
    const QList<TRO_HandRankingCellView*> cells = column->findChildren<TRO_HandRankingCellView*>();
    ASSERT_EQ(cells.size(), 5);
    // A default-made ranking already holds its rows. It needs at least as many as there are cells,
    // since both are walked by the same index from the strongest hand down.
    const TRO_HandRankingVo ranking;
    for (int index = 0; index < cells.size(); ++index)
        cells[index]->Initialize(ranking.items[index]);
    Wait(0.1);
    Wait(0.5);
    EXPECT_EQ(cells[0]->highestCards[0]->Card(), "AS");
    EXPECT_TRUE(cells[0]->lowestCards[2]->IsCardVisible());
    // Compares the key and not the text, so the check does not depend on the language.
    EXPECT_EQ(cells[4]->rankNameText->Key(), "TRO_HandRanking_005");
    Picture("HandRanking");
}

TEST_F(TreskoLook, ASideShowLiftsTheTwoSeatsAsksTheOneAskedAndPutsThemBack)
{
    auto* table = Show<QQuickItem>(R"(Item {
        anchors.fill: parent
        TRO_Seat { id: mine; objectName: "PL1"; x: 390; y: 1250; isMyPlayer: true }
        TRO_Seat { id: left; objectName: "PL2"; x: 60; y: 380 }
        TRO_Seat { id: right; objectName: "PL3"; x: 720; y: 380 }
        TRO_GameplayButtons { id: buttons }
        TRO_Sideshow { players: [mine, left, right]; gameplayButtonsView: buttons }
    })");
    auto* sideshow = table->findChild<TRO_SideshowView*>();
    auto* buttons = table->findChild<TRO_GameplayButtonsView*>();
    TRO_JoinTableResponseVo record = OwnTurn({{"PL1", true}, {"PL2", true}, {"PL3", false}});
    // Each seat's objectName is its player's id, which is how the seats are found here and again
    // further down. All three share one record with the side show, so a change made by one is seen
    // by the others.
    for (const QString id : {"PL1", "PL2", "PL3"}) {
        record.GetPlayer(id)->playerInfo.name = "Player " + id.right(1);
        table->findChild<TRO_PlayerView*>(id)->SetPlayer(&record, id, true);
    }
    sideshow->SetTable(&record);
    QList<bool> answers;
    Listen(sideshow->Answered, [&answers](bool accepted) { answers.append(accepted); });
    // Timeouts arrive as points in time, not as durations. Each is built from the clock's current
    // time right before it is used, so that the seconds left are known.
    const auto in = [](double seconds) { return ToIsoTime(Clock::Get().UtcNow().addMSecs(qint64(seconds * 1000))); };

    TRO_SideshowStartResponseVo start;
    start.startPlayerId = "PL2";
    start.receivePlayerId = "PL1";
    start.timeout = in(10);
    sideshow->OnSideshowStart(start);
    // Of the 10 s until the timeout 9.5 are given for the answer, half a second less, as
    // TurnDisplaySeconds does for a turn.
    EXPECT_NEAR(sideshow->AnswerSeconds(), 9.5, 0.01);
    EXPECT_EQ(record.gameStatus, "sideshow");
    EXPECT_EQ(buttons->CurrentButtons(), QList({TRO_BarButton::Accept, TRO_BarButton::Reject}));
    Wait(1.2);
    Picture("Sideshow");
    // Sends the bar's signal directly instead of pressing a button, which tests that the side show
    // passes the answer on to its own Answered listeners.
    buttons->SideshowAnswered.Dispatch(true);
    EXPECT_EQ(answers, QList({true}));

    // The cards are the hand of PL2, the other side as PL1 sees it. 2S counts as the first card,
    // so the record gets 7D and 9C as the hidden ones.
    auto result = FromJson<TRO_SideshowResultResponseVo>(R"({"winner": "PL1", "startPlayerId": "PL2",
        "receivePlayerId": "PL1", "cards": ["2S", "7D", "9C"], "info": [
        {"id": "PL2", "playerCardsInfo": {"category": "High Card", "cards": ["9C", "7D", "2S"]}},
        {"id": "PL1", "playerCardsInfo": {"category": "Pair", "cards": ["KS", "KD", "4C"]}}]})");
    result.timeout = in(3);
    sideshow->OnSideshowAccepted(result);
    auto* mine = table->findChild<TRO_PlayerView*>("PL1");
    auto* left = table->findChild<TRO_PlayerView*>("PL2");
    EXPECT_EQ(record.gameStatus, "playing");
    EXPECT_EQ(mine->Frame(), int(TRO_SeatFrame::Winner));
    EXPECT_EQ(left->Frame(), int(TRO_SeatFrame::Inactive)) << "the loser's frame turns inactive";
    EXPECT_EQ(record.GetPlayer("PL2")->hiddenCards, QStringList({"7D", "9C"})) << "the other's hand is opened";
    Wait(0.6);
    Picture("SideshowResult");
    // With the 0.6 s above, 3.6 s have passed since the result and its timeout of 3 s is over, so
    // the seats must have their old parent back and the bar must be hidden.
    Wait(3);
    EXPECT_EQ(mine->parentItem(), table) << "the seats go back to the table";
    EXPECT_FALSE(table->findChild<TRO_SideshowBarView*>()->isVisible());
    // Comparing the optional with 0.0 checks two things at once: the sound was played, and it
    // started from its beginning.
    EXPECT_EQ(SeekOf("SideshowInitiated"), 0.0);
}

TEST_F(TreskoLook, ALobbyCellShowsItsBuyInBootPotLimitAndWhoPlays)
{
    auto model = std::make_shared<TRO_GameModel>();
    model->Config = FromJson<TRO_ConfigResponseVo>(R"({"onlineUsersCount": {"isUserCountEnabled": true}})");
    // The model is shared before Show, so that it is in the injector by the time the cells are
    // created.
    stage.GetInjector()->Share<TRO_IGameModel>(model);
    auto* column = Show<QQuickItem>("Column { x: 60; y: 300; TRO_TableCell {} TRO_TableCell {} }");
    const QList<TRO_TableCellView*> cells = column->findChildren<TRO_TableCellView*>();
    ASSERT_EQ(cells.size(), 2);
    const auto types = FromJson<QList<TRO_TableTypeVo>>(R"([
        {"tableTypeId": "pvp-5", "initialBetAmount": "5", "minJoinAmount": "250", "potLimit": "2500", "gameType": "pvp", "userCount": "46"},
        {"tableTypeId": "multiplayer-100", "initialBetAmount": "100", "minJoinAmount": "5000", "potLimit": "50000", "gameType": "multiplayer", "userCount": "0"}])");
    for (int index = 0; index < 2; ++index) {
        cells[index]->IsInjectionsSatisifed = true;
        cells[index]->Initialize(types[index]);
    }
    QStringList texts;
    for (const Label* label : cells[0]->findChildren<Label*>())
        texts.append(label->PlainText());
    // The least buy-in and the pot limit are written with two decimals, the limit also with a
    // separator. "250.00" does not occur inside "2,500.00", so both amounts have to be there.
    EXPECT_THAT(texts.join('|').toStdString(),
                testing::AllOf(HasSubstr("250.00"), HasSubstr("2,500.00"), HasSubstr("46")));
    EXPECT_EQ(cells[0]->OnlinePlayers(), 46);
    EXPECT_THAT(cells[0]->numberOfOnlinePlayersText->PlainText().toStdString(), testing::EndsWith("46 Online"))
        << "the count before its caption";
    EXPECT_EQ(cells[1]->OnlinePlayers(), 0);
    Picture("TableCells");
}

TEST_F(TreskoLook, AHistoryRowShowsItsTableAsWrittenAndItsPressAsksForThatTablesRounds)
{
    auto* row = Show<TRO_GameHistoryCellView>("TRO_GameHistoryCell { width: 1000; height: 128; y: 300 }");
    // Two awkward values on purpose: an id with angle brackets, which must come out as written,
    // and an end amount that cannot be read as a number, which is shown as 0.00.
    row->Initialize(Json::Parse(R"({"tableId": "T<1>", "startAmount": "500", "endAmount": "oops",
        "createdAt": "2026-12-28T18:30:00.000Z", "tableType": {"gameType": "multiplayer"}})"));
    Wait(0.1);
    Picture("TRO_GameHistoryCell");
    EXPECT_THAT(row->tableIdText->PlainText().toStdString(),
                testing::AllOf(HasSubstr("T<1>"), HasSubstr("Multiplayer")));
    EXPECT_THAT(row->startAmountText->PlainText().toStdString(), HasSubstr("500.00"));
    EXPECT_THAT(row->endAmountText->PlainText().toStdString(), HasSubstr("0.00")) << "an amount that is no number";

    int presses = 0;
    Listen(row->ViewClickAction, [&] { ++presses; });
    Click(row);
    EXPECT_EQ(presses, 1);
    // The popup is filled from the entry and not from the labels, so the amounts stay as they
    // came, "oops" included. The heading is the exception: being markup, it must not contain the
    // id with its brackets bare.
    const TRO_RoundHistoryPopupVo popup = RoundHistoryPopupOf(row->Entry());
    EXPECT_EQ(std::tuple(popup.Name, popup.TableID, popup.StartAmount, popup.EndAmount),
              std::tuple(QString("QX_RoundHistoryPopup"), QString("T<1>"), QString("500"), QString("oops")));
    EXPECT_THAT(popup.TableType.toStdString(), testing::Not(HasSubstr("T<1>"))) << "the heading is markup";
}

TEST_F(TreskoLook, ARoundOfTheHistoryShowsEachPlayerWithTheBestHandsCardsBordered)
{
    auto* round = Show<TRO_RoundHistoryCellView>("TRO_RoundHistoryCell { width: 1000 }");
    const auto rounds = FromJson<TRO_RoundHistoryCellVo>(R"({"roundNo": 3, "tableCard": "KH",
        "createdAt": "2026-12-28T18:30:00.000Z", "userInfo": [
        {"username": "me", "outcome": "won", "winLossAmount": "20", "betAmount": "20", "playerAmount": "120",
         "status": "Show", "handCards": ["KS", "KD", "2C"],
         "playerCardsInfo": {"category": "Three of a kind", "cards": ["KS", "KD", "KH"]}},
        {"username": "<b>Ravi</b>", "outcome": "lost", "winLossAmount": "-20", "betAmount": "20",
         "playerAmount": "80", "status": "Packed", "handCards": ["AS", "7D", "9C", "QH"], "playerCardsInfo": null},
        {"username": "Asha", "outcome": "lost", "winLossAmount": "0", "betAmount": "0", "playerAmount": "100",
         "status": "Packed", "handCards": null}]})");
    // The second argument is the own player's username. It decides which row says "You" in place
    // of the name.
    round->Initialize(rounds, "me");
    Wait(0.5);
    Picture("TRO_RoundHistoryCell");
    EXPECT_EQ(round->roundNumberText->PlainText(), "Round: 3");
    const auto& rows = round->playerViews;
    // Three players fill three rows and hide the fourth. An assertion, because the checks below
    // index these rows.
    ASSERT_TRUE(rows[2]->isVisible() && !rows[3]->isVisible());

    // The own row: "You" in the player's language, in a name box that fits it, its three of a kind bordered with the
    // common card.
    EXPECT_EQ(rows[0]->nameText->PlainText(), Texts::Of(stage.GetTemplates().Engine()).Get("RoundHistory_018"));
    EXPECT_EQ(rows[0]->nameTextRect->width(), rows[0]->nameText->PreferredWidth());
    EXPECT_TRUE(rows[0]->winTagObject->isVisible());
    QStringList bordered;
    // KS and KD belong to the best hand and 2C does not. The third card of that hand is KH, the
    // common card, which is why its border is checked separately.
    for (const Ref<TRO_CardView>& card : rows[0]->playerCards) {
        EXPECT_TRUE(card->IsCardVisible());
        if (card->IsWinner())
            bordered.append(card->Card());
    }
    EXPECT_THAT(bordered, testing::ElementsAre("KS", "KD"));
    EXPECT_TRUE(rows[0]->commonCard->IsWinner());

    // A loss in red with nothing won; a name as written; a fourth card with no slot is left out.
    EXPECT_EQ(rows[1]->nameText->PlainText(), "<b>Ravi</b>");
    EXPECT_THAT(rows[1]->winLossAmountText->Text().toStdString(), HasSubstr(TRO_CountColors::Down.toStdString()));
    // The amount won stays at zero for a loser; the 20 he lost appear only in the coloured label
    // above.
    EXPECT_THAT(rows[1]->winAmountText->PlainText().toStdString(), HasSubstr("0.00"));
    EXPECT_FALSE(rows[1]->winTagObject->isVisible());
    EXPECT_FALSE(rows[1]->commonCard->IsWinner());
    // No hand at all: every card stays face down; nothing won or lost is white.
    EXPECT_FALSE(rows[2]->playerCards[0]->IsCardVisible());
    EXPECT_THAT(rows[2]->winLossAmountText->Text().toStdString(), HasSubstr("white"));

    // Three further copies of the last player and one more make seven, more than there are rows.
    // The same view is filled again, so rows[0], visible until now, shows that the old content is
    // hidden too.
    TRO_RoundHistoryCellVo crowded = rounds;
    while (crowded.userInfo.size() < 7)
        crowded.userInfo.append(crowded.userInfo[2]);
    round->Initialize(crowded, "me");
    EXPECT_FALSE(rows[0]->isVisible()) << "more players than rows shows none";
}

} // namespace
} // namespace ostrel::tresko
