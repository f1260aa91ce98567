/*
 * Fetches one page of a table's rounds and passes the answer to the popup. The command takes the
 * request and the table's id from its signal data, builds the address from them, and leaves
 * delivery to the game's subclass.
 */
#include "games/common/history/RoundHistory.h"

#include "core/requests/MVK_PanelConstants.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "platform/net/Address.h"
#include "platform/routines/Clock.h"

namespace ostrel::games {

RoundHistoryPopupVo::RoundHistoryPopupVo(const QString& popupName)
    : MVK_PopupVo(popupName, MVK_PanelConstants::PopupLayer + 1)
    , DateAndTime(Clock::Get().UtcNow())
{
    RemoveSamePanels = true;
}

void GetRoundHistoryCommand::Execute()
{
    MVK_RetryOrCancelCommand::Execute();
    // The order is fixed by the signal: the request at 0, the table's id at 1.
    const auto request = MVK_SignalDataParser::Parse<RoundHistoryRequestVo>(data, 0);
    const auto tableId = MVK_SignalDataParser::Parse<QString>(data, 1);
    PanelName = PopupName();
    SendGet(RoundHistoryAddress(Endpoint(), tableId, request.metaVo));
}

void GetRoundHistoryCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    Deliver(response);
    MVK_RetryOrCancelCommand::OnSuccess(response);
}

QString RoundHistoryAddress(const QString& endpoint, const QString& tableId, const MVK_MetaVo& meta)
{
    // A skip of 5 and a limit of 5 go in after the table's id, in that order.
    return FormatAddress(endpoint, tableId, meta.skip, meta.limit);
}

} // namespace ostrel::games
