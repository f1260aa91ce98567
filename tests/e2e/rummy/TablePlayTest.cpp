/*
 * Plays Rummy at sandbox tables and checks three sides against one another: what the screen shows,
 * what the game model holds, and what the sandbox has stored or received. The tests share one
 * path: table settings, and a stacked deck where one is used, go in before the lobby opens, then a
 * table is pressed and the gameplay screen awaited. From there a test acts through the screen's
 * own buttons and drags, or pushes server events and intercepted answers through `sandbox`. Waits
 * on model status or request counts come before the checks, mostly followed by a short `Step` so
 * that the screen catches up with the model.
 */
#include "e2e/rummy/RummyPlayer.h"
#include "games/rummy/cards/MYO_CardCells.h"
#include "games/rummy/cards/MYO_GroupCell.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "games/rummy/seats/MYO_TableModel.h"
#include "games/rummy/table/MYO_GameplayScreenView.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Transform.h"
#include "ui/pictures/GreyPicture.h"

namespace ostrel::test {
namespace {

using namespace rummy;
using namespace MYO_PanelConstants;
using RummyTable = RummyPlayer;

TEST_F(RummyTable, SeatsSixFromTheOwnNumberAndADropCostsTheRound)
{
    // The own seat is PL3 and not PL1, so that an order which merely counts up from PL1 would not
    // pass the seat check below.
    SetUpTables({{"seat", "PL3"},
                 {"first", "PL3"},
                 {"players", 6},
                 {"pace", 0.2},
                 {"botsAfter", 0.3},
                 {"roundStart", 2},
                 {"deal", 1},
                 {"turn", 40},
                 {"result", 8}});
    sandbox.SetWallet({{"main", 100}});
    OpenLobby();
    PressTable("point-6-0.05");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    const MYO_IGameModel& model = Get<MYO_IGameModel>();
    // Both conditions are needed: the turn must be the own one and in its draw part, before a card
    // is taken.
    WaitUntil([&] { return model.IsMyTurn() && model.TurnStatus() == MYO_TurnStatus::DRAW; }, 60);
    Step(0.5);
    // The own seat first, the others clockwise by their numbers.
    const QList<Ref<MYO_PlayerSeatView>>& seats = Screen().PlayerSeats();
    QStringList seated;
    for (const Ref<MYO_PlayerSeatView>& seat : seats)
        seated.append(seat->PlayerId);
    // The numbers wrap: after PL6 comes PL1, so the seat just before the own one, PL2, ends up
    // last.
    EXPECT_EQ(seated, QStringList({"PL3", "PL4", "PL5", "PL6", "PL1", "PL2"}));
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
    Screenshot(MYO_ScreenNames::GAMEPLAY_SCREEN + "-six");

    // The drop is asked for before any card is drawn, and the 20 points named in the popup are the
    // same 20 the sandbox must book below.
    Press(Screen().GamePlayInputView()->dropButtonRef.Get());
    WaitForPanel(MYO_PopupNames::CONFIRMATION_POPUP);
    EXPECT_TRUE(Shows(Translated("MYO_DropPopup_1") + " 20 " + Translated("MYO_DropPopup_2")));
    Screenshot(MYO_PopupNames::CONFIRMATION_POPUP + "-drop");
    Press("Common_014");
    // The request is sent after the confirmation, so its count is awaited here and not right after
    // the drop button.
    WaitUntil([this] { return sandbox.Count("Rummy dropReq") == 1; });
    // Only bots are left, so the round is settled at once.
    WaitUntil([this] { return HasResult(); }, 30);
    Step(1);
    // Read from the sandbox's table and not from the popup, so this checks the booked score, while
    // the screenshot keeps the shown one.
    EXPECT_EQ(Table()["scores"]["PL3"].AsInt(), 20);
    Screenshot(MYO_PopupNames::RESULT_POPUP + "-dropped");
}

TEST_F(RummyTable, ACardDraggedOverTheNextOfItsGroupSwapsPlacesOnScreenAndSendsNothing)
{
    SetUpTwoSeats();
    OpenLobby();
    PressTable("point-2-0.1");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    WaitUntil([this] { return Model().IsMyTurn() && Model().TurnStatus() == MYO_TurnStatus::DRAW; }, 60);
    Step(0.5);
    MYO_PlayerSeatView* seat = Get<MYO_ITableModel>().GetMyPlayerSeat();
    // Stops the test here if there is no seat or no group, since `first()` below needs a non-empty
    // list.
    ASSERT_TRUE(seat && !seat->GroupCells.isEmpty());
    const MYO_GroupCell* group = seat->GroupCells.first();
    // Reads the cards in the order of the layout's child items. Children that are no card cells,
    // or cells without a card, are passed over, so the list holds visible places and not the
    // model's order.
    const auto shown = [group] {
        QStringList cards;
        for (const QQuickItem* child : group->layoutGroup->childItems())
            if (const auto* cell = qobject_cast<const MYO_PlayerCardCell*>(child); cell && cell->CardView())
                cards.append(cell->CardView()->Vo->ToString());
        return cards;
    };
    const QStringList before = shown();
    // Indexes 0 and 1 are used below; with a third card the neighbour is not also the last of its
    // group.
    ASSERT_GE(before.size(), 3);
    // Both values are taken before the drag, so requests sent while the hand was dealt do not
    // count against it.
    const int groupings = sandbox.Count("Rummy groupReq");
    const QList<QStringList> sent = HandOfSandbox();

    // Dragged by the step between two cells, the card lies over its neighbour and the two trade places.
    const QPointF step = Transform::WorldPosition(HandCell(before[1])) - Transform::WorldPosition(HandCell(before[0]));
    // The offset is the distance between the first two cells in world coordinates, so the drag
    // follows the real layout and not a fixed number of pixels.
    Drag(HandCell(before[0])->CardView(), step);
    Step(1);
    // For example, A B C must become B A C: the two trade places and the rest stay put.
    QStringList swapped = before;
    swapped.swapItemsAt(0, 1);
    EXPECT_EQ(shown(), swapped);
    // A move inside a group is the screen's alone: the groups as sent stand.
    EXPECT_EQ(sandbox.Count("Rummy groupReq"), groupings);
    EXPECT_EQ(HandOfSandbox(), sent);
    // `HandOnScreen()` is expected to keep the sent order although `shown()` sees the swap, so it
    // cannot stand in for `shown()` in this test.
    EXPECT_EQ(HandOnScreen(), sent);
    // In the draw part `Act()` draws from the closed deck. The new card changes the hand on both
    // sides, and they must agree again in spite of the earlier swap.
    ASSERT_TRUE(Act());
    WaitUntil([this] { return Model().TurnStatus() == MYO_TurnStatus::DISCARD; });
    Step(0.5);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
}

TEST_F(RummyTable, AWrongDeclarationDropsTheDeclarerWithEightyPoints)
{
    SetUpTwoSeats({{"result", 8}});
    // This shoe gives PL1 a hand that can be declared validly, so the declaration fails through
    // the choice of card alone.
    StackDeck(WinningDeck());
    OpenLobby();
    PressTable("point-2-0.1");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    const MYO_IGameModel& model = Get<MYO_IGameModel>();
    WaitUntil([&] { return model.IsMyTurn() && model.TurnStatus() == MYO_TurnStatus::DRAW; }, 60);
    Step(0.5);
    // Out of the discard part the Declare button does nothing, and a draw out of turn sends nothing.
    EXPECT_FALSE(Screen().GamePlayInputView()->decalreButtonRef->IsInteractable());
    Press(Screen().CloseDeckCardCell()->mButton.Get());
    WaitUntil([&] { return model.TurnStatus() == MYO_TurnStatus::DISCARD; });
    Step(0.5);
    // The shoe wins with 1,D,5 on the finish slot. Putting 1,C,10 there instead keeps 1,D,5 in the
    // hand and makes the declaration a wrong one.
    Select("1,C,10");
    Press(Screen().GamePlayInputView()->decalreButtonRef.Get());
    WaitUntil([this] { return HasResult(); }, 30);
    Step(1);
    // Exactly one request: the result came from this declaration and not from a repeated one.
    EXPECT_EQ(sandbox.Count("Rummy declareReq"), 1);
    EXPECT_EQ(Table()["scores"]["PL1"].AsInt(), 80);
    // With two seats, the declarer's fall leaves PL2 as the winner without a declaration of its
    // own.
    EXPECT_EQ(Table()["winner"].AsText(), "PL2");
    EXPECT_TRUE(Shows(Translated("MYO_Gameplay_027")));
    Screenshot(MYO_PopupNames::RESULT_POPUP + "-wrong");
}

TEST_F(RummyTable, AfterAnothersDeclarationThePlayerFinishesFromTheTableDialog)
{
    SetUpTwoSeats({{"declare", 30}, {"result", 8}});
    StackDeck(BotWinsDeck());
    // The moves fit the hand that `BotWinsDeck()` deals to PL2, so the deck and the moves have to
    // be changed together.
    sandbox.Control("rummyBots", {{"moves", BotDeclares()}});
    OpenLobby();
    PressTable("point-2-0.1");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    const MYO_IGameModel& model = Get<MYO_IGameModel>();
    WaitUntil([&] { return model.IsMyTurn() && model.TurnStatus() == MYO_TurnStatus::DRAW; }, 60);
    Step(0.5);
    // The first `Act()` draws and the second, once the discard part is reached, throws the hand's
    // first card. That passes the turn to PL2, which draws and declares.
    ASSERT_TRUE(Act());
    WaitUntil([&] { return model.TurnStatus() == MYO_TurnStatus::DISCARD; });
    Step(0.5);
    ASSERT_TRUE(Act());
    // The dialog's text and the model's status are awaited together, so that the finish button is
    // not pressed before the model has taken in the declaration.
    WaitUntil([&] { return Shows(Translated("MYO_Gameplay_005")) && model.GameStatus == "declareCards"; }, 30);
    Step(1);
    Screenshot(MYO_ScreenNames::GAMEPLAY_SCREEN + "-declared");
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
    Press("MYO_Gameplay_005");
    // The answer to another's declaration is a finish request, counted apart from the declare
    // request.
    WaitUntil([this] { return sandbox.Count("Rummy finishReq") == 1; });
    WaitUntil([this] { return HasResult(); }, 30);
    // The popup and the sandbox's status are waited for separately, and the winner is read when
    // the table has reached its end state.
    WaitUntil([this] { return Table()["status"].AsText() == "roundEnded"; }, 30);
    Step(1);
    EXPECT_EQ(Table()["winner"].AsText(), "PL2");
    Screenshot(MYO_PopupNames::RESULT_POPUP + "-lost");
}

TEST_F(RummyTable, TheRulesOpenFromTheTableAndSwitchPages)
{
    SetUpTables({{"matching", 30}});
    OpenLobby();
    PressTable("point-2-0.25");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    // The part before the slash names the panel and the part after it the item within, as with the
    // close button below.
    Press(MYO_ScreenNames::GAMEPLAY_SCREEN + "/ruleButton");
    WaitForPanel(MYO_PopupNames::RULE_POPUP);
    Step(0.6);
    EXPECT_TRUE(Shows(Translated("MYO_Rules_506")));
    Screenshot(MYO_PopupNames::RULE_POPUP);
    Press("MYO_Rules_503");
    Step(0.3);
    // The text of the new page must be there and that of the old one gone, which shows that the
    // pages replace each other and do not pile up.
    EXPECT_TRUE(Shows(Translated("MYO_Rules_507")));
    EXPECT_FALSE(Shows(Translated("MYO_Rules_506")));
    Press(MYO_PopupNames::RULE_POPUP + "/closeButton");
    WaitUntilGone(MYO_PopupNames::RULE_POPUP);
}

TEST_F(RummyTable, AQuickMessageAndAnEmojiShowOnTheSeatsOnceDelivered)
{
    SetUpTwoSeats({{"first", "PL2"}, {"pace", 2}, {"roundStart", 1}, {"deal", 0.5}});
    OpenLobby();
    PressTable("point-2-0.1");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    // A message is shown on its sender's seat, so both seats have to be filled before one is sent.
    WaitUntil([this] { return Get<MYO_ITableModel>().Seats.size() == 2; }, 60);
    Press("messagePopupButton");
    Step(0.5);
    Screenshot(MYO_ScreenNames::GAMEPLAY_SCREEN + "-chat");
    // Shown in the player's language, it travels as its place in the configuration's list.
    const QString shown = Text("messageButton[1]");
    // The text was read before this press, so that it can be looked for on the seat once the
    // message has come back.
    Press("messageButton[1]");
    WaitUntil([this] { return sandbox.Count("Rummy sendMessage") == 1; });
    // Button index 1 travels as the text "1", not as the words on the button.
    EXPECT_EQ(sandbox.Last("Rummy sendMessage").body["message"].AsText(), "1");
    Step(0.5);
    EXPECT_TRUE(Shows(shown));

    // Another table's message shows nowhere, and is logged as such.
    const MYO_TableVo& table = *Get<MYO_IGameModel>().CurrentTable;
    // Picks the seat that is not the own one: if the player is PL1, the sender is PL2, and the
    // other way round.
    const QString sender = table.IsMe("PL1") ? "PL2" : "PL1";
    sandbox.Push("Rummy", "deliverMessage", {{"tableId", "OTHER"}, {"sender", sender}, {"message", "2"}});
    Step(0.5);
    // Looks at the very seat the message names, since its bubble would show if the table id were
    // not compared.
    EXPECT_FALSE(Get<MYO_ITableModel>().Seats[sender]->messageBubble->IsShowing());
    // The filter holds the log line word for word with both table ids, so a change to that line's
    // wording has to be made here too.
    EXPECT_EQ(Log()
                  .filter("<MYO_GameplayScreenMediator/OnMessageReceive> Table is mismatch :: Details current table id "
                          + table.tableId + " Event table id OTHER")
                  .size(),
              1);

    sandbox.Push("Rummy", "deliverEmoji", {{"sender", "PL2"}, {"emojiIndex", 3}});
    // Emoji are numbered from one: none is shown for a lower number, and nothing breaks.
    sandbox.Push("Rummy", "deliverEmoji", {{"sender", "PL2"}, {"emojiIndex", 0}});
    // Both emoji events are handled in this step: index 3 has a picture to show, index 0 has none.
    Step(0.8);
    Screenshot(MYO_ScreenNames::GAMEPLAY_SCREEN + "-bubbles");
}

TEST_F(RummyTable, AReshuffledClosedDeckLeavesOneCardOnThePileAndGivesTheTurnBack)
{
    SetUpTwoSeats({{"roundStart", 1}, {"deal", 0.5}});
    OpenLobby();
    PressTable("point-2-0.1");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    WaitUntil([this] { return Model().IsMyTurn() && Model().TurnStatus() == MYO_TurnStatus::DRAW; }, 60);
    // A snapshot from before the event; its table id and the last card of its open pile, which is
    // the top one, make up the event.
    const Json table = Table();
    const QString top = table["open"].Items().last().AsText();
    // The event is pushed directly, so the closed deck need not be played empty to get a
    // reshuffle.
    sandbox.Push("Rummy", "reshuffleCloseDeck", {{"tableId", table["tableId"]}, {"openDeckCard", top}});
    // Short enough to look in while the cards are in flight. The turn is back by 1.7 seconds after
    // the event, and the dialog is gone by 3.7.
    Step(0.2);
    // While the cards fly the decks take nothing.
    EXPECT_EQ(Model().TurnStatus(), MYO_TurnStatus::NONE);
    EXPECT_TRUE(Shows(Translated("MYO_Dialog_505")));
    Screenshot(MYO_ScreenNames::GAMEPLAY_SCREEN + "-reshuffle");
    Step(1.5);
    EXPECT_EQ(Model().TurnStatus(), MYO_TurnStatus::DRAW);
    const MYO_CardView* shown = Screen().OpenDeckCardCell()->CardView();
    // A missing card becomes an empty text, which fails the comparison with the top card and does
    // not end in a null access.
    EXPECT_EQ(shown && shown->Vo ? shown->Vo->ToString() : QString(), top);
    // The model's pile must shrink to the one card too, not just the picture of it.
    EXPECT_EQ(Model().GetOpenDeckCards().size(), 1);
    Step(2);
    EXPECT_FALSE(Shows(Translated("MYO_Dialog_505")));
}

TEST_F(RummyTable, TheGroupButtonMakesSixGroupsAtMostAndTheSeventhOnlySaysWhy)
{
    SetUpTwoSeats();
    StackDeck(WinningDeck());
    OpenLobby();
    PressTable("point-2-0.1");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    WaitUntil([this] { return Model().IsMyTurn() && Model().TurnStatus() == MYO_TurnStatus::DRAW; }, 60);
    Step(0.5);
    // Dealt in four groups, by suit.
    ASSERT_EQ(HandOnScreen().size(), 4);
    // Each pass takes one card out of its suit's group into a new last group, so four groups
    // become five and then six.
    for (const QString card : {"1,D,5", "1,S,7"}) {
        // Counted before the press, so the wait below ends with the new request and not with one
        // from an earlier pass.
        const int sent = sandbox.Count("Rummy groupReq");
        Select(card);
        Press(Screen().GamePlayInputView()->groupButtonRef.Get());
        WaitUntil([&] { return sandbox.Count("Rummy groupReq") > sent; });
        Step(0.5);
        EXPECT_EQ(HandOnScreen().last(), QStringList{card});
    }
    // Six is the limit, and the sandbox must hold all six before the seventh is tried.
    ASSERT_EQ(HandOfSandbox().size(), 6);

    const int sent = sandbox.Count("Rummy groupReq");
    Select("1,H,2");
    Press(Screen().GamePlayInputView()->groupButtonRef.Get());
    WaitForPanel(MYO_PopupNames::CONFIRMATION_POPUP);
    EXPECT_TRUE(Shows(Translated("MYO_Gameplay_019")));
    Screenshot(MYO_PopupNames::CONFIRMATION_POPUP + "-groups");
    // The refused attempt also clears the selection, so no card stays picked behind the popup.
    EXPECT_TRUE(Model().SelectedCards.isEmpty());
    Press(MYO_PopupNames::CONFIRMATION_POPUP + "/yesButton");
    WaitUntilGone(MYO_PopupNames::CONFIRMATION_POPUP);
    Step(0.5);
    // Checked after the popup is closed, so that confirming it is shown to send nothing either.
    EXPECT_EQ(sandbox.Count("Rummy groupReq"), sent);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
}

TEST_F(RummyTable, ARefusedDrawOrThrowIsTakenBackAndTheTurnGoesOn)
{
    SetUpTwoSeats();
    OpenLobby();
    PressTable("point-2-0.1");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    const MYO_IGameModel& model = Get<MYO_IGameModel>();
    // Wants the own turn and the given part of it. After a refusal the turn must be back in the
    // part it was in before the move.
    const auto turn = [&](MYO_TurnStatus status) { return model.IsMyTurn() && model.TurnStatus() == status; };
    WaitUntil([&] { return turn(MYO_TurnStatus::DRAW); }, 60);
    Step(0.5);

    // Moves of a player the table does not hold change nothing.
    const QString tableId = model.CurrentTable->tableId;
    // If the unknown player's throw were applied, 1,H,5 would lie on the open pile and make it one
    // larger.
    const qsizetype open = model.GetOpenDeckCards().size();
    sandbox.Push("Rummy", "playerTurnRes",
                 {{"tableId", tableId}, {"playerId", "PL9"}, {"gameStatus", "drawCard"}, {"timeout", ""}});
    sandbox.Push("Rummy", "discardRes", {{"tableId", tableId}, {"playerId", "PL9"}, {"card", "1,H,5"}});
    Step(0.5);
    EXPECT_TRUE(turn(MYO_TurnStatus::DRAW));
    EXPECT_EQ(model.GetOpenDeckCards().size(), open);

    // A busy server's last answer refuses the draw as a refusal does.
    sandbox.Intercept("Rummy drawReq",
                      {.status = 400, .message = "Still processing your previous request", .times = 3});
    // One press leads to three requests, as the busy answer is tried again. With `times` at 3 each
    // of them is refused, so the last answer has to undo the draw.
    Press(Screen().CloseDeckCardCell()->mButton.Get());
    WaitUntil([this] { return sandbox.Count("Rummy drawReq") == 3; });
    WaitUntil([&] { return turn(MYO_TurnStatus::DRAW); });
    Step(0.5);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());

