#include "e2e/callbreak/CallbreakPlayer.h"

#include "driver/DriverError.h"
#include "driver/Finder.h"
#include "driver/Pointer.h"
#include "games/callbreak/lobby/TKO_TableCellView.h"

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

Json CallbreakPlayer::Table()
{
    return sandbox.Control("callbreakTable", sandbox.Player());
}

} // namespace ostrel::test
