/*
 * Sends withdrawals and conversions to the main balance, and fetches verified accounts, tax
 * details and invoices. The two orders share PayoutOrderCommand: Execute passes the order to
 * SendOrder, and the answer ends in OnSuccess or OnFailure, which announce a status and ask for a
 * fresh profile. The subclasses supply the signal, the analytics events and the explanation of a
 * refusal. The other commands pass their answers on through signals of their own.
 */
#include "services/payouts/PayoutCommands.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/payments/PayoutRecords.h"
#include "core/payments/TaxRecords.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "platform/text/Markup.h"

#include <QRegularExpression>

namespace ostrel::services {

using MVK_SignalDataParser::Parse;

namespace {

/// Empty when the text has no digits.
QString FirstNumberIn(const QString& text)
{
    // Takes the first run of digits only: "Limit 5000 in 30 days" gives 5000.
    return QRegularExpression("[0-9]+").match(text).captured();
}

/// A notice whose message is already in the player's language.
MVK_ConfirmationPopupVo LocalizedNotice(const QString& heading, const QString& message)
{
    auto dialog = Notice(heading, message);
    // The message has already been through GetText, so it must not be looked up as a key again.
    dialog.IsMessageKey = false;
    return dialog;
}

} // namespace

void PayoutOrderCommand::SendOrder(const QString& endpoint, const MVK_BackendRequestVo& order,
                                   const QString& orderAmount)
{
    // Kept for AnnounceOwnStatus, which has no outcome from the backend to take the amount from.
    amount = orderAmount;
    SendPost(endpoint, order);
}

void PayoutOrderCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    // An outcome without a status is treated like no outcome at all, and is announced as pending.
    if (const auto outcome = response.GetData<PayoutOutcome>(); outcome && !outcome->status.isEmpty()) {
        ReportOutcome(*outcome);
        StatusSignal().Dispatch(response);
    } else {
        // The order was accepted. Calling it failed would invite the player to place it again.
        AnnounceOwnStatus("pending");
    }
    MVK_BackendCommand::OnSuccess(response);
    appSignals->GetProfile.Dispatch("");
}

void PayoutOrderCommand::OnFailure(const MVK_BackendResponseVo& response, bool, bool showQuitOnRetry)
{
    // A refusal that the subclass does not recognise opens no notice here, but the failed status
    // below still goes out.
    ExplainRefusal(RefusalOf(response));
    AnnounceOwnStatus("failed");
    // The caller's wish to retry is left unnamed above, and false is passed in its place, so the
    // base class is told not to retry whatever was asked.
    MVK_BackendCommand::OnFailure(response, false, showQuitOnRetry);
    appSignals->GetProfile.Dispatch("");
}

void PayoutOrderCommand::AnnounceOwnStatus(const QString& status)
{
    // Goes out on the same signal as a real answer, so listeners need no second path for an
    // outcome made up here.
    StatusSignal().Dispatch(PayoutOutcome(status, "Not Available", amount));
}

void MVK_GetWithdrawOrderCommand::Execute()
{
    MVK_BackendCommand::Execute();
    const auto order = Parse<MVK_WithdrawRequestVo>(data, 0);
    SendOrder(MVK_RequestEndpoints::WITHDRAW_ORDER, order, order.amount);
}

Signal<MVK_BackendResponseVo>& MVK_GetWithdrawOrderCommand::StatusSignal()
{
    return appSignals->SetWithdrawStatus;
}

void MVK_GetWithdrawOrderCommand::ReportOutcome(const PayoutOutcome& outcome)
{
    // The amount is logged for a success only. The four other known statuses become part of the
    // event's name in lower case: manualReview gives withdraw_unsuccessful_manualreview. An
    // unknown status leaves no event, though OnSuccess still dispatches it.
    if (outcome.status == "success")
        analyticsService->LogEvent("withdraw_successful", outcome.amount);
    else if (QStringList{"manualReview", "pending", "failed", "refund"}.contains(outcome.status))
        analyticsService->LogEvent("withdraw_unsuccessful_" + outcome.status.toLower());
}

void MVK_GetWithdrawOrderCommand::ExplainRefusal(const MVK_BackendErrorResponseVo& refusal)
{
    // The limit is read out of the refusal's text, and is used by the daily and the lifetime case
    // below. The cases are tried in order and the first match wins.
    const QString limit = FirstNumberIn(refusal.message);
    if (refusal.HasWithdrawOrderFailed()) {
        OpenWithdrawFailedConfirmationPopup(localizationService->GetText("Confirmation_071"));
    } else if (refusal.HasExceededDailyWithdrawLimit()) {
        OpenWithdrawFailedConfirmationPopup(Around("Confirmation_072", limit, "Confirmation_073"));
    } else if (refusal.HasExceededLifetimeWithdrawLimit()) {
        // The one refusal whose button does something more: it leads on to the withdrawExpired
        // banner.
        OpenWithdrawFailedConfirmationPopup(LifetimeLimitMessage(limit),
                                            Callback([this] { OpenBannerPopup("withdrawExpired"); }));
    } else if (refusal.IsWithdrawDetailsInvalid()) {
        OpenWithdrawFailedConfirmationPopup(localizationService->GetText("Confirmation_100"));
    } else if (refusal.HasWithdrawFailedDueToKYCName()) {
        // This text comes from the backend and not from a key, so it is escaped; a character such
        // as < could otherwise be read as markup.
        OpenPanel(TextNotice("Confirmation_010", Markup::Escape(refusal.message)));
    } else if (refusal.IsFailureDueToUnsupportedGateway()) {
        OpenWithdrawFailedConfirmationPopup(localizationService->GetText("Confirmation_052"));
    }
}

