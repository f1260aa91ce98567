/*
 * Carries the requests about the wallet, deposits, coupons and the coin price to the backend and
 * passes the answers on as signals. In each command Execute reads its arguments from the signal
 * data and sends one request, and the outcome arrives in OnSuccess or OnFailure. An answer that
 * cannot be read goes to OnUnreadableAnswer before any state changes or signal is sent. The order
 * and status commands also share the list of pending deposits: the first adds an order, the second
 * keeps it or removes it.
 */
#include "services/deposits/DepositCommands.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/payments/CouponRecords.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/services/MVK_IPaymentService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "platform/net/Address.h"
#include "platform/text/Markup.h"
#include "services/deposits/PendingDeposits.h"

namespace ostrel::services {

using MVK_SignalDataParser::Parse;

namespace {

// The values that SetDepositStatus carries. The last three are also compared with the status in
// the backend's answer, so their spelling must match it; Processing is only sent from here, once a
// payment has been handed over.
const QString Processing = "processing";
const QString Pending = "pending";
const QString Success = "success";
const QString Failed = "failed";

/// The dialog for a refused coupon or a fault of the server; nothing for any other failure.
std::optional<MVK_ConfirmationPopupVo> CouponRefusalNotice(const MVK_ILocalizationService& texts,
                                                           const MVK_BackendResponseVo& response, const QString& code)
{
    // No readable error record, for example when the request got no answer, means that there is no
    // refusal to explain.
    const auto refusal = response.GetData<MVK_BackendErrorResponseVo>();
    if (!refusal)
        return std::nullopt;

    // The code is escaped because the message is shown as markup, where characters in it could be
    // taken for tags. The heading remains a key.
    const auto notice = [&](const QString& heading, const char* message) {
        return TextNotice(heading, Format(texts.GetText(message), Markup::Escape(code)));
    };
    // The first match wins, so a response that fits several cases still gives one dialog.
    if (refusal->IsCouponInvalid())
        return notice("Confirmation_067", "Coupon_511");
    if (refusal->IsCouponForFirstDeposit())
        return notice("Confirmation_070", "Coupon_512");
    if (refusal->IsCouponExpired())
        return notice("Confirmation_068", "Coupon_513");
    if (refusal->IsCouponAlreadyUsed())
        return notice("Confirmation_069", "Coupon_514");
    if (refusal->IsCouponNotApplicableForUser())
        return notice("Confirmation_070", "Coupon_515");
    if (refusal->IsInternalServerError())
        return TextNotice("Common_005", Markup::Escape(texts.GetText("Coupon_516")));
    return std::nullopt;
}

} // namespace

void MVK_GetWalletCommand::Execute()
{
    MVK_BackendCommand::Execute();
    SendGet(MVK_RequestEndpoints::WALLET);
}

void MVK_GetWalletCommand::OnRetry()
{
    MVK_BackendCommand::OnRetry();
    Resend();
}

void MVK_GetWalletCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    const auto wallet = response.GetData<MVK_WalletResponseVo>();
    if (!wallet)
        return OnUnreadableAnswer();
    // SetWallet carries no data, so the profile must hold the new balances before listeners hear
    // of it.
    appModel->Profile.wallet = *wallet;
    appSignals->SetWallet.Dispatch();
    MVK_BackendCommand::OnSuccess(response);
}

void MVK_GetDepositOrderCommand::Execute()
{
    MVK_BackendCommand::Execute();
    // Kept beyond this call: the outcome methods need its amount, promo code and payment method.
    depositOrderRequestVo = Parse<MVK_DepositOrderRequestVo>(data, 0);
    SendPost(MVK_RequestEndpoints::DEPOSIT_ORDER, depositOrderRequestVo);
}

void MVK_GetDepositOrderCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    const auto order = response.GetData<MVK_DepositOrderResponseVo>();
    // Without an id the payment could not be followed up, as both the pending list and the status
    // request go by it.
    if (!order || order->orderId.isEmpty())
        return OnUnreadableAnswer();

    // Remembered before the payment starts: the player may spend minutes in the payment app, and the program may end
    // before the first status answer.
    if (appModel->AppConfig.payments.IsPendingIdsStatusCheckEnabled())
        PendingDeposits(appModel->PersistentData).Add(order->orderId);
    const bool isPayingViaUPI = depositOrderRequestVo.isPayingViaUPI;
    paymentService->Pay(order->gateway, isPayingViaUPI, order->orderId, order->GetSessionData(isPayingViaUPI));
    // The payment has only been handed over here. Success or failure is announced later, by the
    // status command.
    appSignals->SetDepositStatus.Dispatch(Processing, order->orderId, depositOrderRequestVo.amount);
    MVK_BackendCommand::OnSuccess(response);
}

