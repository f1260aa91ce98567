#include "account/history/TransactionDetails.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_DateTimeExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"
#include "ui/theme/Theme.h"

namespace ostrel::account {

namespace {

using Tab = MVK_TransactionHistoryType;
using Markup::Escape;

constexpr int TournamentNameLength = 20;

/// The label ends in the tabs that line its colon up. There is no line without a value.
QString Line(const QString& label, const QString& markup)
{
    return markup.isEmpty() ? QString() : Format("\t{0}:\t{1}\n", label, markup);
}

QString Capitalized(const QString& text)
{
    return Escape(text.left(1).toUpper() + text.mid(1));
}

/// Amounts arrive as texts, written as the server pleases; shown, they look like every other amount.
QString Money(const QString& amount)
{
    return ToCurrency(ToDouble(amount));
}

bool IsPositive(const QString& amount)
{
    return !amount.isEmpty() && ToFloat(amount) > 0;
}

QString Reward(const QString& label, const QString& amount)
{
    return IsPositive(amount) ? Line(label, Money(amount) + " (Main wallet)") : QString();
}

} // namespace

QString TransactionDetails::GetAmount() const
{
    const auto amount = [this](const QColor& color, const char* sign) {
        return Format("<color={0}>{1}{2}</color>", color.name(), sign, Money(row.amount));
    };
    if (row.status == u"pending")
        return amount(Theme::Highlight, "");
    if (row.status == u"failed")
        return amount(Theme::Danger, "");
    if (row.status == u"success" && tab == Tab::Withdrawals)
        return amount(Theme::Danger, "- ");
    if (row.status == u"success" || row.status == u"refund")
        return amount(Theme::Success, "+ ");
    return amount(Theme::Text, "");
}

QString TransactionDetails::GetFormattedMessage() const
{
    const QStringList parts{
        Line("Order Id\t\t", Escape(row.orderId)),
        Line("Date & Time\t", ToLocalDateTime(row.createdAt, ",  ")),
        Line("Game\t\t\t", Capitalized(row.game)),
        Line("Status\t\t", Capitalized(row.status)),
        Line("Amount\t\t", GetAmount()),
        GetSettlement(),
        Line("Mode\t\t\t", Escape(row.payoutType.isEmpty() ? row.paymentMethod : row.payoutType)),
        GetRecordsType(),
        GetAccountVerificationCharges(),
        GetTDSDetails(),
        GetCouponDetails(),
    };
    // The last line's break would leave an empty line.
    return parts.join(QString()).chopped(1);
}

QString TransactionDetails::GetHeading() const
{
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

QString TransactionDetails::GetSettlement() const
{
    if (row.status != u"success")
        return {};
    return Line("Settled Amount\t", row.settledAmount.isEmpty() ? QString() : Money(row.settledAmount))
        + Reward("TDS Reward\t", row.tdsReward) + Reward("GST Reward\t", row.gstReward)
        + Reward("Conv. Reward\t", row.conversionReward);
}

QString TransactionDetails::GetRecordsType() const
{
    const QString label = "Type\t\t\t";
    if (row.type == u"signupBonus")
        return Line(label, "Sign-up Bonus");
    if (row.type == u"adminRefund")
        return Line(label, "Refund");
    if (row.type != u"ludoTournamentRefund")
        return {};
    return Line(label, "Ludo Tournament") + Line("ID\t\t\t", Escape(row.tournamentId))
        + Line("Name\t\t\t", Escape(GetEllipsizedSubstring(row.tournamentName, TournamentNameLength)));
}

QString TransactionDetails::GetAccountVerificationCharges() const
{
    if (!IsPositive(row.accountVerificationCharges) || HasStatusInAnyCase("ManualReview"))
        return {};
    return Line("<size=26>Verification Charges</size>\t", Money(row.accountVerificationCharges));
}

QString TransactionDetails::GetTDSDetails() const
{
    if (!IsTaxedWithdrawal() || !HasStatusInAnyCase("success"))
        return {};
    return Line("TDS\t\t\t", ToCurrency(ToDouble(row.taxDeduction.tdsAmount)))
        + Line("TDS FY\t\t", Escape(row.taxDeduction.financialYear));
}

QString TransactionDetails::GetCouponDetails() const
{
    const auto& coupon = row.couponDetails;
    if (tab != Tab::Deposits || !coupon)
        return {};
    return Line("Coupon Code\t", Escape(coupon->promoCode))
        + Line("Coupon Reward\t", Format("{0} ({1} Wallet)", Money(coupon->bonusAmount), Capitalized(coupon->wallet)));
}

} // namespace ostrel::account
