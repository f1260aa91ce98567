/*
 * Turns one row of the transaction history into what the player reads: a signed and coloured
 * amount, a message of labelled lines, and the keys of a heading and a footer. The message is put
 * together from small builders, each of which returns an empty string when its fact is missing or
 * does not apply to the tab or status. Nothing here changes the row or keeps state, so the texts
 * can be built again at any time, such as after a change of language.
 */
#include "account/history/TransactionDetails.h"

#include "account/orders/StatusName.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_DateTimeExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/payments/CouponRecords.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"
#include "ui/theme/Theme.h"

namespace ostrel::account {

namespace {

using Tab = MVK_TransactionHistoryType;
using Markup::Escape;
using Texts = MVK_ILocalizationService;

constexpr int TournamentNameLength = 20;

/// The label is a key. The tabs make columns, so the colons line up whatever the label's length in either language.
/// There is no line without a value.
QString Line(const Texts& texts, const char* label, const QString& markup)
{
    // Only the label is escaped here. The value goes in as markup, so callers must escape any raw
    // text of the row themselves.
    return markup.isEmpty() ? QString() : Format("\t{0}\t:\t{1}\n", Escape(texts.GetText(label)), markup);
}

QString Capitalized(const QString& text)
{
    // The first letter is raised before escaping, so "ludo" becomes "Ludo" and no escape sequence
    // is altered. An empty text stays empty, and Line then drops it.
    return Escape(text.left(1).toUpper() + text.mid(1));
}

/// Amounts arrive as texts, written as the server pleases; shown, they look like every other amount.
QString Money(const QString& amount)
{
    return ToCurrency(ToDouble(amount));
}

bool IsPositive(const QString& amount)
{
    // An amount of "0" counts as absent, just as an empty one does, so no line is spent on it.
    return !amount.isEmpty() && ToFloat(amount) > 0;
}

// Shows the amount with a localised note in brackets behind it, or nothing at all unless the
// amount is above zero.
QString Reward(const Texts& texts, const char* label, const QString& amount)
{
    return IsPositive(amount)
        ? Line(texts, label, Format("{0} ({1})", Money(amount), Escape(texts.GetText("TransactionHistory_520"))))
        : QString();
}

} // namespace

QString TransactionDetails::GetAmount() const
{
    const auto amount = [this](const QColor& color, const char* sign) {
        return Format("<color={0}>{1}{2}</color>", color.name(), sign, Money(row.amount));
    };
    // The statuses are compared in their exact case. Pending and failed amounts get a colour but
    // no sign.
    if (row.status == u"pending")
        return amount(Theme::Highlight, "");
    if (row.status == u"failed")
        return amount(Theme::Danger, "");
    // Must stand before the general success case: a successful withdrawal of 50 is shown with "-
    // ", while the same status on another tab gives "+ ". A refund takes the plus sign even on the
    // withdrawals tab.
    if (row.status == u"success" && tab == Tab::Withdrawals)
        return amount(Theme::Danger, "- ");
    if (row.status == u"success" || row.status == u"refund")
        return amount(Theme::Success, "+ ");
    // Any other status, an empty one included, leaves the amount unsigned in the ordinary text
    // colour.
    return amount(Theme::Text, "");
}

QString TransactionDetails::GetFormattedMessage(const Texts& texts) const
{
    // The order of this list is the order on screen. Parts that do not apply are empty and vanish
    // in the join. The amount's markup is never empty, so there is at least one line whose break
    // can be chopped off.
    const QStringList parts{
        Line(texts, "TransactionHistory_508", Escape(row.orderId)),
        Line(texts, "TransactionHistory_509", ToLocalDateTime(row.createdAt, ",  ")),
        Line(texts, "TransactionHistory_510", Capitalized(row.game)),
        Line(texts, "TransactionHistory_511", row.status.isEmpty() ? QString() : StatusName(texts, row.status)),
        Line(texts, "TransactionHistory_506", GetAmount()),
        GetSettlement(texts),
        Line(texts, "TransactionHistory_516", Escape(row.payoutType.isEmpty() ? row.paymentMethod : row.payoutType)),
        GetRecordsType(texts),
        GetAccountVerificationCharges(texts),
        GetTDSDetails(texts),
        GetCouponDetails(texts),
    };
    // The last line's break would leave an empty line.
    return parts.join(QString()).chopped(1);
}

QString TransactionDetails::GetHeading() const
{
    // Indexed by the value of the tab, so the order must follow the enum, and a new tab needs its
    // own key here. Conversions take their own heading whatever the tab.
    static const QStringList byTab{"TransactionHistory_005", "TransactionHistory_006", "TransactionHistory_007",
                                   "TransactionHistory_009"};
    return IsConversionMode() ? "TransactionHistory_010" : byTab[int(tab)];
}

QString TransactionDetails::GetFooterMessage() const
{
    return IsTaxedWithdrawal() ? "BankTransfer_007" : "";
}

bool TransactionDetails::CanShowInvoiceButton() const
{
    return tab == Tab::Deposits && HasStatusInAnyCase("success") && !IsConversionMode();
}

bool TransactionDetails::HasStatusInAnyCase(const char* status) const
{
    return row.status.compare(status, Qt::CaseInsensitive) == 0;
}

bool TransactionDetails::IsTaxedWithdrawal() const
{
    return tab == Tab::Withdrawals && row.taxDeduction.isTdsDeducted;
}

QString TransactionDetails::GetSettlement(const Texts& texts) const
{
    // Settled amount and rewards are told only for a success. The settled amount is shown even if
    // it is zero, whereas the rewards must be positive.
    if (row.status != u"success")
        return {};
    return Line(texts, "TransactionHistory_512", row.settledAmount.isEmpty() ? QString() : Money(row.settledAmount))
        + Reward(texts, "TransactionHistory_513", row.tdsReward)
        + Reward(texts, "TransactionHistory_514", row.gstReward)
        + Reward(texts, "TransactionHistory_515", row.conversionReward);
}

QString TransactionDetails::GetRecordsType(const Texts& texts) const
{
    const char* label = "TransactionHistory_517";
    const auto value = [&texts](const char* key) { return Escape(texts.GetText(key)); };
    if (row.type == u"signupBonus")
        return Line(texts, label, value("TransactionHistory_518"));
    if (row.type == u"adminRefund")
        return Line(texts, label, value("TransactionHistory_519"));
    // Types other than these three add no line. Only the tournament refund goes on to name its
    // tournament.
    if (row.type != u"ludoTournamentRefund")
        return {};
    // The name is shortened before it is escaped, so that the cut cannot fall inside an escape
    // sequence.
    return Line(texts, label, value("TransactionHistory_521"))
        + Line(texts, "TransactionHistory_522", Escape(row.tournamentId))
        + Line(texts, "TransactionHistory_523",
               Escape(GetEllipsizedSubstring(row.tournamentName, TournamentNameLength)));
}

QString TransactionDetails::GetAccountVerificationCharges(const Texts& texts) const
{
    // The line is built without Line, which would escape the size tag around the label.
    if (!IsPositive(row.accountVerificationCharges) || HasStatusInAnyCase("ManualReview"))
        return {};
    // The longest label, set smaller so that its column stays as narrow as the others.
    return Format("\t<size=26>{0}</size>\t:\t{1}\n", Escape(texts.GetText("TransactionHistory_524")),
                  Money(row.accountVerificationCharges));
}

QString TransactionDetails::GetTDSDetails(const Texts& texts) const
{
    if (!IsTaxedWithdrawal() || !HasStatusInAnyCase("success"))
        return {};
    return Line(texts, "TransactionHistory_525", ToCurrency(ToDouble(row.taxDeduction.tdsAmount)))
        + Line(texts, "TransactionHistory_526", Escape(row.taxDeduction.financialYear));
}

QString TransactionDetails::GetCouponDetails(const Texts& texts) const
{
    const auto& coupon = row.couponDetails;
    // A coupon is mentioned only on the deposits tab, and it may be absent there too, so it is
    // checked before its fields are read.
    if (tab != Tab::Deposits || !coupon)
        return {};
    return Line(texts, "TransactionHistory_530", Escape(coupon->promoCode))
        + Line(texts, "TransactionHistory_531",
               Format("{0} ({1})", Money(coupon->bonusAmount), WalletName(texts, coupon->wallet)));
}

} // namespace ostrel::account
