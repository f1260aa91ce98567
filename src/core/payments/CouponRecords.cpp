#include "core/payments/CouponRecords.h"

#include "core/build/MVK_Constants.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_DateTimeExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

#include <algorithm>

namespace ostrel {
namespace {

using Coupon = MVK_CouponsCellResponseVo;

QString WithCurrencySymbol(const QString& text)
{
    QString markup = Markup::Escape(text);
    if (const QString symbol = MVK_Constants::CURRENCY_SYMBOL(); symbol != MVK_Constants::RupeeSymbol)
        markup.replace(MVK_Constants::RupeeSymbol, symbol + u' ');
    return markup;
}

QString CashbackText(const Coupon& coupon, double deposit, bool isCapped)
{
    if (coupon.bonusType == "rupees")
        return ToCurrency(ToDouble(coupon.bonusAmount));
    const double share = ToDouble(coupon.bonusAmount) / 100 * deposit;
    return ToCurrency(isCapped ? std::min(share, ToDouble(coupon.maxAmount)) : share);
}

QString WalletName(const Coupon& coupon)
{
    return Markup::Escape(coupon.wallet.left(1).toUpper() + coupon.wallet.mid(1) + " Wallet").trimmed();
}

} // namespace

QString MVK_CouponsCellResponseVo::GetNameText() const
{
    return WithCurrencySymbol(name);
}

QString MVK_CouponsCellResponseVo::GetCouponText(int currentAmount, bool isAppliedCoupon,
                                                 const QString& highlightColor) const
{
    const int deposit = isAppliedCoupon ? currentAmount : ToInt(minAmount);
    return Format("{5}Deposit  :  <color={0}>{2}</color>\n"
                  "{6}Cashback  :  <color={0}>{3}</color> ({4})\n"
                  "Expires on  :  <color={0}>{1}</color>",
                  highlightColor, ToLocalDateTime(expireAt, " "), ToCurrency(double(deposit)),
                  CashbackText(*this, deposit, true), WalletName(*this), isAppliedCoupon ? "" : "Minimum ",
                  isAppliedCoupon ? "" : "Maximum ");
}

QString MVK_CouponsCellResponseVo::GetCouponInfoText() const
{
    const double cap = ParseDouble(maxAmount).value_or(0);
    return Format("<align=left><size=32><color=#FCEE22>{0}</color>\n\n{1}\n\n"
                  "    Minimum Deposit\t\t:\t<color=#FCEE22>{3}</color>\n"
                  "    Maximum Cashback\t\t:\t<color=#FCEE22>{4}</color> ({5})\n"
                  "    Expires on\t\t\t:\t<color=#FCEE22>{2}</color></align></size>",
                  GetNameText(), WithCurrencySymbol(description), ToLocalDateTime(expireAt, " "),
                  ToCurrency(ToDouble(minAmount)), CashbackText(*this, cap, false), WalletName(*this));
}

QString MVK_CouponsCellResponseVo::GetFooterMessage(const QString& textColor, const QString& highlightColor) const
{
    const QString condition = isOnlyForFirstDeposit ? "only on first deposit" : Format("{0}</color> time(s).", limit);
    return Format("<color={0}>*This coupon is applicable <color={1}>{2}", textColor, highlightColor, condition);
}

void MVK_CouponsCellResponseVo::Fields(JsonFields& f)
{
    f("limit", limit)("isForAll", isForAll)("isDeleted", isDeleted)("isOnlyForFirstDeposit", isOnlyForFirstDeposit);
    f("status", status)("description", description)("name", name)("minAmount", minAmount)("maxAmount", maxAmount);
    f("bonusAmount", bonusAmount)("bonusType", bonusType)("wallet", wallet)("promoCode", promoCode);
    f("createdAt", createdAt)("expireAt", expireAt);
}

void MVK_CouponsResponseVo::AddData(const MVK_CouponsResponseVo& page)
{
    QList<Coupon> usable = page.items;
    usable.removeIf(
        [](const Coupon& coupon) { return coupon.status.compare("limitExceeded", Qt::CaseInsensitive) == 0; });
    std::ranges::stable_sort(usable, {},
                             [](const Coupon& coupon) { return ParseDouble(coupon.minAmount).value_or(0); });
    items += usable;
    meta = page.meta;
    isLoaded = true;
}

} // namespace ostrel
