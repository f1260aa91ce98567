/*
 * Plays Callbreak through the screen and compares what the screen shows with the table the sandbox
 * holds. Most readers walk the items below the game screen, so that screen has to be open before
 * they are called. PlayUntil waits for a bid or a throw to be asked for and lets Act make it,
 * while ShownTable and SandboxTable bring both sides into one shape that ExpectTheSandboxsTable
 * can compare. Nothing is cached between calls: each reads the items, the model or the sandbox
 * afresh.
 */
#include "e2e/callbreak/CallbreakPlayer.h"

#include "driver/DriverError.h"
#include "driver/Finder.h"
#include "driver/Pointer.h"
#include "games/callbreak/bid/TKO_HandBidSelectionPopupView.h"
#include "games/callbreak/cards/TKO_CardCells.h"
#include "games/callbreak/cards/TKO_CardView.h"
#include "games/callbreak/lobby/TKO_TableCellView.h"
#include "games/callbreak/model/TKO_IGameModel.h"
#include "games/callbreak/seats/TKO_PlayerSeatView.h"

#include <QLocale>
#include <QSet>

namespace ostrel::test {
namespace {

using namespace callbreak;

// Null when no cell for that table exists at the moment, which TableCell uses to tell whether to
// search on.
TKO_TableCellView* FindCell(QQuickItem* lobby, const QString& tableTypeId)
{
    for (QQuickItem* item : Flatten(lobby)) {
        auto* cell = qobject_cast<TKO_TableCellView*>(item);
        if (cell && cell->TableTypeVo.tableTypeId == tableTypeId)
            return cell;
    }
    return nullptr;
}

/// Not null, as a null text is in Json.
const QString Nothing = "";

/// Empty, not null, when there is nothing.
QString OrNothing(const QString& text)
{
    return text.isEmpty() ? Nothing : text;
}

Json ToJson(const QStringList& texts)
{
    Json list = Json::Array();
    for (const QString& text : texts)
        list.Append(text);
    return list;
}

/// The same members, by key.
Json Sorted(const Json& object)
{
    // Seats come in the order of the item tree, which need not be that of their ids; sorting a
    // copy of the members makes the order predictable.
    QList<Json::Member> members = object.Members();
    std::ranges::sort(members, {}, &Json::Member::first);
    return Json::Object(members);
}

/// No game comes near it; it ends a test whose presses have no effect.
constexpr int MostActions = 400;
// The longest wait for one move, not for the game: PlayUntil gives it to each of its waits.
constexpr double GamePatience = 600;

} // namespace

QString CallbreakPlayer::Rupees(double amount)
{
    // The English locale groups by thousands throughout, so 100000 becomes "₹ 100,000.00" and not
    // "₹ 1,00,000.00".
    return "₹ " + QLocale(QLocale::English).toString(amount, 'f', 2);
}

void CallbreakPlayer::OpenLobby()
{
    // An application that already runs is kept, and must then be at the home screen.
    if (!IsRunning())
        StartSignedIn();
    Press("Callbreak/gameButton");
    WaitForPanel(TKO_PanelConstants::TKO_ScreenNames::LOBBY_SCREEN);
}

void CallbreakPlayer::ChooseLandscape()
{
    Press("profileButton");
    WaitForPanel("ProfilePopup");
    ScrollTo("landscapeButton");
    Press("landscapeButton");
    Press("OSG_FooterView/homeButton");
    WaitUntilGone("ProfilePopup");
}

TKO_PlayerSeatView& CallbreakPlayer::SeatOf(const QString& playerId)
{
    for (QQuickItem* item : Flatten(&Find(Name("TKO_GamePlayScreenView")))) {
        auto* seat = qobject_cast<TKO_PlayerSeatView*>(item);
        // Seats that are not reserved are passed over, whatever id they hold.
        if (seat && seat->SeatReserved && seat->PlayerId() == playerId)
            return *seat;
    }
    throw DriverError("No seat shows " + playerId);
}

QQuickItem& CallbreakPlayer::TableCell(const QString& tableTypeId)
{
    WaitFor("TKO_TableCellView");
    QQuickItem* lobby = &Find(TKO_PanelConstants::TKO_ScreenNames::LOBBY_SCREEN);
    // The lobby may not have a cell for each table at once, so the lists are searched, with a step
    // before each look to let new cells appear. The cell is then fetched anew, and a table that
    // was not found ends in an error rather than a null reference.
    SearchLists(lobby, [&] {
        Step();
        return FindCell(lobby, tableTypeId) != nullptr;
    });
    TKO_TableCellView* cell = FindCell(lobby, tableTypeId);
    if (!cell)
        throw DriverError("The lobby does not list the table " + tableTypeId);
    return *cell;
}

void CallbreakPlayer::PressTable(const QString& tableTypeId)
{
    // Each cell has its own button, so it is taken from the cell and not looked up by name.
    Press(TableCell(tableTypeId).property("tableButton").value<QQuickItem*>());
}

void CallbreakPlayer::SetUpTables(const Json& settings)
{
    sandbox.Control("callbreakSetup", settings);
}

bool CallbreakPlayer::IsBidAsked()
{
    using namespace TKO_PanelConstants::TKO_PopupNames;
    for (const QString& name : {HAND_BID_SELECTION_POPUP_POTRAIT, HAND_BID_SELECTION_POPUP_LANDSCAPE}) {
        // The popup is looked up only if it is among the open panels, and it counts once it can
        // take input, not as soon as it shows.
        if (Panels().contains(name) && Find<TKO_HandBidSelectionPopupView>(name).IsInteractable())
            return true;
    }
    return false;
}

QList<QQuickItem*> CallbreakPlayer::PlayableCards()
{
    QList<QQuickItem*> cards;
    const QString mine = Get<TKO_IGameModel>().MyPlayerID;
    for (QQuickItem* item : Flatten(&Find(Name("TKO_GamePlayScreenView")))) {
        auto* card = qobject_cast<TKO_CardView*>(item);
        // Cards of all the players lie below the same screen, so being lit is not enough: the card
        // must also belong to this player.
        if (card && card->IsHighlighted() && card->PlayerId == mine)
            cards.append(card);
    }
    return cards;
}

bool CallbreakPlayer::Act()
{
    // A bid goes before a throw. The choice is simple and repeatable: the first bid offered, or
    // the first lit card in the item tree.
    if (IsBidAsked()) {
        Press("bidSelectionToggles[0]");
        return true;
    }
    const QList<QQuickItem*> cards = PlayableCards();
    if (cards.isEmpty())
        return false;
    Press(cards.first());
    return true;
}

void CallbreakPlayer::PlayToTheResult()
{
    using namespace TKO_PanelConstants::TKO_PopupNames;
    PlayUntil([this] { return Panels().contains(RESULT_POPUP_PORTRAIT) || Panels().contains(RESULT_POPUP_LANDSCAPE); });
}

void CallbreakPlayer::PlayUntil(const std::function<bool()>& isDone)
{
    // Each round waits until the goal is reached or a move is asked for, and so has to test the
    // goal again before acting. The step afterwards gives the press time to take effect, or the
    // same card could be pressed twice. The limit of 400 lets through 401 moves and then throws.
    for (int actions = 0; !isDone(); ++actions) {
        if (actions > MostActions)
            throw DriverError("The game does not come to it");
        WaitUntil([&] { return isDone() || IsBidAsked() || !PlayableCards().isEmpty(); }, GamePatience);
        if (isDone())
            break;
        Act();
        Step();
    }
}

QStringList CallbreakPlayer::CelebratedSeats()
{
    QStringList seats;
    for (QQuickItem* item : Flatten(&Find(Name("TKO_GamePlayScreenView")))) {
        auto* seat = qobject_cast<TKO_PlayerSeatView*>(item);
        if (!seat || !seat->SeatReserved)
            continue;
        const auto* animation = seat->property("winAnimationView").value<QQuickItem*>();
        const auto* layout = animation ? animation->property("layout").value<QQuickItem*>() : nullptr;
        // Qualified because the fixture's own IsShown, which takes a name, would hide the one for
        // items.
        if (layout && test::IsShown(layout))
            seats.append(seat->PlayerId());
    }
    seats.sort();
    return seats;
}

QStringList CallbreakPlayer::HandInGame()
{
    QStringList cards;
    for (const TKO_CardVo& card : Get<TKO_IGameModel>().MyPlayerCards)
        cards.append(card.ToString());
    cards.sort();
    return cards;
}

QStringList CallbreakPlayer::HandOfSandbox()
{
    const Json table = Table();
    QStringList cards;
    // The sandbox lists every seat's hand; `mySeat` picks the player's own.
    for (const Json& card : table["hands"][table["mySeat"].AsText()].Items())
        cards.append(card.AsText());
    cards.sort();
    return cards;
}

// One walk over the screen collects everything but the loose cards. A hidden holder or an absent
// card is entered as "", so each reserved seat has an entry in every group and a missing sign
// shows up as a difference.
Json CallbreakPlayer::ShownTable()
{
    Json names = Json::Object();
    Json counts = Json::Object();
    Json points = Json::Object();
    Json trick = Json::Object();
    QStringList hand;
    QStringList dealers;
    QStringList rings;
    const QString mine = Get<TKO_IGameModel>().MyPlayerID;
    for (QQuickItem* item : Flatten(&Find(Name("TKO_GamePlayScreenView")))) {
        auto* seat = qobject_cast<TKO_PlayerSeatView*>(item);
        if (!seat || !seat->SeatReserved)
            continue;
        const QString id = seat->PlayerId();
        if (seat->dealerObject->isVisible())
            dealers.append(id);
        if (seat->turnTimeFillerImage->isVisible())
            rings.append(id);
        names.Set(id, seat->nameText->PlainText());
        counts.Set(id, seat->handTextHolder->isVisible() ? seat->handText->PlainText() : Nothing);
        // Drops the text up to the first space and keeps the rest, so "X 7" would give "7".
        points.Set(id, seat->pointTextHolder->isVisible() ? seat->pointText->PlainText().section(' ', 1) : Nothing);
        const TKO_CardView* played = seat->TrickCardCell()->CardView();
        trick.Set(id, played && played->isVisible() ? played->CardText() : Nothing);
        if (id != mine)
            continue;
        for (const TKO_PlayerCardCell* cell : seat->CardCells) {
            const TKO_CardView* card = cell->CardView();
            if (card && card->isVisible())
                hand.append(card->CardText());
        }
    }
    hand.sort();
    dealers.sort();
    rings.sort();
    // Dealers and rings are joined, so two marks at once give "PL1,PL2" and cannot pass for one.
    return {{"names", Sorted(names)},
            {"loose", ToJson(LooseCards())},
            {"counts", Sorted(counts)},
            {"points", Sorted(points)},
            {"trick", Sorted(trick)},
            {"hand", ToJson(hand)},
            {"dealer", OrNothing(dealers.join(','))},
            {"ring", OrNothing(rings.join(','))}};
}

QStringList CallbreakPlayer::LooseCards()
{
    // Cells and cards are gathered first and compared afterwards, since a card may come before its
    // cell in the walk.
    QSet<const QQuickItem*> held;
    QList<const TKO_CardView*> cards;
    for (QQuickItem* item : Flatten(&Find(Name("TKO_GamePlayScreenView")), false)) {
        if (const auto* cell = qobject_cast<TKO_CardCell*>(item))
            held.insert(cell->CardView());
        else if (const auto* card = qobject_cast<TKO_CardView*>(item);
                 card && !card->IsDestroyed() && test::IsShown(card))
            cards.append(card);
    }
    QStringList loose;
    for (const TKO_CardView* card : cards)
        if (!held.contains(card))
            loose.append(card->PlayerId + " " + card->CardText());
    loose.sort();
    return loose;
}

Json CallbreakPlayer::SandboxTable()
{
    const Json table = Table();
    Json names = Json::Object();
    Json counts = Json::Object();
    Json points = Json::Object();
    Json trick = Json::Object();
    // Points show once the game has begun.
    const bool isWaiting = table["status"].AsText() == "waiting";
    for (const auto& [seat, name] : table["names"].Members()) {
        names.Set(seat, name);
        const int bid = table["bids"][seat].AsInt();
        // Tricks won against the bid: 2 tricks on a bid of 3 give "2/3". A bid of 0 means none has
        // been made yet.
        counts.Set(seat, bid > 0 ? QString("%1/%2").arg(table["tricks"][seat].AsInt()).arg(bid) : Nothing);
        points.Set(seat, isWaiting ? Json(Nothing) : table["totals"][seat]);
        trick.Set(seat, Nothing);
    }
    // Comes after the loop that gave each seat an empty entry, so these cards replace it and the
    // other seats keep "".
    for (const Json& played : table["trick"].Items())
        trick.Set(played["seat"].AsText(), played["card"]);
    // The dealer is marked from the round's start to its end.
    const bool inRound =
        QStringList{"roundStarted", "dealCards", "handBid", "playing"}.contains(table["status"].AsText());
    return {{"names", names},
            {"loose", Json::Array()},
            {"counts", counts},
            {"points", points},
            {"trick", trick},
            {"hand", ToJson(HandOfSandbox())},
            {"dealer", inRound ? table["dealer"].AsText() : Nothing},
            {"ring", OrNothing(table["turn"].AsText())}};
}

void CallbreakPlayer::ExpectTheSandboxsTable(double seconds)
{
    Json shown;
    Json meant;
    // Both sides are read again on each try, because the game goes on meanwhile. The last pair is
    // kept outside, so a failure prints exactly what was compared.
    const auto agree = [&] {
        shown = ShownTable();
        meant = SandboxTable();
        return shown == meant;
    };
    // Compares before the first step and once more after the last, so 0 seconds still means one
    // comparison.
    for (double waited = 0; !agree() && waited < seconds; waited += 0.1)
        Step(0.1);
    EXPECT_EQ(shown, meant);
}

Json CallbreakPlayer::Table()
{
    // Asks the sandbox on each call, so a caller that reads several members should keep one copy,
    // or they may come from different moments.
    return sandbox.Control("callbreakTable", sandbox.Player());
}

} // namespace ostrel::test
