/*
 * Stands between the deposit form and the app's signals. On registering it becomes the delegate of
 * the coupon list and asks for the first page; scrolling to the end asks for the next, with
 * isDataLoading keeping it to one request at a time. A code, typed or pressed in the list, comes
 * back through SetCouponByCode() as an offer, and the form gets the coupon once the player agrees.
 * Pay() checks the amount, then swaps this popup for the status popup and sends the order.
 */
#include "account/deposit/OSG_DepositFormMediator.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/extensions/MVK_ValidationExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/payments/DepositRecords.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/text/Markup.h"

namespace ostrel::account {

namespace {

constexpr double CouponWidth = 800;

} // namespace

void OSG_DepositFormMediator::OnRegister()
{
    OSG_OrderFormMediator::OnRegister();
    Listen(Form().CloseButtonClicked, &OSG_DepositFormMediator::Close);
    Listen(Form().ApplyCouponsButtonClicked, &OSG_DepositFormMediator::LookUpCode);
    Listen(Form().paymentButtons->OnPaymentButtonClicked, &OSG_DepositFormMediator::Pay);
    Listen(Form().couponList->Scrolled, &OSG_DepositFormMediator::OnScrolled);
    Listen(appSignals->SetCoupons, &OSG_DepositFormMediator::SetCoupons);
    Listen(appSignals->SetCouponByCode, &OSG_DepositFormMediator::SetCouponByCode);

    Form().couponList->SetDelegate(this);
    Form().couponList->ShowStatus(false);
    // Last, so that the listeners above are in place when the answer comes.
    RequestData();
}

void OSG_DepositFormMediator::RequestData()
{
    // Set before the dispatch, because SetCoupons() ignores a page nobody waits for.
    isDataLoading = true;
    appSignals->GetCoupons.Dispatch(couponsResponseVo.meta);
}

double OSG_DepositFormMediator::GetCellViewSize(int)
{
    return CouponWidth;
}

ListCell* OSG_DepositFormMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    const MVK_CouponsCellResponseVo& coupon = couponsResponseVo.items.at(dataIndex);
    const int amount = Form().Amount();
    auto* cell = list.GetCellView<OSG_CouponsCellView>();
    // The flag for an applied coupon is left at false, so a press in the list looks the code up.
    cell->Initialize({coupon, amount, amount >= ToInt(coupon.minAmount)});
    return cell;
}

void OSG_DepositFormMediator::OnScrolled()
{
    // The end may be reported many times during one scroll; a page under way or a finished list
    // asks for nothing.
    if (Form().couponList->IsAtEnd() && !isDataLoading && couponsResponseVo.meta.CanContinue())
        RequestData();
}

void OSG_DepositFormMediator::SetCoupons(const MVK_BackendResponseVo& response)
{
    // Unless this popup is waiting, the page was meant for an earlier one.
    if (!isDataLoading)
        return;

    // A request that was given up brings no page, and so ends the paging.
    couponsResponseVo.AddData(response.GetData<MVK_CouponsResponseVo>().value_or(MVK_CouponsResponseVo()));
    isDataLoading = false;
    Form().couponList->ShowStatus(true);
    // Empty here means that no page has brought a coupon, so the form keeps just the code entry.
    if (couponsResponseVo.items.isEmpty())
        Form().RemoveCouponList();
    else
        Form().couponList->ReloadData();
}

void OSG_DepositFormMediator::LookUpCode(const QString& typed)
{
    // Checked and sent in upper case, so "abc" is looked up as "ABC".
    const QString code = typed.toUpper();
    if (IsValidCouponCode(code))
        appSignals->GetCouponByCode.Dispatch(code, Form().Amount());
    else
        OpenPanel(
            TextNotice("Confirmation_047", Format(localizationService->GetText("Deposit_517"), Markup::Escape(code))));
}

void OSG_DepositFormMediator::SetCouponByCode(const MVK_BackendResponseVo& response)
{
    const auto coupon = response.GetData<MVK_CouponsCellResponseVo>();
    // An answer without a coupon, or one that arrives while the popup is closing, makes no offer.
    if (!coupon || popup->IsClosing())
        return;
    auto offer = CouponDetails(*localizationService, *coupon);
    offer.YesButtonText = "Common_017";
    offer.NoButtonText = "Common_004";
    // The coupon is captured by value, since the dialog is answered after this function has
    // returned.
    offer.OnYesButtonClicked = Guard([this, coupon] { Form().ApplyCoupon(coupon); });
    OpenPanel(std::move(offer));
}

void OSG_DepositFormMediator::Pay(bool isPayingViaUPI)
{
    const int amount = Form().Amount();
    const MVK_Limits& limits = appModel->AppConfig.limits;
    // The way of paying decides which identity limit the amount is held against.
    const QString& identityLimit = isPayingViaUPI ? limits.kycUPIDepositLimit : limits.kycOthersDepositLimit;
    if (!PassesIdentityGate(amount, identityLimit, "Confirmation_117", "Confirmation_118"))
        return;
    // The form checks a coupon's minimum only when an edit ends, so it is checked again: 300 with
    // a coupon from 500 up gives the notice and no order.
    if (amount <= 0 || amount < Form().CouponMinAmount())
        return OpenPanel(Notice("Confirmation_076", "Deposit_516"));

    // Copies the amount and the code out of the form before the popup is closed.
    const MVK_DepositOrderRequestVo order(ToText(amount), Form().CouponCode(), isPayingViaUPI);
    Close();
    OpenPopup(MVK_PopupNames::DEPOSIT_STATUS_POPUP);
    appSignals->GetDepositOrder.Dispatch(order);
}

void OSG_DepositFormMediator::Close()
{
    // Keeps a second press from paying again while the popup closes.
    Form().paymentButtons->SetInteractable(false);
    ClosePanel();
}

} // namespace ostrel::account