void MVK_GetWithdrawOrderCommand::OpenWithdrawFailedConfirmationPopup(const QString& message,
                                                                      std::function<void()> onOkay)
{
    auto dialog = LocalizedNotice("Confirmation_010", message);
    dialog.OnYesButtonClicked = std::move(onOkay);
    OpenPanel(std::move(dialog));
}

QString MVK_GetWithdrawOrderCommand::LifetimeLimitMessage(const QString& limit) const
{
    // Without a number, the sentence built around the limit would have a gap, so a text that needs
    // no value takes its place.
    if (limit.isEmpty())
        return localizationService->GetText("Confirmation_099");
    return Around("Confirmation_101", ToCurrency(ToDouble(limit)), "Confirmation_102");
}

QString MVK_GetWithdrawOrderCommand::Around(const QString& firstKey, const QString& value,
                                            const QString& secondKey) const
{
    // With a value of 500, the result is the first text, a space, 500, a space and the second
    // text.
    return Format("{0} {1} {2}", localizationService->GetText(firstKey), value,
                  localizationService->GetText(secondKey));
}

void MVK_GetConvertToMainOrderCommand::Execute()
{
    MVK_BackendCommand::Execute();
    const auto order = Parse<MVK_ConvertToMainRequestVo>(data, 0);
    SendOrder(MVK_RequestEndpoints::CONVERT_TO_MAIN_ORDER, order, order.amount);
}

Signal<MVK_BackendResponseVo>& MVK_GetConvertToMainOrderCommand::StatusSignal()
{
    return appSignals->SetConvertToMainStatus;
}

void MVK_GetConvertToMainOrderCommand::ReportOutcome(const PayoutOutcome& outcome)
{
    // Only these two statuses leave an event; a pending conversion, for example, is not logged.
    if (outcome.status == "success")
        analyticsService->LogEvent("convert_to_main_successful", outcome.amount);
    else if (outcome.status == "failed")
        analyticsService->LogEvent("convert_to_main_unsuccessful");
}

void MVK_GetConvertToMainOrderCommand::ExplainRefusal(const MVK_BackendErrorResponseVo& refusal)
{
    // Any other refusal shows no notice from here; the player's screen learns of it through the
    // failed status.
    if (refusal.HasConversionFailed())
        OpenPanel(LocalizedNotice("Confirmation_105", localizationService->GetText("Confirmation_106")));
}

void MVK_GetVerifiedAccountsCommand::Execute()
{
    MVK_BackendCommand::Execute();
    SendGet(MVK_RequestEndpoints::VERIFIED_ACCOUNT);
}

void MVK_GetVerifiedAccountsCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    // Passed on unread, so making sense of the accounts is left to the listeners.
    appSignals->SetVerifiedAccounts.Dispatch(response);
    MVK_BackendCommand::OnSuccess(response);
}

void MVK_GetTDSDetailsCommand::Execute()
{
    MVK_BackendCommand::Execute();
    SendGet(MVK_RequestEndpoints::TDS_DETAILS);
}

void MVK_GetTDSDetailsCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    // Tested before the signal goes out, so that listeners are not handed an answer without
    // details in it.
    if (!response.GetData<MVK_TDSDetailsResponseVo>())
        return OnUnreadableAnswer();
    appSignals->SetTDSDetails.Dispatch(response);
    MVK_BackendCommand::OnSuccess(response);
}

void MVK_GetTDSDetailsCommand::OnCancel()
{
    // The empty value tells listeners that the request has ended without details; they would
    // otherwise hear nothing from this command.
    appSignals->SetTDSDetails.Dispatch(std::nullopt);
    MVK_BackendCommand::OnCancel();
}

void MVK_GenerateInvoiceCommand::Execute()
{
    MVK_BackendCommand::Execute();
    SendPost(MVK_RequestEndpoints::GENERATE_INVOICE, Parse<MVK_GenerateInvoiceVo>(data, 0));
}

void MVK_GenerateInvoiceCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    // The order's id is parsed again from the command's own data, so that a listener can tell
    // which order the answer belongs to.
    appSignals->SetInvoice.Dispatch(Parse<MVK_GenerateInvoiceVo>(data, 0).orderId, response.data);
    MVK_BackendCommand::OnSuccess(response);
}

} // namespace ostrel::services
