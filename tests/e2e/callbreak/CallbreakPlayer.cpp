#include "e2e/callbreak/CallbreakPlayer.h"

#include "driver/DriverError.h"
#include "driver/Finder.h"
#include "driver/Pointer.h"
#include "games/callbreak/bid/TKO_HandBidSelectionPopupView.h"
#include "games/callbreak/cards/TKO_CardView.h"
#include "games/callbreak/lobby/TKO_TableCellView.h"
#include "games/callbreak/model/TKO_IGameModel.h"

#include <QLocale>

namespace ostrel::test {
namespace {

using namespace callbreak;

TKO_TableCellView* FindCell(QQuickItem* lobby, const QString& tableTypeId)
{
    for (QQuickItem* item : Flatten(lobby)) {
        auto* cell = qobject_cast<TKO_TableCellView*>(item);
        if (cell && cell->TableTypeVo.tableTypeId == tableTypeId)
            return cell;
    }
    return nullptr;
}

/// No game comes near it; it ends a test whose presses have no effect.
constexpr int MostActions = 400;
constexpr double GamePatience = 600;

} // namespace

CallbreakPlayer::CallbreakPlayer()
{
    if (!HostLink::OfThisProcess())
        sandbox.Control("callbreakOpen");
}

QString CallbreakPlayer::Rupees(double amount)
{
    return "₹ " + QLocale(QLocale::English).toString(amount, 'f', 2);
}

void CallbreakPlayer::OpenLobby()
{
    if (!IsRunning())
        StartSignedIn();
    Press("Callbreak/gameButton");
    WaitForPanel(TKO_PanelConstants::TKO_ScreenNames::LOBBY_SCREEN);
}

QQuickItem& CallbreakPlayer::TableCell(const QString& tableTypeId)
{
    WaitFor("TKO_TableCellView");
    QQuickItem* lobby = &Find(TKO_PanelConstants::TKO_ScreenNames::LOBBY_SCREEN);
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
        if (card && card->IsHighlighted() && card->PlayerId == mine)
            cards.append(card);
    }
    return cards;
}

bool CallbreakPlayer::Act()
{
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
    const auto hasResult = [this] {
        return Panels().contains(RESULT_POPUP_PORTRAIT) || Panels().contains(RESULT_POPUP_LANDSCAPE);
    };
    for (int actions = 0; !hasResult(); ++actions) {
        if (actions > MostActions)
            throw DriverError("The game does not end");
        WaitUntil([&] { return hasResult() || IsBidAsked() || !PlayableCards().isEmpty(); }, GamePatience);
        Act();
        Step();
    }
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
    for (const Json& card : table["hands"][table["mySeat"].AsText()].Items())
        cards.append(card.AsText());
    cards.sort();
    return cards;
}

Json CallbreakPlayer::Table()
{
    return sandbox.Control("callbreakTable", sandbox.Player());
}

} // namespace ostrel::test
