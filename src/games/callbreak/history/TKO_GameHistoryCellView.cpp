/*
 * Fills a history row from its JSON entry and asks for that game's scoreboard when the button is
 * pressed. `Initialize` stores the record and redraws from it; the press sends the stored table id
 * through a signal, which the mediator turns into a popup.
 */
#include "games/callbreak/history/TKO_GameHistoryCellView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_DateTimeExtensions.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/callbreak/TKO_Constants.h"
#include "games/callbreak/scoreboard/TKO_ScoreboardPopupView.h"

namespace ostrel::callbreak {

void TKO_GameHistoryCellView::Initialize(const Json& entry)
{
    gameHistoryCellVo = FromJsonValue<TKO_GameHistoryCellVo>(entry);
    RefreshCellView();
}

void TKO_GameHistoryCellView::RefreshCellView()
{
    const TKO_GameHistoryCellVo& game = gameHistoryCellVo;
    dateTimeText->SetText(ToLocalDateTime(game.startedAt, "\n"));
    tableIdText->SetText(game.GetTableText(localizationService->GetText("TKO_History_501")));
    entryAmountText->SetText(game.GetJoinFee(localizationService->GetText("Lobby_505")));
    winOrLossText->SetText(ToCurrency(game.winLoseAmount));
    // The colour follows the outcome text and not the sign of the amount: any outcome but "won" is
    // red.
    winOrLossText->SetColor(game.IsWon() ? QColor(Qt::green) : QColor(Qt::red));
}

void TKO_GameHistoryCellView::OnCreate()
{
    GameHistoryCellView::OnCreate();
    // The id is read at the press and not when the listener is set up, so a cell given another
    // entry opens the game it now shows.
    ListenToClick(viewButton->Clicked, [this] { ViewClickAction.Dispatch(gameHistoryCellVo.tableId); });
}

void TKO_GameHistoryCellMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->ViewClickAction, [this](const QString& tableId) {
        OpenPanel(TKO_ScoreboardPopVo(TKO_PanelConstants::TKO_PopupNames::SCOREBOARD_POPUP_OSG, false, tableId));
    });
}

} // namespace ostrel::callbreak