// An unsupported gateway is checked first and uses a message key; otherwise a coupon refusal is
// looked for. With either notice, the base class is told not to retry, since its dialog already
// leads to OnCancel. Other failures keep the caller's choice about retrying.
void MVK_GetDepositOrderCommand::OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry,
                                           bool showQuitOnRetry)
{
    auto notice = RefusalOf(response).IsFailureDueToUnsupportedGateway()
        ? Notice("Confirmation_121", "Confirmation_052")
        : CouponRefusalNotice(*localizationService, response, depositOrderRequestVo.promoCode);
    if (notice) {
        // The button ends the deposit through OnCancel, which is what announces it as failed.
        notice->OnYesButtonClicked = Callback(&MVK_GetDepositOrderCommand::OnCancel);
        OpenPanel(*notice);
    }
    MVK_RetryOrCancelCommand::OnFailure(response, shouldRetry && !notice, showQuitOnRetry);
}

void MVK_GetDepositOrderCommand::OnCancel()
{
    // The id is empty because the request brought back no order; the amount comes from the
    // request.
    appSignals->SetDepositStatus.Dispatch(Failed, "", depositOrderRequestVo.amount);
    MVK_BackendCommand::OnCancel();
}

// The second argument asks for a silent check: no SetDepositStatus is sent, but the pending list
// and the purchase analytics are still updated.
void MVK_GetDepositStatusCommand::Execute()
{
    MVK_BackendCommand::Execute();
    orderID = Parse<QString>(data, 0);
    onlyAnalyticsRequired = Parse<bool>(data, 1);
    SendGet(FormatAddress(MVK_RequestEndpoints::DEPOSIT_STATUS, orderID));
}

// Pending keeps the order listed, while success and failure take it off, so that later checks of
// the list do not ask about it and report it again. A status with any other wording is announced
// if the check is not silent, but leaves the list as it was.
void MVK_GetDepositStatusCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    const auto deposit = response.GetData<MVK_DepositStatusResponseVo>();
    if (!deposit || deposit->status.isEmpty())
        return OnUnreadableAnswer();

    if (!onlyAnalyticsRequired)
        Announce(deposit->status);
    if (deposit->status == Pending) {
        // Normally listed since the order was created; adding it again keeps the first time, so
        // repeated checks do not put off its expiry.
        AddPendingID();
    } else if (deposit->status == Success) {
        RemoveProcessedID();
        ReportPurchase(*deposit);
    } else if (deposit->status == Failed) {
        RemoveProcessedID();
        analyticsService->LogEvent("deposit_unsuccessful");
    }
    MVK_BackendCommand::OnSuccess(response);
}

void MVK_GetDepositStatusCommand::OnFailure(const MVK_BackendResponseVo& response, bool, bool showQuitOnRetry)
{
    // The money may well have left the player's account, so no answer is not a failure.
    if (!onlyAnalyticsRequired)
        appSignals->SetDepositStatus.Dispatch(Pending, orderID, "");
    // Passes false whatever the caller wanted, so the base class is not asked to retry.
    MVK_BackendCommand::OnFailure(response, false, showQuitOnRetry);
}

// The amount is left empty, as the status command is given only the order id. A success also asks
// for the profile again, since the deposit changes what it shows.
void MVK_GetDepositStatusCommand::Announce(const QString& status)
{
    appSignals->SetDepositStatus.Dispatch(status, orderID, "");
    if (status == Pending)
        analyticsService->LogEvent("deposit_processing");
    else if (status == Success)
        appSignals->GetProfile.Dispatch("");
}

// Sends one purchase record and then a series of events, each with the deposited amount. Which
// events follow depends on the account's creation time, whether this is a first deposit, and
// whether a coupon was used.
void MVK_GetDepositStatusCommand::ReportPurchase(const MVK_DepositStatusResponseVo& deposit)
{
    const auto report = [&](const QString& event) { analyticsService->LogEvent(event, deposit.amount); };

    analyticsService->Purchased(deposit.amount, deposit.promoCode);
    report("deposit_successful");
    if (const QString& createdAt = appModel->Profile.createdAt; !createdAt.isEmpty()) {
        // The date on which the account was created, not that of the deposit, so deposits are
        // grouped by when their players joined.
        const QDate joined = ToDateTime(createdAt).date();
        report(Format("life_time_deposit_successful_{0}_{1}_{2}", joined.year(), joined.month(), joined.day()));
    }
    if (deposit.isFirstDeposit)
        report("first_time_deposit_successful");
    if (!deposit.promoCode.isEmpty()) {
        report("coupon_used");
        // In lower case, so that codes differing only in case count for the same partner.
        report(Format("coupon_partner_{0}", GetCouponPartner(deposit.promoCode).toLower()));
    }
}