    // With `times` at 1 a single request is refused, so the later press on the same deck can go
    // through.
    sandbox.Intercept("Rummy drawReq", {.status = 400, .message = "Not your turn", .times = 1});
    Press(Screen().CloseDeckCardCell()->mButton.Get());
    WaitUntil([&] { return turn(MYO_TurnStatus::DRAW); });
    Step(0.5);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
    // The seat's turn display must still be running, since a refused move does not use up the
    // turn.
    EXPECT_TRUE(Get<MYO_ITableModel>().GetMyPlayerSeat()->IsTurnRunning());
    // Drawn again, the card shown is the sandbox's, with a record of its own.
    Press(Screen().CloseDeckCardCell()->mButton.Get());
    WaitUntil([&] { return turn(MYO_TurnStatus::DISCARD); });
    Step(0.5);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());

    sandbox.Intercept("Rummy discardReq", {.status = 400, .message = "Not your turn", .times = 1});
    // Remembered before the refused throw: selecting the same card again further down works only
    // if it has returned to the hand.
    const QString thrown = HandOnScreen().first().first();
    Select(thrown);
    Press(Screen().GamePlayInputView()->discardButtonRef.Get());
    WaitUntil([&] { return turn(MYO_TurnStatus::DISCARD); });
    Step(0.5);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
    EXPECT_TRUE(Get<MYO_ITableModel>().GetMyPlayerSeat()->IsTurnRunning());
    Select(thrown);
    Press(Screen().GamePlayInputView()->discardButtonRef.Get());
    // The sandbox passing the turn to another seat shows that this second throw was accepted.
    WaitUntil([&] { return Table()["turn"].AsText() != Table()["mySeat"].AsText(); });
    Step(0.5);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
    EXPECT_EQ(Table()["open"].Items().last().AsText(), thrown);

