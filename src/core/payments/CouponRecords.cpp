/*
 * Turns coupons into markup for cards and popups, and gathers their pages into one list. The text
 * methods share the helpers at the top: amounts go through CashbackText, names through
 * WithCurrencySymbol and labels through Text. Values from the server are escaped before Format
 * puts them among the tags.
 */
#include "core/payments/CouponRecords.h"

#include "core/build/MVK_Constants.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_DateTimeExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

#include <algorithm>

namespace ostrel {
namespace {

using Coupon = MVK_CouponsCellResponseVo;

QString WithCurrencySymbol(const QString& text)
{
    // Escaping comes first because the symbol put in below can be markup itself, such as a sprite
    // tag, which escaping would turn into visible characters.
    QString markup = Markup::Escape(text);
    if (const QString symbol = MVK_Constants::CURRENCY_SYMBOL(); symbol != MVK_Constants::RupeeSymbol)
        markup.replace(MVK_Constants::RupeeSymbol, symbol + u' ');
    return markup;
}

// A "rupees" bonus is a fixed amount that neither the deposit nor the cap changes. Otherwise it is
// a share of the deposit: 15 percent of 1000 is 150, which a cap of 50 cuts to 50.
QString CashbackText(const Coupon& coupon, double deposit, bool isCapped)
{
    if (coupon.bonusType == "rupees")
        return ToCurrency(ToDouble(coupon.bonusAmount));
    const double share = ToDouble(coupon.bonusAmount) / 100 * deposit;
    return ToCurrency(isCapped ? std::min(share, ToDouble(coupon.maxAmount)) : share);
}

QString Text(const MVK_ILocalizationService& texts, const char* key)
{
    return Markup::Escape(texts.GetText(key));
}

} // namespace

QString WalletName(const MVK_ILocalizationService& texts, const QString& wallet)
{
    if (wallet == u"main")
        return Text(texts, "Coupon_506");
    if (wallet == u"bonus")
        return Text(texts, "Coupon_507");
    // The two names above match in exact case only; another one is shown with its first letter
    // raised. An empty name passes through here too, and trimming takes off the space that it may
    // leave at an end of the text.
    const QString name = wallet.left(1).toUpper() + wallet.mid(1);
    return Format(Text(texts, "Coupon_508"), Markup::Escape(name)).trimmed();
}

QString MVK_CouponsCellResponseVo::GetNameText() const
{
    return WithCurrencySymbol(name);
}

QString MVK_CouponsCellResponseVo::GetCouponText(const MVK_ILocalizationService& texts, int currentAmount,
                                                 bool isAppliedCoupon, const QString& highlightColor) const
{
    const int deposit = isAppliedCoupon ? currentAmount : ToInt(minAmount);
    // The placeholders go by argument number, not by order, so an argument added in the middle
    // shifts the numbers of those after it.
    return Format("{5}  :  <color={0}>{2}</color>\n"
                  "{6}  :  <color={0}>{3}</color> ({4})\n"
                  "{7}  :  <color={0}>{1}</color>",
                  highlightColor, ToLocalDateTime(expireAt, " "), ToCurrency(double(deposit)),
                  CashbackText(*this, deposit, true), WalletName(texts, wallet),
                  Text(texts, isAppliedCoupon ? "Coupon_501" : "Coupon_502"),
                  Text(texts, isAppliedCoupon ? "Coupon_503" : "Coupon_504"), Text(texts, "Coupon_505"));
}

QString MVK_CouponsCellResponseVo::GetCouponInfoText(const MVK_ILocalizationService& texts) const
{
    // The cap takes the place of the deposit here, and the share is not capped: with a cap of 50,
    // 15 percent shows as 7.50. An unreadable cap counts as 0.
    const double cap = ParseDouble(maxAmount).value_or(0);
    return Format("<align=left><size=32><color=#FCEE22>{0}</color>\n\n{1}\n\n"
                  "    {6}\t\t:\t<color=#FCEE22>{3}</color>\n"
                  "    {7}\t\t:\t<color=#FCEE22>{4}</color> ({5})\n"
                  "    {8}\t\t\t:\t<color=#FCEE22>{2}</color></align></size>",
                  GetNameText(), WithCurrencySymbol(description), ToLocalDateTime(expireAt, " "),
                  ToCurrency(ToDouble(minAmount)), CashbackText(*this, cap, false), WalletName(texts, wallet),
                  Text(texts, "Coupon_502"), Text(texts, "Coupon_504"), Text(texts, "Coupon_505"));
}

QString MVK_CouponsCellResponseVo::GetFooterMessage(const MVK_ILocalizationService& texts, const QString& textColor,
                                                    const QString& highlightColor) const
{
    // The sentence is the text's: in Hindi the highlighted words stand in its middle.
    const QString sentence = texts.GetText(isOnlyForFirstDeposit ? "Coupon_509" : "Coupon_510");
    return Format("<color={0}>" + sentence, textColor, highlightColor, limit);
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
    // Amounts are compared as numbers, so "20" comes before "100". An unreadable amount counts as
    // 0 and goes first, and equal amounts keep the server's order.
    std::ranges::stable_sort(usable, {},
                             [](const Coupon& coupon) { return ParseDouble(coupon.minAmount).value_or(0); });
    // Only the new page is sorted. Coupons gathered earlier keep their places, even when a later
    // page brings a smaller deposit.
    items += usable;
    meta = page.meta;
    isLoaded = true;
}

} // namespace ostrel
