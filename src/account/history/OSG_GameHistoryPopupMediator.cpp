/*
 * Shows the played games of one kind at a time, with totals and column headings to match. The
 * Games table ties each tab to its label, row template, statistics and headings, and the tab
 * number is the index into it. Pages are requested by game type and arrive through a signal. The
 * totals come from the player's profile instead.
 */
#include "account/history/OSG_GameHistoryPopupMediator.h"

#include "core/history/GameHistoryCellView.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"

namespace ostrel::account {

namespace {

using Stats = MVK_StatisticsResponseVo;

// What sets one game's tab apart from the others.
struct Game {
    /// The key of its name in the picker.
    QString label;
    // The name of the template from which this game's rows are made.
    QString rowTemplate;
    // Points to the member of the profile's statistics that belongs to this game.
    MVK_StatisticsVo Stats::*statistics;
    // Keys for the column headings, from left to right.
    QStringList headings;
};

// The heading lists must stay above Games, which copies them while the file's constants are built
// in order of definition.
const QStringList FeeHeadings{"GameHistory_503", "GameHistory_504", "GameHistory_505"};
const QStringList BalanceHeadings{"GameHistory_503", "GameHistory_506", "GameHistory_507"};
const QStringList TournamentHeadings{"GameHistory_508", "GameHistory_504", "GameHistory_509"};
const QStringList BetHeadings{"GameHistory_510", "GameHistory_511", "GameHistory_512"};

/// In the order of `MVK_GameHistoryType`.
const QList<Game> Games{
    {"GameHistory_514", "KDO_GameHistoryCell", &Stats::ludo, FeeHeadings},
    {"GameHistory_515", "TRO_GameHistoryCell", &Stats::tresko, BalanceHeadings},
    {"GameHistory_516", "TKO_GameHistoryCell", &Stats::callbreak, FeeHeadings},
    {"GameHistory_517", "MT_GameHistoryCell", &Stats::zizeDureVuzavorive, TournamentHeadings},
    {"GameHistory_518", "SNL_GameHistoryCell", &Stats::snakesandladders, FeeHeadings},
    {"GameHistory_519", "MYO_GameHistoryCell", &Stats::rummy, BalanceHeadings},
    {"GameHistory_520", "JNS_GameHistoryCell", &Stats::jinsor, BetHeadings},
    {"GameHistory_521", "HC_GameHistoryCell", &Stats::handCricket, FeeHeadings},
};

} // namespace

void OSG_GameHistoryPopupMediator::OnRegister()
{
    // Built in the order of Games, so that a position in the picker is also an index into the
    // table.
    QStringList labels;
    for (const Game& game : Games)
        labels.append(localizationService->GetText(game.label));
    view->gamesListDropdown->SetTexts(labels);
    Listen(appSignals->SetGameHistory, &OSG_GameHistoryPopupMediator::SetData);
    // Called last, so that the labels and the page listener are in place before the base class
    // starts its work.
    MVK_PagedListMediator::OnRegister();
}

int OSG_GameHistoryPopupMediator::GetNumberOfCells()
{
    // Without a template for its rows a game counts as empty, so no cell is asked for that could
    // not be made.
    const bool hasRow = Stage::Get().GetTemplates().Contains(Games[ShownTab()].rowTemplate);
    return hasRow ? int(Shown().history.size()) : 0;
}

ListCell* OSG_GameHistoryPopupMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    auto* row = list.GetCellView<GameHistoryCellView>(Games[ShownTab()].rowTemplate);
    // An entry that cannot be read is logged and gives a null cell, so that the exception does not
    // reach the list.
    try {
        row->Initialize(Shown().history[dataIndex]);
    } catch (const JsonError& error) {
        LogError("GetCellView", "Entry {0} cannot be read: {1}", dataIndex, error.what());
        return nullptr;
    }
    return row;
}

void OSG_GameHistoryPopupMediator::RequestPage(int list, const MVK_MetaVo& meta)
{
    MVK_GameHistoryRequestVo request;
    // The list number is the enum's value: list 2 asks for the callbreak history.
    request.gameHistoryType = MVK_GameHistoryType(list);
    request.metaVo = meta;
    appSignals->GetGameHistory.Dispatch(request, MVK_PopupNames::GAME_HISTORY_POPUP);
}

void OSG_GameHistoryPopupMediator::DrawSurroundings()
{
    const Game& game = Games[ShownTab()];
    // Picks the record through the member pointer: on tab 2 this reads stats.callbreak. It does
    // not depend on how many pages are loaded.
    const MVK_StatisticsVo& record = appModel->Profile.stats.*game.statistics;
    view->statistics->SetStatistics(record.TotalMatches(), record.winMatches, record.earnedMoney);
    view->SetHeadings(game.headings);
}

} // namespace ostrel::account