    // The open pile's card goes back on the pile.
    WaitUntil([&] { return turn(MYO_TurnStatus::DRAW); }, 30);
    Step(0.5);
    // The top card is noted before it is taken, as it must lie on the pile again after the
    // refusal.
    const QString top = Table()["open"].Items().last().AsText();
    sandbox.Intercept("Rummy drawReq", {.status = 400, .message = "Not your turn", .times = 1});
    Press(Screen().OpenDeckCardCell()->mButton.Get());
    WaitUntil([&] { return turn(MYO_TurnStatus::DRAW); });
    Step(0.5);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
    // The card view is dereferenced next, so a missing one has to stop the test here.
    ASSERT_NE(Screen().OpenDeckCardCell()->CardView(), nullptr);
    EXPECT_EQ(Screen().OpenDeckCardCell()->CardView()->Vo->ToString(), top);

    // A declaration's card leaves the finish slot, and regrouping is reported again.
    Press(Screen().CloseDeckCardCell()->mButton.Get());
    WaitUntil([&] { return turn(MYO_TurnStatus::DISCARD); });
    Step(0.5);
    sandbox.Intercept("Rummy declareReq", {.status = 400, .message = "Not your turn", .times = 1});
    // Counted before the declaration, so that any increase comes from the declaration and its
    // refusal.
    const int groupsSent = sandbox.Count("Rummy groupReq");
    Select(HandOnScreen().first().first());
    Press(Screen().GamePlayInputView()->decalreButtonRef.Get());
    WaitUntil([&] { return turn(MYO_TurnStatus::DISCARD); });
    Step(0.5);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
    const MYO_CardView* finished = Screen().FinishDeckCardCell()->CardView();
    // The slot counts as empty when it holds no card view or when the one it holds is hidden.
    EXPECT_TRUE(!finished || !finished->isVisible());
    EXPECT_GT(sandbox.Count("Rummy groupReq"), groupsSent);

