/*
 * Drives the Tresko screens as a player would and checks what they show against the sandbox. The
 * way in runs from the lobby through a table's cell to the buy-in; from there Act answers one
 * request of the table at a time, and PlayToTheEnd repeats it until the game is over. The Expect
 * methods take one snapshot of the sandbox's table and compare the views with it, so they need a
 * screen that has caught up with the last event.
 */
#include "e2e/tresko/TreskoPlayer.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "driver/DriverError.h"
#include "driver/Finder.h"
#include "driver/Pointer.h"
#include "games/tresko/buyin/TRO_BuyInPopupView.h"
#include "games/tresko/lobby/TRO_TableCellView.h"
#include "games/tresko/seats/TRO_PlayerView.h"
#include "games/tresko/sideshow/TRO_SideshowView.h"
#include "games/tresko/table/TRO_GameplayScreenView.h"
#include "games/tresko/winner/TRO_WinnerView.h"
#include "platform/scene/Transform.h"

#include <QLocale>

namespace ostrel::test {
namespace {

using namespace tresko;
using namespace TRO_PanelConstants;

// Null means that the cell is not among the lobby's items at this moment, which is why TableCell
// looks again as it searches the lists.
TRO_TableCellView* FindCell(QQuickItem* lobby, const QString& tableTypeId)
{
    for (QQuickItem* item : Flatten(lobby)) {
        auto* cell = qobject_cast<TRO_TableCellView*>(item);
        if (cell && cell->TableTypeVo.tableTypeId == tableTypeId)
            return cell;
    }
    return nullptr;
}

/// No game comes near it; it ends a test whose presses have no effect.
constexpr int MostActions = 600;
// The limit of each single wait for something to do in PlayToTheEnd, not of the whole game.
constexpr double GamePatience = 600;

// Read in both directions: OfferedBets turns buttons into names, and Act finds the button by its
// name, so the names must stay unique. Accept has no entry, because Act answers it before it looks
// at the bets.
const QMap<TRO_BarButton, QString> BetNames = {
    {TRO_BarButton::Pack, "pack"},   {TRO_BarButton::Sideshow, "sideshow"}, {TRO_BarButton::Showdown, "showdown"},
    {TRO_BarButton::Chaal, "chaal"}, {TRO_BarButton::AllIn, "allin"},       {TRO_BarButton::RaisePopup, "raise"},
};

// Sorted as text, not by rank, so that two hands compare equal whatever their order: AS, AD, AH
// becomes AD, AH, AS.
QStringList SortedCards(const Json& cards)
{
    QStringList texts;
    for (const Json& card : cards.Items())
        texts.append(card.AsText());
    texts.sort();
    return texts;
}

} // namespace

// The locale is fixed so that the grouping does not follow the machine's settings: 1234.5 gives "₹
// 1,234.50".
QString TreskoPlayer::Rupees(double amount)
{
    return "₹ " + QLocale(QLocale::English).toString(amount, 'f', 2);
}

void TreskoPlayer::OpenLobby()
{
    if (!IsRunning())
        StartSignedIn();
    Press("Tresko/gameButton");
    WaitForPanel(TRO_ScreenNames::LobbyScreen);
}

QQuickItem& TreskoPlayer::TableCell(const QString& tableTypeId)
{
    WaitFor("TRO_TableCellView");
    QQuickItem* lobby = &Find(TRO_ScreenNames::LobbyScreen);
    SearchLists(lobby, [&] {
        Step();
        return FindCell(lobby, tableTypeId) != nullptr;
    });
    // The search only brings the cell into being; this second look fetches it and decides whether
    // the table is listed.
    TRO_TableCellView* cell = FindCell(lobby, tableTypeId);
    if (!cell)
        throw DriverError("The lobby does not list the table " + tableTypeId);
    return *cell;
}

void TreskoPlayer::PressTable(const QString& tableTypeId)
{
    // The button is reached through the cell's property by name; a renamed property would give a
    // null item here, not a compile error.
    Press(TableCell(tableTypeId).property("tableButton").value<QQuickItem*>());
}

// Returns once the buy-in is pressed, before any cards need be dealt. A test that wants to bet
// must still wait for OfferedBets to fill.
void TreskoPlayer::JoinTable(const QString& tableTypeId)
{
    if (!IsRunning() || !Panels().contains(TRO_ScreenNames::LobbyScreen))
        OpenLobby();
    PressTable(tableTypeId);
    WaitForPanel(TRO_ScreenNames::GameplayScreen);
    WaitForPanel(TRO_PopupNames::BuyInPopup);
    Press(TRO_PopupNames::BuyInPopup + "/buyButton");
}

void TreskoPlayer::SetUpTables(const Json& settings)
{
    sandbox.Control("treskoSetup", settings);
}

// Each call asks the sandbox anew. Values that are compared with one another should come from one
// result, as the game may move on between two calls.
Json TreskoPlayer::Table()
{
    return sandbox.Control("treskoTable", sandbox.Player());
}

TRO_GameplayScreenView& TreskoPlayer::Screen()
{
    return Find<TRO_GameplayScreenView>(TRO_ScreenNames::GameplayScreen);
}

QStringList TreskoPlayer::OfferedBets()
{
    // Lets waits poll this while panels change, without looking for a screen that is not there.
    if (!Panels().contains(TRO_ScreenNames::GameplayScreen))
        return {};
    const TRO_GameplayButtonsView* bar = Screen().Bar();
    QStringList bets;
    for (const TRO_BarButton button : bar->CurrentButtons()) {
        // A button that is on the bar but takes no press is left out, so an empty list can also
        // mean a bar that is not ready.
        if (BetNames.contains(button) && bar->ButtonFor(button)->IsInteractable())
            bets.append(BetNames[button]);
    }
    return bets;
}

bool TreskoPlayer::Act(const QString& bet)
{
    // The buy-in goes first, and while it is open the bar is left alone: if its button takes no
    // press yet, the answer is false and the caller tries again.
    if (Panels().contains(TRO_PopupNames::BuyInPopup)) {
        if (!Find<Button>(TRO_PopupNames::BuyInPopup + "/buyButton").IsInteractable())
            return false;
        Press(TRO_PopupNames::BuyInPopup + "/buyButton");
        return true;
    }
    if (!Panels().contains(TRO_ScreenNames::GameplayScreen))
        return false;
    TRO_GameplayButtonsView* bar = Screen().Bar();
    Button* accept = bar->ButtonFor(TRO_BarButton::Accept);
    if (bar->CurrentButtons().contains(TRO_BarButton::Accept) && accept->IsInteractable()) {
        Press(accept);
        return true;
    }
    const QStringList bets = OfferedBets();
    if (bets.isEmpty())
        return false;
    // Falls back to chaal, then to the bar's first bet. Asked for showdown with pack and chaal
    // offered, it plays chaal; with pack and allin, whichever stands first.
    const QString chosen = bets.contains(bet) ? bet : bets.contains("chaal") ? "chaal" : bets.first();
    Press(bar->ButtonFor(BetNames.key(chosen)));
    // The bar's button only opens the popup, and the raise needs a second press there. The test is
    // on the chosen bet, as the fallback can also arrive at raise.
    if (chosen == "raise") {
        WaitUntil([bar] { return bar->IsRaisePopupOpen(); });
        Step(0.5);
        Press("gameplayButtonsView/raiseButton");
    }
    return true;
}

void TreskoPlayer::PlayToTheEnd(const QString& bet)
{
    // Having left the table counts as the end too. The panel is checked first because Screen needs
    // the gameplay screen to be there.
    const auto isOver = [this] {
        if (!Panels().contains(TRO_ScreenNames::GameplayScreen))
            return true;
        for (QQuickItem* item : Flatten(&Screen()))
            if (qobject_cast<TRO_WinnerView*>(item))
                return true;
        return false;
    };
    for (int actions = 0; !isOver(); ++actions) {
        // Rounds of the loop in which Act did nothing count as well, so a table that never takes a
        // press ends here too.
        if (actions > MostActions)
            throw DriverError("The game does not end");
        // The order of the conditions matters: isOver is true once the gameplay screen is gone,
        // which keeps the last one from asking for its bar.
        WaitUntil(
            [&] {
                return isOver() || !OfferedBets().isEmpty() || Panels().contains(TRO_PopupNames::BuyInPopup)
                    || Screen().Bar()->CurrentButtons().contains(TRO_BarButton::Accept);
            },
            GamePatience);
        // The wait can be over while Act still has nothing to press, as with a buy-in whose button
        // is not ready; without the step the loop would use up its tries with no time passing.
        if (!Act(bet))
            Step();
    }
}

void TreskoPlayer::ExpectTableAsSandbox()
{
    const Json table = Table();
    const TRO_JoinTableResponseVo& shown = Screen().TableVo();
    // Compared as numbers, so "50" and "50.00" are the same amount.
    EXPECT_EQ(ToDouble(shown.potAmount), ToDouble(table["pot"].AsText())) << "pot";
    // An answered side show is over for the screen, which plays on once its outcome's time has run.
    const bool isAnswered = table["status"].AsText() == "sideshow" && !table["record"]["sideshowAccepted"].IsNull();
    EXPECT_EQ(shown.gameStatus, isAnswered ? QString("playing") : table["status"].AsText()) << "status";
    // Outside play the turn is not compared.
    if (table["status"].AsText() == "playing") {
        EXPECT_EQ(shown.currentTurn, table["turn"].AsText()) << "turn";
    }
    for (const Json& seat : table["seats"].Items()) {
        const QString id = seat["id"].AsText();
        const TRO_PlayerVo* player = shown.GetPlayer(id);
        if (!player) {
            ADD_FAILURE() << "no " << id.toStdString() << " on the screen";
            continue;
        }
        EXPECT_EQ(ToDouble(player->amount), ToDouble(seat["stack"].AsText())) << id.toStdString() << "'s stack";
        EXPECT_EQ(player->packed, seat["packed"].AsBool()) << id.toStdString() << " packed";
        // At a round's end every hand is turned up, and the screen counts each as seen.
        if (table["status"].AsText() != "roundEnded") {
            EXPECT_EQ(player->seen, seat["seen"].AsBool()) << id.toStdString() << " seen";
        }
    }
    QStringList bets;
    for (const Json& button : table["buttons"].Items())
        bets.append(button.AsText());
    // Unlike OfferedBets, this counts buttons that take no press, and their order must match the
    // sandbox's. An empty bar on the own turn is passed over, not failed.
    if (shown.IsMyTurn() && !Screen().Bar()->CurrentButtons().isEmpty()) {
        QStringList offered;
        for (const TRO_BarButton button : Screen().Bar()->CurrentButtons())
            offered.append(BetNames.value(button));
        EXPECT_EQ(offered, bets) << "the bar";
    }
}

QStringList TreskoPlayer::LiftedSeats()
{
    QStringList ids;
    // A seat counts as lifted while its parent item is the side show's container, wherever it is
    // drawn.
    for (const Ref<TRO_PlayerView>& seat : Screen().PlayerViews())
        if (seat->parentItem() == Screen().Sideshow()->sideshowSeatContainer.Get())
            ids.append(seat->GetPlayerId());
    ids.sort();
    return ids;
}

void TreskoPlayer::ExpectSeatsAsSandbox()
{
    const Json table = Table();
    for (const Json& seat : table["seats"].Items()) {
        const QString id = seat["id"].AsText();
        const TRO_PlayerView* view = Screen().GetPlayerView(id);
        // The view must itself name the player, or the checks below would read another seat's
        // texts.
        if (!view || view->GetPlayerId() != id) {
            ADD_FAILURE() << "no seat shows " << id.toStdString();
            continue;
        }
        const std::string who = id.toStdString();
        const QString stack = ToCurrency(ToFloat(seat["stack"].AsText()));
        // The stack is looked for within the text, which may hold more than the amount.
        EXPECT_TRUE(view->playerInfoText->PlainText().contains(stack))
            << who << "'s stack reads " << view->playerInfoText->PlainText().toStdString() << ", not "
            << stack.toStdString();
        // A hand turned up at a round's end reads as seen, all in or not.
        const bool isAllIn = seat["allin"].AsBool() && table["status"].AsText() != "roundEnded";
        // All in outranks packed. With neither, the seat's state is not compared.
        const QString state = isAllIn ? "All In" : seat["packed"].AsBool() ? "Packed" : "";
        if (!state.isEmpty()) {
            EXPECT_EQ(view->State(), state) << who;
        }
        const float sidepot = ToFloat(seat["sidepot"].AsText());
        EXPECT_EQ(view->sidePotRect->isVisible(), sidepot > 0) << who << "'s side pot";
        if (sidepot > 0) {
            EXPECT_TRUE(view->sidePotInfoText->PlainText().contains(ToCurrency(sidepot)))
                << who << "'s side pot reads " << view->sidePotInfoText->PlainText().toStdString();
        }
    }
}

void TreskoPlayer::ExpectCardsAsSandbox()
{
    const Json table = Table();
    const Json& record = table["record"];
    const QString status = table["status"].AsText();
    const bool isOver = status == "roundEnded";
    // Empty while the card is hidden, which matches the empty text read below from a centre card
    // that is not face up.
    const QString common = table["hidden"].AsBool() ? "" : table["commonCard"].AsText();
    const QStringList winners = SortedCards(record["winners"]);
    // Keyed by player, so a seat without an entry is not treated as a shown hand.
    QMap<QString, Json> ends;
    for (const Json& end : record["playersEndInfo"].Items())
        ends.insert(end["playerId"].AsText(), end);

    const TRO_CardView& centre = *Screen().commonCardView;
    EXPECT_EQ(centre.isVisible() && centre.IsCardVisible() ? centre.Card() : "", common) << "the common card";
    // Gathered over the seats and checked after the loop, since the centre card's border depends
    // on every winner's hand.
    bool commonIsBest = false;
    for (const Json& seat : table["seats"].Items()) {
        const QString id = seat["id"].AsText();
        const std::string who = id.toStdString();
        const TRO_PlayerView* view = Screen().GetPlayerView(id);
        // The first three slots hold the player's own cards and the fourth his copy of the common
        // one, so the indexes below need exactly four.
        if (!view || view->GetPlayerId() != id || view->cardViews.size() != 4) {
            ADD_FAILURE() << "no seat shows " << who;
            continue;
        }
        const QList<Ref<TRO_CardView>>& slots = view->cardViews;
        const auto isFaceUp = [](const TRO_CardView& card) {
            return card.isVisible() && card.IsCardVisible() && !card.Card().isEmpty();
        };
        QStringList faceUp;
        for (int slot = 0; slot < 3; ++slot)
            if (isFaceUp(*slots[slot]))
                faceUp.append(slots[slot]->Card());
        faceUp.sort();
        // The own player sees his first card blind and all three seen; another's stay down until a show turns them.
        QStringList expected;
        const Json cards = seat["cards"];
        // With AS, AD, AH in that order, the own player expects AS while blind and all three once
        // seen. Before the first bets are in, nothing is expected face up.
        if (isOver && ends.contains(id)) {
            expected = SortedCards(ends[id]["handCards"]);
        } else if (id == table["mySeat"].AsText() && !cards.Items().isEmpty() && status != "roundStarted"
                   && status != "initialBet") {
            expected = seat["seen"].AsBool() ? SortedCards(cards) : QStringList{cards.At(0).AsText()};
        }
        EXPECT_EQ(faceUp, expected) << who << "'s cards face up";
        // A fourth slot that is not face up passes here; where it should hold the weak card, the
        // count below finds it missing.
        if (isFaceUp(*slots[3])) {
            EXPECT_EQ(slots[3]->Card(), common) << who << "'s copy of the common card";
        }
        if (!isOver || !ends.contains(id) || expected.isEmpty() || common.isEmpty() || seat["packed"].AsBool())
            continue;
        // A shown hand still in play lays out its best three of four and greys the one left out; a winner's three are
        // bordered.
        const QStringList best = SortedCards(ends[id]["playerCardsInfo"]["cards"]);
        const bool isWinner = winners.contains(id);
        // Only a winner's use of the common card counts. If PL1 wins with AS AD AH, the centre JS
        // must stay without a border even though PL2's KS QS JS takes it.
        commonIsBest = commonIsBest || (isWinner && best.contains(common));
        int weak = 0;
        for (const Ref<TRO_CardView>& slot : slots) {
            if (!slot->isVisible() || slot->Card().isEmpty())
                continue;
            const std::string card = slot->Card().toStdString();
            if (best.contains(slot->Card())) {
                EXPECT_TRUE(slot->IsBright()) << who << "'s " << card << " is among the best three";
                EXPECT_EQ(slot->IsWinner(), isWinner) << who << "'s " << card << " bordered";
            } else {
                ++weak;
                EXPECT_FALSE(slot->IsBright()) << who << "'s weak card " << card;
                EXPECT_FALSE(slot->IsWinner()) << who << "'s weak card " << card;
            }
        }
        // Three of four cards are the best, so one must be left over. Zero means that a weak card
        // is not laid out, and two that a card outside the best three is shown in place of one of
        // them.
        EXPECT_EQ(weak, 1) << who << "'s weak card";
    }
    if (isOver && !common.isEmpty()) {
        EXPECT_EQ(centre.IsWinner(), commonIsBest) << "the common card bordered";
    }
}

void TreskoPlayer::ExpectBannerClearOfSeats()
{
    WaitFor("TRO_WinnerView");
    // The banner is measured at its final size, not while it pops up.
    Step(0.6);
    const auto banners = Screen().findChildren<TRO_WinnerView*>();
    // Stops the test here when there is no banner, as first() needs one.
    ASSERT_EQ(banners.size(), 1);
    // The banner and the seats' parts have different parents, so their bounds are compared in
    // world coordinates.
    const QRectF card = Transform::WorldBounds(banners.first()->backgroundRect);
    EXPECT_TRUE(Transform::WorldBounds(&Screen()).contains(card));
    for (TRO_PlayerView* seat : Screen().findChildren<TRO_PlayerView*>()) {
        // Hidden seats and those without a player have no picture or name to keep clear.
        if (!seat->isVisible() || !seat->PlayerVo())
            continue;
        const std::pair<QQuickItem*, const char*> parts[]{{seat->avatarImage.Get(), "picture"},
                                                          {seat->playerInfoText.Get(), "name"}};
        for (const auto& [part, what] : parts)
            EXPECT_FALSE(card.intersects(Transform::WorldBounds(part)))
                << "the banner covers " << seat->GetPlayerId().toStdString() << "'s " << what;
    }
}

} // namespace ostrel::test
