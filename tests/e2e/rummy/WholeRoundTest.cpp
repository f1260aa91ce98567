/*
 * Plays rummy through the screens of the application against a sandbox server, and compares what
 * the screen shows with what the sandbox holds. Each test gives the sandbox its table settings
 * first, and a stacked deck where the outcome must be known, and then enters through the lobby.
 * From there the tests wait for a turn status in the model or a status of the sandbox's table, let
 * a little more time pass, and read the cards. The sandbox's table is the measure; the model
 * mostly tells when to look.
 */
#include "e2e/rummy/RummyPlayer.h"
#include "games/rummy/cards/MYO_CardCells.h"
#include "games/rummy/discards/MYO_DiscardedView.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "games/rummy/results/MYO_ResultPopupView.h"
#include "games/rummy/table/MYO_GameplayScreenView.h"
#include "platform/scene/Stage.h"
#include "ui/pictures/Picture.h"

namespace ostrel::test {
namespace {

using namespace rummy;
using namespace MYO_PanelConstants;
using RummyRound = RummyPlayer;

TEST_F(RummyRound, AValidDeclarationWinsTheRoundAndTheNextRoundStartsAtTheSameTable)
{
    SetUpTwoSeats({{"botsAfter", 0.5}, {"deal", 2}, {"declare", 4}, {"result", 8}});
    // Stacked before the player sits down, so that the deal gives the hand on which the
    // declaration below relies.
    StackDeck(WinningDeck());
    sandbox.SetWallet({{"main", 100}});
    OpenLobby();
    PressTable("point-2-0.1");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    Step(1);
    Screenshot(MYO_ScreenNames::GAMEPLAY_SCREEN + "-matching");
    const MYO_IGameModel& model = Get<MYO_IGameModel>();
    WaitUntil([&] { return model.IsMyTurn() && model.TurnStatus() == MYO_TurnStatus::DRAW; }, 60);
    // The wait ends as soon as the model has changed. The extra half second gives the cards on
    // screen time to follow before the hand is read.
    Step(0.5);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
    Screenshot(MYO_ScreenNames::GAMEPLAY_SCREEN);

    Press(Screen().CloseDeckCardCell()->mButton.Get());
    WaitUntil([&] { return model.TurnStatus() == MYO_TurnStatus::DISCARD; });
    Step(0.5);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
    QStringList declared;
    // The hand comes in groups, while a row of the result is one flat list. The groups are joined
    // in their order, because comparing string lists takes account of order too.
    for (const QStringList& group : HandOfSandbox())
        declared.append(group);
    // After the draw the hand holds one card more than the declaration shows. The card selected
    // below is that extra one, so it leaves the expected row; removeOne takes out a single entry
    // and would leave an equal card in place.
    declared.removeOne("1,D,5");
    Select("1,D,5");
    Press(Screen().GamePlayInputView()->decalreButtonRef.Get());
    WaitUntil([this] { return HasResult(); }, 30);
    Step(1);
    // The popup can be up before the round has ended, so winner and rows are read only once the
    // sandbox reports the end as well.
    WaitUntil([this] { return Table()["status"].AsText() == "roundEnded"; }, 30);
    Step(1);
    Screenshot(MYO_PopupNames::RESULT_POPUP);
    EXPECT_EQ(Table()["winner"].AsText(), "PL1");
    // One popup, refreshed by the declaration's answer and the round's end, each row with its player's cards.
    EXPECT_EQ(Panels().count(MYO_PopupNames::RESULT_POPUP), 1);
    QList<QStringList> rows;
    // findChildren goes through the whole object tree and also returns hidden cells. Without the
    // check for visibility the count below would not stand for the players shown.
    for (const MYO_ResultCellView* row : Stage::Get().Canvas()->findChildren<MYO_ResultCellView*>())
        if (row->isVisible())
            rows.append(row->ShownCards());
    // This must stop the test on a mismatch, as the lines below index both rows.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows.contains(declared)) << declared.join(' ').toStdString();
    // 26 is two hands of 13, so the winner's fourteenth card is in neither row.
    EXPECT_EQ(rows[0].size() + rows[1].size(), 26);

    // The next round at the same table.
    const QString tableId = Table()["tableId"].AsText();
    // The table's id was read before this wait, so comparing it afterwards spans the change of
    // round. Waiting for the player's turn as well means that the new hand is there to compare.
    WaitUntil([this] { return Table()["round"].AsInt() == 2 && Model().IsMyTurn(); }, 60);
    EXPECT_EQ(Table()["tableId"].AsText(), tableId);
    EXPECT_FALSE(HasResult());
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
}

TEST_F(RummyRound, LeavingFromTheResultReturnsToTheLobbyAtOnce)
{
    // The result setting of 20 is far longer than the half second stepped below and the limit of 2
    // for the lobby, so the popup is still up when the button is pressed.
    SetUpTwoSeats({{"botsAfter", 0.5}, {"deal", 1}, {"declare", 2}, {"result", 20}});
    StackDeck(WinningDeck(1));
    OpenLobby();
    PressTable("point-2-0.1");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    PlayTurnsAndDeclare(1);
    WaitUntil([this] { return Table()["status"].AsText() == "roundEnded"; }, 30);
    Step(0.5);
    ASSERT_TRUE(HasResult());

    Press("MYO_Gameplay_505");
    WaitForPanel(MYO_ScreenNames::LOBBY_SCREEN, 2);
    // The lobby's presence alone would not show that the game's screen and its popup have closed.
    EXPECT_FALSE(Panels().contains(MYO_ScreenNames::GAMEPLAY_SCREEN));
    EXPECT_FALSE(HasResult());
}

/// What the screen shows of the table against what the sandbox holds: hand by group, the open pile's top, the wild
/// card and the turn.
void ExpectTheTableAgrees(RummyPlayer& player, const Json& table, const QList<QStringList>& shownHand,
                          const QList<QStringList>& heldHand)
{
    const MYO_IGameModel& model = player.Model();
    // Compared group by group and card by card, so a card in the right hand but the wrong group or
    // place fails too.
    EXPECT_EQ(shownHand, heldHand);
    const QList<Json> open = table["open"].Items();
    const MYO_CardView* top = player.Screen().OpenDeckCardCell()->CardView();
    // The last entry of the sandbox's list is the top of the pile. A missing view, a view without
    // a card and an empty pile all read as empty text, so an empty pile agrees with an empty cell.
    EXPECT_EQ(top && top->Vo ? top->Vo->ToString() : QString(), open.isEmpty() ? QString() : open.last().AsText());
    EXPECT_EQ(model.WildCard ? model.WildCard->ToString() : QString(), table["wildCard"].AsText());
    EXPECT_EQ(model.CurrentTurnId, table["turn"].AsText());
}

TEST_F(RummyRound, EveryTurnOfASeededRoundKeepsHandPilesWildCardAndTurnAsTheSandboxHasThem)
{
    // The player has seat PL2 while PL1 goes first, so the first wait below runs through another
    // player's turn.
    SetUpTables({{"seat", "PL2"},
                 {"first", "PL1"},
                 {"players", 3},
                 {"pace", 0.8},
                 {"botsAfter", 0.3},
                 {"roundStart", 2},
                 {"deal", 0.5},
                 {"turn", 40},
                 {"result", 8}});
    OpenLobby();
    PressTable("point-6-0.05");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    const auto turn = [this](MYO_TurnStatus status) { return Model().IsMyTurn() && Model().TurnStatus() == status; };
    // Each pass is one turn of the player's own. Passes 0 and 2 draw from the open pile and
    // discard by button; passes 1 and 3 draw from the closed deck and discard by dragging.
    for (int round = 0; round < 4; ++round) {
        WaitUntil([&] { return turn(MYO_TurnStatus::DRAW); }, 60);
        Step(0.5);
        ExpectTheTableAgrees(*this, Table(), HandOnScreen(), HandOfSandbox());
        // From the open pile and from the closed deck in turn.
        if (round % 2 == 0)
            Press(Screen().OpenDeckCardCell()->mButton.Get());
        else
            Press(Screen().CloseDeckCardCell()->mButton.Get());
        WaitUntil([&] { return turn(MYO_TurnStatus::DISCARD); });
        Step(0.5);
        ExpectTheTableAgrees(*this, Table(), HandOnScreen(), HandOfSandbox());
        // By button, and by dragging the hand's last card onto the open pile, in turn.
        if (round % 2 == 0) {
            ASSERT_TRUE(Act());
        } else {
            const QString last = HandOnScreen().last().last();
            DragCard(last, Screen().OpenDeckCardCell());
            // The card is compared because an earlier pass has already logged a discard; the mere
            // presence of a request would end the wait too early.
            WaitUntil([&] { return sandbox.Last("Rummy discardReq").body["card"].AsText() == last; });
        }
        WaitUntil([this] { return !Model().IsMyTurn(); });
        // Another's turn takes nothing from the hand: a card dragged onto the pile stays (in the group that it
        // crossed on the way), and no discard is sent.
        EXPECT_EQ(Model().TurnStatus(), MYO_TurnStatus::NONE);
        const int discards = sandbox.Count("Rummy discardReq");
        // Flattened and sorted, so that a card which changes its group during the drag does not
        // count as a change of the hand.
        const auto cards = [this] {
            QStringList all;
            for (const QStringList& group : HandOnScreen())
                all += group;
            all.sort();
            return all;
        };
        const QStringList before = cards();
        DragCard(HandOnScreen().first().first(), Screen().OpenDeckCardCell());
        EXPECT_EQ(sandbox.Count("Rummy discardReq"), discards);
        EXPECT_EQ(cards(), before);
        Step(0.5);
        // By groups again: where the drag has moved a card to another group, the sandbox must have
        // it there too.
        EXPECT_EQ(HandOnScreen(), HandOfSandbox());
    }

    // The discard viewer lists the pile newest first, while the table waits for the player.
    WaitUntil([&] { return turn(MYO_TurnStatus::DRAW); }, 60);
    Press("openButton");
    Step(0.6);
    QStringList pile;
    const Json table = Table();
    // The sandbox lists the oldest discard first, so prepending turns the order round: A, B, C
    // becomes C, B, A.
    for (const Json& card : table["open"].Items())
        pile.prepend(card.AsText());
    QStringList shown;
    // The container may hold other items than cards, and card views without a card; both are
    // passed over. The order of the children is the order compared.
    for (QQuickItem* child : Find<MYO_DiscardedView>("MYO_DiscardedView").container->childItems())
        if (auto* card = qobject_cast<MYO_CardView*>(child); card && card->Vo)
            shown.append(card->Vo->ToString());
    EXPECT_EQ(shown, pile);
    Screenshot(MYO_ScreenNames::GAMEPLAY_SCREEN + "-discards");
    Press("MYO_DiscardedView/closeButton");
    Step(0.6);

    Press(MYO_ScreenNames::GAMEPLAY_SCREEN + "/settingsButton");
    Step(0.6);
    EXPECT_TRUE(IsShown("soundToggle"));
    // Each switch shows Rummy's picture of its state beside it.
    const auto icon = [this](const char* toggle) {
        // Looks among the toggle's siblings and takes the first visible picture. With none visible
        // the name is empty, and the comparison fails.
        for (QQuickItem* item : Find<QQuickItem>(toggle).parentItem()->childItems())
            if (const auto* picture = qobject_cast<Picture*>(item); picture && picture->isVisible())
                return picture->Source().fileName();
        return QString();
    };
    EXPECT_EQ(icon("soundToggle"), "sound-on.svg");
    EXPECT_EQ(icon("vibrationToggle"), "vibration-on.svg");
    Screenshot(MYO_ScreenNames::GAMEPLAY_SCREEN + "-settings");
    Press("soundToggle");
    EXPECT_EQ(icon("soundToggle"), "sound-off.svg");
}

} // namespace
} // namespace ostrel::test