    // A refused drop leaves the player in the round with his hand, and his turn goes on.
    sandbox.Intercept("Rummy dropReq", {.status = 400, .message = "Not your turn", .times = 1});
    Press(Screen().GamePlayInputView()->dropButtonRef.Get());
    WaitForPanel(MYO_PopupNames::CONFIRMATION_POPUP);
    Press("Common_014");
    WaitUntil([&] { return turn(MYO_TurnStatus::DISCARD); });
    Step(0.5);
    // Checks the player's status in the model as well, since a drop that was not taken back could
    // leave the hand looking unchanged.
    EXPECT_EQ(model.CurrentTable->myPlayer->status, MYO_GameplayConstants::MYO_PlayerState::ACTIVE);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());
    EXPECT_TRUE(Get<MYO_ITableModel>().GetMyPlayerSeat()->IsTurnRunning());
}

TEST_F(RummyTable, RearrangedSeatsShowTheirPlayersPicturesAndASecondGlideLeavesNoCopies)
{
    SetUpTables({{"seat", "PL1"}, {"players", 3}, {"botsAfter", 0.3}, {"roundStart", 30}});
    OpenLobby();
    PressTable("point-6-0.05");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    const MYO_IGameModel& model = Get<MYO_IGameModel>();
    WaitUntil(
        [&] {
            // The table is tested for null first, and both the model's players and the seats must
            // have reached three before they are rearranged.
            return model.CurrentTable && model.CurrentTable->players.size() == 3
                && Get<MYO_ITableModel>().Seats.size() == 3;
        },
        60);
    Step(0.5);
    // The two others change their numbers.
    const auto swapped = [&](const QString& timeout) {
        // Works on a copy, so the model changes through the pushed event alone. The own player
        // keeps its number, while PL2 becomes PL3 and PL3 becomes PL2.
        MYO_TableVo table = *model.CurrentTable;
        for (MYO_PlayerVo& player : table.players)
            if (!table.IsMe(player.playerId))
                player.playerId = player.playerId == "PL2" ? "PL3" : "PL2";
        table.timeout = timeout;
        return Json::Parse(table.ToJson());
    };
    // Lists the taken seats with a mark for whether their picture is visible. It is sorted because
    // rearranging changes the order of the seats.
    const auto pictures = [this] {
        QStringList shown;
        for (const Ref<MYO_PlayerSeatView>& seat : Screen().PlayerSeats())
            if (seat && seat->IsTaken())
                shown.append(seat->PlayerId + (seat->avatar->isVisible() ? ":picture" : ":none"));
        shown.sort();
        return shown;
    };
    const QStringList all{"PL1:picture", "PL2:picture", "PL3:picture"};
    ASSERT_EQ(pictures(), all);
    sandbox.Push("Rummy", "rearrangeSeats", swapped({}));
    Step(1.5);
    EXPECT_EQ(pictures(), all);

    // A time three seconds ahead by the application's clock, made afresh at each call.
    const auto soon = [] { return Clock::Get().UtcNow().addSecs(3).toString(Qt::ISODateWithMs); };
    sandbox.Push("Rummy", "rearrangeSeats", swapped(soon()));
    Step(1);
    // Sent one second after the event before it, whose three seconds are not yet over. The four
    // seconds that follow outlast the new time as well.
    sandbox.Push("Rummy", "rearrangeSeats", swapped(soon()));
    Step(4);
    EXPECT_EQ(pictures(), all);
    QQuickItem* table = Screen().PlayerSeats().first()->parentItem();
    // Looks at the direct children of the seats' common parent, where a picture copy left over
    // from a glide would be found.
    EXPECT_TRUE(table->findChildren<GreyPicture*>(Qt::FindDirectChildrenOnly).isEmpty());
}

