#include "e2e/handcricket/HandCricketPlayer.h"

#include "driver/DriverError.h"
#include "driver/Finder.h"
#include "driver/Pointer.h"
#include "games/handcricket/lobby/HC_TableCellView.h"
#include "games/handcricket/play/HC_RunsPadView.h"

#include <QLocale>

namespace ostrel::test {
namespace {

using namespace handcricket;
using namespace HC_PanelConstants;

HC_TableCellView* FindCell(QQuickItem* lobby, const QString& tableTypeId)
{
    for (QQuickItem* item : Flatten(lobby)) {
        auto* cell = qobject_cast<HC_TableCellView*>(item);
        if (cell && cell->TableTypeVo.tableTypeId == tableTypeId)
            return cell;
    }
    return nullptr;
}

/// Two innings of six balls are twelve picks; this ends a test whose presses have no effect.
constexpr int MostPicks = 40;
constexpr double BallPatience = 60;

} // namespace

HandCricketPlayer::HandCricketPlayer()
{
    if (!HostLink::OfThisProcess())
        sandbox.Control("hcOpen");
}

QString HandCricketPlayer::Rupees(double amount)
{
    return "₹ " + QLocale(QLocale::English).toString(amount, 'f', 2);
}

void HandCricketPlayer::OpenLobby()
{
    if (!IsRunning())
        StartSignedIn();
    Press("HandCricket/gameButton");
    WaitForPanel(HC_ScreenNames::LOBBY_SCREEN);
}

QQuickItem& HandCricketPlayer::TableCell(const QString& tableTypeId)
{
    WaitFor("HC_TableCellView");
    QQuickItem* lobby = &Find(HC_ScreenNames::LOBBY_SCREEN);
    SearchLists(lobby, [&] {
        Step();
        return FindCell(lobby, tableTypeId) != nullptr;
    });
    HC_TableCellView* cell = FindCell(lobby, tableTypeId);
    if (!cell)
        throw DriverError("The lobby does not list the table " + tableTypeId);
    return *cell;
}

void HandCricketPlayer::PressTable(const QString& tableTypeId)
{
    Press(TableCell(tableTypeId).property("tableButton").value<QQuickItem*>());
}

void HandCricketPlayer::SetUpTables(const Json& settings)
{
    sandbox.Control("hcSetup", settings);
}

Json HandCricketPlayer::Table()
{
    return sandbox.Control("hcTable", sandbox.Player());
}

QList<int> HandCricketPlayer::PickableRuns()
{
    QList<int> runs;
    if (!Panels().contains(HC_ScreenNames::GAMEPLAY_SCREEN))
        return runs;
    auto& pad = Find<HC_RunsPadView>("HC_RunsPadView");
    if (!pad.isVisible())
        return runs;
    for (qsizetype i = 0; i < pad.numberButtons.size(); ++i) {
        if (pad.numberButtons[i]->TakesInput())
            runs.append(int(i) + 1);
    }
    return runs;
}

bool HandCricketPlayer::Pick(int runs)
{
    const QList<int> open = PickableRuns();
    if (open.isEmpty())
        return false;
    const int pick = open.contains(runs) ? runs : open.first();
    Press(Find<HC_RunsPadView>("HC_RunsPadView").numberButtons[pick - 1].Get());
    return true;
}

void HandCricketPlayer::PlayToTheResult()
{
    const auto hasResult = [this] { return Panels().contains(HC_PopupNames::RESULT_POPUP); };
    for (int picks = 0; !hasResult(); ++picks) {
        if (picks > MostPicks)
            throw DriverError("The match does not end");
        WaitUntil([&] { return hasResult() || !PickableRuns().isEmpty(); }, BallPatience);
        Pick();
        Step();
    }
}

} // namespace ostrel::test