void MVK_GetDepositStatusCommand::AddPendingID()
{
    if (appModel->AppConfig.payments.IsPendingIdsStatusCheckEnabled())
        PendingDeposits(appModel->PersistentData).Add(orderID);
}

// Does nothing for an order that is not listed, so a status check for any order may call it.
void MVK_GetDepositStatusCommand::RemoveProcessedID()
{
    if (appModel->AppConfig.payments.IsPendingIdsStatusCheckEnabled())
        PendingDeposits(appModel->PersistentData).Remove(orderID);
}

void MVK_GetCouponsCommand::Execute()
{
    MVK_BackendCommand::Execute();
    PanelName = MVK_PopupNames::COUPONS_POPUP;
    const auto metaVo = Parse<MVK_MetaVo>(data, 0);
    SendGet(FormatAddress(MVK_RequestEndpoints::GET_COUPONS, metaVo.skip, metaVo.limit));
}

void MVK_GetCouponsCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    // Read only to check it; listeners get the whole response and read it themselves.
    if (!response.GetData<MVK_CouponsResponseVo>())
        return OnUnreadableAnswer();
    appSignals->SetCoupons.Dispatch(response);
    MVK_BackendCommand::OnSuccess(response);
}

void MVK_GetCouponsCommand::OnCancel()
{
    // Listeners waiting for a page get an answer even though none came.
    appSignals->SetCoupons.Dispatch(MVK_BackendResponseVo().SetData("{}"));
    MVK_BackendCommand::OnCancel();
}

void MVK_GetCouponByCodeCommand::Execute()
{
    MVK_BackendCommand::Execute();
    couponCode = Parse<QString>(data, 0);
    currentAmount = Parse<int>(data, 1);
    SendGet(FormatAddress(MVK_RequestEndpoints::GET_COUPON_BY_CODE, couponCode));
}

void MVK_GetCouponByCodeCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    const auto coupon = response.GetData<MVK_CouponsCellResponseVo>();
    // The minimum arrives as text. A missing coupon and a minimum that is not a number both count
    // as unreadable.
    const auto minimum = coupon ? ParseInt(coupon->minAmount) : std::nullopt;
    if (!minimum)
        return OnUnreadableAnswer();

    minAmount = *minimum;
    // The minimum itself is enough: with a minimum of 100, an amount of 99 opens the popup and 100
    // passes the coupon on. Either way the request has succeeded, so the base class is told so.
    if (currentAmount < minAmount)
        OpenCouponInvalidConfirmationPopup(coupon->promoCode);
    else
        appSignals->SetCouponByCode.Dispatch(response);
    MVK_BackendCommand::OnSuccess(response);
}

// Without a matching refusal no dialog is opened here, and the base class alone deals with the
// failure.
void MVK_GetCouponByCodeCommand::OnFailure(const MVK_BackendResponseVo& response, bool, bool showQuitOnRetry)
{
    if (const auto notice = CouponRefusalNotice(*localizationService, response, couponCode))
        OpenPanel(*notice);
    MVK_BackendCommand::OnFailure(response, false, showQuitOnRetry);
}

// Reads minAmount, so OnSuccess must set it first.
void MVK_GetCouponByCodeCommand::OpenCouponInvalidConfirmationPopup(const QString& promoCode)
{
    const QString message = localizationService->GetText("Coupon_517");
    OpenPanel(
        TextNotice("Confirmation_070", Format(message, Markup::Escape(promoCode), ToCurrency(double(minAmount)))));
}

void MVK_GetConversionRateCommand::Execute()
{
    MVK_BackendCommand::Execute();
    SendGet(MVK_RequestEndpoints::CONVERSION_RATE);
}

void MVK_GetConversionRateCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    // A price of zero or less counts as unreadable and never reaches listeners.
    if (const auto rate = response.GetData<MVK_ConversionRateResponseVo>(); !rate || rate->conversionRate <= 0)
        return OnUnreadableAnswer();
    appSignals->SetConversionRate.Dispatch(response);
    MVK_BackendCommand::OnSuccess(response);
}

void MVK_GetConversionRateCommand::OnCancel()
{
    // An empty value instead of a response tells listeners that no rate is coming.
    appSignals->SetConversionRate.Dispatch(std::nullopt);
    MVK_BackendCommand::OnCancel();
}

} // namespace ostrel::services
