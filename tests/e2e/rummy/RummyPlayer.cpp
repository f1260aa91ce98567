/*
 * Drives rummy for the tests: it sets up the sandbox's tables and decks, presses what a player
 * would press, and reads the hand both from the screen and from the sandbox so that the two can be
 * compared. The stacked decks and the methods that play them belong together, as the turns press
 * cards by name and rely on the order in which the deck gives them out. Settings and deck
 * therefore have to be sent before the table is opened. A card or table that cannot be found ends
 * the test with a DriverError.
 */
#include "e2e/rummy/RummyPlayer.h"

#include "driver/DriverError.h"
#include "driver/Finder.h"
#include "driver/Pointer.h"
#include "games/rummy/lobby/MYO_TableCellView.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "games/rummy/seats/MYO_TableModel.h"
#include "games/rummy/table/MYO_GameplayScreenView.h"

#include <QLocale>

namespace ostrel::test {
namespace {

using namespace rummy;
using namespace MYO_PanelConstants;

// Sees only the cells that exist at this moment; null means that the table is not among them, not
// that the lobby lacks it.
MYO_TableCellView* FindCell(QQuickItem* lobby, const QString& tableTypeId)
{
    for (QQuickItem* item : Flatten(lobby)) {
        auto* cell = qobject_cast<MYO_TableCellView*>(item);
        if (cell && cell->TableTypeVo.tableTypeId == tableTypeId)
            return cell;
    }
    return nullptr;
}

/// No round comes near it; it ends a test whose presses have no effect.
constexpr int MostActions = 200;
// For waits that span the start of a round or the other seats' moves. Waits for the effect of an
// own press keep the shorter default.
constexpr double RoundPatience = 300;

} // namespace

QString RummyPlayer::Rupees(double amount)
{
    // The locale is fixed, so the text does not depend on the machine: 1234.5 gives "₹ 1,234.50".
    return "₹ " + QLocale(QLocale::English).toString(amount, 'f', 2);
}

void RummyPlayer::OpenLobby()
{
    if (!IsRunning())
        StartSignedIn();
    Press("Rummy/gameButton");
    WaitForPanel(MYO_ScreenNames::LOBBY_SCREEN);
}

QQuickItem& RummyPlayer::TableCell(const QString& tableTypeId)
{
    // The panel can be up before its list has any cells, so one is waited for before the search.
    WaitFor("MYO_TableCellView");
    QQuickItem* lobby = &Find(MYO_ScreenNames::LOBBY_SCREEN);
    SearchLists(lobby, [&] {
        Step();
        return FindCell(lobby, tableTypeId) != nullptr;
    });
    // Looked up once more, because the search may also end without a match. The cell returned
    // shows this table only until the list recycles it, so callers should use it at once.
    MYO_TableCellView* cell = FindCell(lobby, tableTypeId);
    if (!cell)
        throw DriverError("The lobby does not list the table " + tableTypeId);
    return *cell;
}

void RummyPlayer::PressTable(const QString& tableTypeId)
{
    Press(TableCell(tableTypeId).property("tableButton").value<QQuickItem*>());
}

void RummyPlayer::SetUpTables(const Json& settings)
{
    sandbox.Control("rummySetup", settings);
}

void RummyPlayer::StackDeck(const QStringList& cards)
{
    QList<Json> items;
    for (const QString& card : cards)
        items.append(card);
    sandbox.Control("rummyDeck", {{"cards", Json::Array(items)}});
}

namespace {

/// Cards of no use to either hand, and not of the wild value: each seat draws and throws them in turn.
const QStringList Fillers = {"1,C,3", "1,H,8", "1,D,2", "1,S,10", "1,C,6",  "2,H,12", "1,H,11",
                             "2,S,4", "1,C,8", "2,D,7", "1,H,6",  "2,S,11", "1,D,7",  "2,C,9",
                             "1,S,2", "2,D,9", "1,H,9", "2,S,6",  "1,C,5",  "2,H,3"};

} // namespace

// The player's own draws among the fillers, given that it moves first at a table of two: it gets
// every other card, so three turns draw "1,C,3", "1,D,2" and "1,C,6". At most 10 turns, as there
// are 20 fillers.
QStringList RummyPlayer::FillerDraws(int turns)
{
    QStringList draws;
    for (int turn = 0; turn < turns; ++turn)
        draws.append(Fillers.at(2 * turn));
    return draws;
}

QStringList RummyPlayer::WinningDeck(int turnsBefore)
{
    // Checked here because mid() would quietly return fewer cards: 10 turns use exactly the 20
    // fillers, 11 would need 22.
    if (2 * turnsBefore > Fillers.size())
        throw DriverError("The winning deck has fillers for " + QString::number(Fillers.size() / 2) + " turns");
    QStringList deck = {
        "1,S,13",
        // PL1: clubs, diamonds with a five too many, hearts and spades, all in sequence.
        "1,C,10",
        "1,C,11",
        "1,C,12",
        "1,D,5",
        "1,D,9",
        "1,D,10",
        "1,D,11",
        "1,H,2",
        "1,H,3",
        "1,H,4",
        "1,S,5",
        "1,S,6",
        "1,S,7",
        // PL2.
        "2,C,2",
        "2,C,3",
        "2,C,4",
        "2,C,5",
        "2,C,6",
        "2,C,7",
        "2,D,2",
        "2,D,3",
        "2,D,4",
        "2,H,5",
        "2,H,6",
        "2,H,7",
        "2,H,9",
        // The open card, then the closed deck.
        "2,D,12",
    };
    // Each turn before the win takes two cards, one for each seat. With turnsBefore = 2, four
    // fillers come first and "2,S,8" is what PL1 draws in its third turn, to lengthen the spades
    // 5, 6, 7.
    deck.append(Fillers.mid(0, 2 * turnsBefore));
    deck.append("2,S,8");
    return deck;
}

QStringList RummyPlayer::BotWinsDeck()
{
    const QStringList deck = WinningDeck();
    // Swaps the two hands: cards 14 to 26 go to PL1 and the winning cards 1 to 13 to PL2. The
    // first card and the open card (27) stay. PL1 moves first and draws "2,H,10", which leaves
    // "2,S,8" for PL2. A change to the layout of WinningDeck() has to be followed here.
    return QStringList{deck[0]} + deck.mid(14, 13) + deck.mid(1, 13) + QStringList{deck[27], "2,H,10", "2,S,8"};
}

// A single scripted move that fits BotWinsDeck() only: the bot draws "2,S,8", throws "1,D,5" and
// declares the other 13 cards in groups of 3, 3, 3 and 4.
Json RummyPlayer::BotDeclares()
{
    QList<Json> groups;
    for (const QStringList& group : QList<QStringList>{{"1,C,10", "1,C,11", "1,C,12"},
                                                       {"1,D,9", "1,D,10", "1,D,11"},
                                                       {"1,H,2", "1,H,3", "1,H,4"},
                                                       {"1,S,5", "1,S,6", "1,S,7", "2,S,8"}}) {
        QList<Json> cards;
        for (const QString& card : group)
            cards.append(card);
        groups.append(Json::Array(cards));
    }
    return Json::Array({Json{{"draw", "closed"}, {"declare", Json::Array(groups)}, {"discard", "1,D,5"}}});
}

// Throws rather than returning null, so callers may use the cell and its card view unchecked. A
// hand that is not dealt yet throws as well.
MYO_PlayerCardCell* RummyPlayer::HandCell(const QString& card)
{
    MYO_PlayerSeatView* seat = Get<MYO_ITableModel>().GetMyPlayerSeat();
    for (MYO_PlayerCardCell* cell : seat ? seat->GetCellCards() : QList<MYO_PlayerCardCell*>())
        if (cell->CardView() && cell->CardView()->Vo && cell->CardView()->Vo->ToString() == card)
            return cell;
    throw DriverError("The hand shows no " + card);
}

// Leaves this card as the only one selected. A press on a selected card takes it back, so the old
// selection is cleared first; if the card was part of it, it is pressed twice and ends up
// selected.
void RummyPlayer::Select(const QString& card)
{
    MYO_PlayerSeatView* seat = Get<MYO_ITableModel>().GetMyPlayerSeat();
    for (MYO_PlayerCardCell* cell : seat ? seat->GetCellCards() : QList<MYO_PlayerCardCell*>())
        if (cell->Selected())
            Press(cell->CardView());
    Press(HandCell(card)->CardView());
    Step(0.2);
}

void RummyPlayer::DragCard(const QString& card, QQuickItem* onto)
{
    Drag(HandCell(card)->CardView(), onto);
    Step(0.3);
}

void RummyPlayer::SetUpTwoSeats(const Json& changes)
{
    Json settings{{"seat", "PL1"},    {"first", "PL1"},  {"players", 2}, {"pace", 0.3},
                  {"botsAfter", 0.3}, {"roundStart", 2}, {"deal", 1},    {"turn", 40}};
    // A change replaces the default of the same name and leaves the rest: {"turn", 90} overrides
    // 40, while {"result", 8} is simply added.
    for (const Json::Member& change : changes.Members())
        settings.Set(change.first, change.second);
    SetUpTables(settings);
}

Json RummyPlayer::Table()
{
    return sandbox.Control("rummyTable", sandbox.Player());
}

MYO_GameplayScreenView& RummyPlayer::Screen()
{
    return Find<MYO_GameplayScreenView>(MYO_ScreenNames::GAMEPLAY_SCREEN);
}

const MYO_IGameModel& RummyPlayer::Model()
{
    return Get<MYO_IGameModel>();
}

// Groups and cards in the seat's own order, since tests compare the whole list with
// HandOfSandbox(). Groups without cards are left out, and without a seat the hand is empty.
QList<QStringList> RummyPlayer::HandOnScreen()
{
    QList<QStringList> hand;
    MYO_PlayerSeatView* seat = Get<MYO_ITableModel>().GetMyPlayerSeat();
    if (!seat)
        return hand;
    for (const Ref<MYO_GroupCell>& group : seat->GroupCells) {
        if (!group)
            continue;
        QStringList cards;
        for (const Ref<MYO_PlayerCardCell>& cell : group->GetCardCells())
            if (cell && cell->CardView() && cell->CardView()->Vo)
                cards.append(cell->CardView()->Vo->ToString());
        if (!cards.isEmpty())
            hand.append(cards);
    }
    return hand;
}

QList<QStringList> RummyPlayer::HandOfSandbox()
{
    // Asked for once, so that the seat and the hands come from the same moment.
    const Json table = Table();
    QList<QStringList> hand;
    for (const Json& group : table["hands"][table["mySeat"].AsText()].Items()) {
        QStringList cards;
        for (const Json& card : group.Items())
            cards.append(card.AsText());
        hand.append(cards);
    }
    return hand;
}

// Makes one press towards the next action if it is the player's turn. True means that the press
// was made, not that the sandbox has accepted it, so callers wait for the effect themselves.
bool RummyPlayer::Act()
{
    if (!Panels().contains(MYO_ScreenNames::GAMEPLAY_SCREEN))
        return false;
    const MYO_IGameModel& model = Get<MYO_IGameModel>();
    if (!model.IsMyTurn())
        return false;
    MYO_GameplayScreenView& screen = Screen();
    if (model.TurnStatus() == MYO_TurnStatus::DRAW) {
        Press(screen.CloseDeckCardCell()->mButton.Get());
        return true;
    }
    if (model.TurnStatus() != MYO_TurnStatus::DISCARD)
        return false;
    MYO_PlayerSeatView* seat = Get<MYO_ITableModel>().GetMyPlayerSeat();
    const QList<MYO_PlayerCardCell*> cells = seat ? seat->GetCellCards() : QList<MYO_PlayerCardCell*>();
    if (cells.isEmpty())
        return false;
    // A single selected card is taken as the choice and thrown. With none or several, the
    // selection is cleared and the last card of the hand is used.
    if (model.SelectedCards.size() != 1) {
        for (MYO_PlayerCardCell* cell : cells)
            if (cell->Selected())
                Press(cell->CardView());
        Press(cells.last()->CardView());
        Step(0.2);
    }
    Press(screen.GamePlayInputView()->discardButtonRef.Get());
    return true;
}

// Needs the hand of WinningDeck() with "2,S,8" next on the closed deck. The draw makes 14 cards,
// and "1,D,5" is the one that fits no sequence, so it is the card to declare with.
void RummyPlayer::DeclareTheWinningHand()
{
    const auto turn = [this](MYO_TurnStatus status) {
        const MYO_IGameModel& model = Get<MYO_IGameModel>();
        return model.IsMyTurn() && model.TurnStatus() == status;
    };
    WaitUntil([&] { return turn(MYO_TurnStatus::DRAW); }, RoundPatience);
    Step(0.5);
    Press(Screen().CloseDeckCardCell()->mButton.Get());
    WaitUntil([&] { return turn(MYO_TurnStatus::DISCARD); });
    Step(0.5);
    Select("1,D,5");
    Press(Screen().GamePlayInputView()->decalreButtonRef.Get());
    // Either sign will do: the declaring part may be over before it is seen, and then only the
    // result is left to find.
    WaitUntil([this] {
        return HasResult() || Get<MYO_IGameModel>().GameStatus == MYO_GameplayConstants::MYO_GameStatus::DECLARE_CARDS;
    });
}

// Needs a deck from WinningDeck(turns) with the same number, or the cards drawn are not those
// named by FillerDraws(). Each filler is thrown in the turn that drew it, so the hand is unchanged
// when it comes to declaring.
void RummyPlayer::PlayTurnsAndDeclare(int turns)
{
    const auto turn = [this](MYO_TurnStatus status) {
        const MYO_IGameModel& model = Get<MYO_IGameModel>();
        return model.IsMyTurn() && model.TurnStatus() == status;
    };
    const QStringList draws = FillerDraws(turns);
    // The screen is looked up only once the first turn has come, when it is sure to be open.
    WaitUntil([&] { return turn(MYO_TurnStatus::DRAW); }, RoundPatience);
    MYO_GameplayScreenView& screen = Screen();
    for (int played = 0; played < turns; ++played) {
        WaitUntil([&] { return turn(MYO_TurnStatus::DRAW); }, RoundPatience);
        Step(0.3);
        Press(screen.CloseDeckCardCell()->mButton.Get());
        WaitUntil([&] { return turn(MYO_TurnStatus::DISCARD); });
        Step(0.5);
        // Takes both ways of throwing a card in turn: turns 0 and 2 drag it onto the open deck,
        // turns 1 and 3 use the button.
        if (played % 2 == 0) {
            DragCard(draws[played], screen.OpenDeckCardCell());
        } else {
            Select(draws[played]);
            Press(screen.GamePlayInputView()->discardButtonRef.Get());
        }
        // A throw without effect shows up here, after the default wait, instead of holding up the
        // next turn's long one.
        WaitUntil([&] { return !Get<MYO_IGameModel>().IsMyTurn(); });
    }
    DeclareTheWinningHand();
}

bool RummyPlayer::HasResult()
{
    return Panels().contains(MYO_PopupNames::RESULT_POPUP);
}

void RummyPlayer::PlayToTheResult()
{
    for (int actions = 0; !HasResult(); ++actions) {
        if (actions > MostActions)
            throw DriverError("The round does not end");
        WaitUntil(
            [&] {
                const MYO_IGameModel& model = Get<MYO_IGameModel>();
                return HasResult() || (model.IsMyTurn() && model.TurnStatus() != MYO_TurnStatus::NONE);
            },
            RoundPatience);
        // The answer is ignored on purpose: if the result came up first, the loop's own condition
        // ends it.
        Act();
        Step(0.5);
    }
}

} // namespace ostrel::test