TEST_F(RummyTable, OthersLeavingMidRoundFreeTheirSeatsAndTheLastOneEndsTheTable)
{
    // PL2 plays first, so that it can leave during its own turn, and with three seats the round
    // can go on without it.
    SetUpTables({{"seat", "PL1"},
                 {"first", "PL2"},
                 {"players", 3},
                 {"pace", 2},
                 {"botsAfter", 0.3},
                 {"roundStart", 2},
                 {"deal", 1},
                 {"turn", 40}});
    OpenLobby();
    PressTable("point-6-0.05");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    const MYO_IGameModel& model = Get<MYO_IGameModel>();
    WaitUntil([&] { return model.CurrentTurnId == "PL2" && model.GameStatus == "drawCard"; }, 60);
    // Names the taken seats in sorted order, so the check does not depend on where they stand on
    // the screen.
    const auto seated = [this] {
        QStringList taken;
        for (const Ref<MYO_PlayerSeatView>& seat : Screen().PlayerSeats())
            if (seat && seat->IsTaken())
                taken.append(seat->PlayerId);
        taken.sort();
        return taken;
    };

    // The one whose turn it is leaves: the turn passes on, and the hand stays the sandbox's.
    sandbox.Control("rummyLeave", sandbox.Player({{"seat", "PL2"}}));
    // PL3 is next after PL2, so the turn must go there and not straight to the own seat.
    WaitUntil([&] { return model.CurrentTurnId == "PL3"; }, 10);
    EXPECT_EQ(seated(), QStringList({"PL1", "PL3"}));
    // PL3 finishes its turn before the own one comes, which shows that the round really goes on
    // with two players.
    WaitUntil([&] { return model.IsMyTurn() && model.TurnStatus() == MYO_TurnStatus::DRAW; }, 30);
    Step(0.5);
    EXPECT_EQ(HandOnScreen(), HandOfSandbox());

    // The last other player leaves: the table ends, and the game goes back to the lobby.
    sandbox.Control("rummyLeave", sandbox.Player({{"seat", "PL3"}}));
    // No button is pressed here: the gameplay screen has to close by itself once the player is
    // alone.
    WaitUntil([this] { return !Panels().contains(MYO_ScreenNames::GAMEPLAY_SCREEN); }, 30);
}

} // namespace
} // namespace ostrel::test
