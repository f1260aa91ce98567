/*
 * Shows one history entry in a list cell and opens its details on a click. The cell parses the
 * JSON into its own record and draws from that; a click sends the record through ViewClickAction
 * to the mediator, which builds the dialog from it alone.
 */
#include "games/megatournament/history/MT_GameHistoryCellView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_DateTimeExtensions.h"
#include "core/requests/MVK_Dialogs.h"
#include "platform/text/Markup.h"

namespace ostrel::megatournament {

namespace {
constexpr int DetailsFontSize = 30;
} // namespace

void MT_GameHistoryCellView::OnCreate()
{
    ListenToClick(viewButton->Clicked, [this] { ViewClickAction.Dispatch(gameHistoryCellVo); });
}

void MT_GameHistoryCellView::Initialize(const Json& entry)
{
    gameHistoryCellVo = FromJsonValue<MT_GameHistoryCellVo>(entry);
    Initialize();
}

void MT_GameHistoryCellView::Initialize()
{
    dateTimeText->SetText(ToLocalDateTime(gameHistoryCellVo.endAt, "\n"));
    tournamentIdText->SetText(Markup::Escape(gameHistoryCellVo.tournamentId));
    joinFeeText->SetText(ToCurrency(gameHistoryCellVo.joinFee));
    winAmountText->SetText(ToCurrency(gameHistoryCellVo.winAmount));
}

// The base class refreshes first, then the labels are written again from the stored record, with
// no new JSON needed.
void MT_GameHistoryCellView::RefreshCellView()
{
    GameHistoryCellView::RefreshCellView();
    Initialize();
}

void MT_GameHistoryCellMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->ViewClickAction, &MT_GameHistoryCellMediator::OpenDetails);
}

void MT_GameHistoryCellMediator::OpenDetails(const MT_GameHistoryCellVo& entry)
{
    // The title is escaped here, while DetailsText escapes its own parts; escaping its result
    // again would spoil the text.
    auto dialog = TextNotice(Markup::Escape(entry.tournamentName), entry.DetailsText());
    dialog.TextAlignment = Qt::AlignLeft;
    dialog.FontSize = DetailsFontSize;
    OpenPanel(std::move(dialog));
}

} // namespace ostrel::megatournament
