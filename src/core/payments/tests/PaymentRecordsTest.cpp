/*
 * Checks the payment records by their visible results: the markup of coupons, the order of
 * gathered pages, the session data of gateways, the price of coins and the JSON of payouts. Most
 * records are read from short JSON texts, so their keys are tested along with their methods.
 * Coupon texts are compared in English, from the application's own table.
 */
#include "core/build/tests/RunningBuild.h"
#include "core/payments/CouponRecords.h"
#include "core/payments/DepositRecords.h"
#include "core/payments/PayoutRecords.h"
#include "platform/text/Markup.h"
#include "support/Paths.h"
#include "support/SilentServices.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

namespace ostrel {
namespace {

using PaymentRecords = test::RunningBuild;
using testing::HasSubstr;

/// The application's own texts, in English.
const test::SilentTexts& English()
{
    // Static, since callers get a reference, and the table inside is read just once. A key without
    // an English text gives the key itself, so a missing text shows up in a failed comparison.
    static const test::SilentTexts texts([](const QString& key) {
        static const QJsonObject table = [] {
            QFile file(test::SourcePath("src/core/texts/texts.json"));
            file.open(QIODevice::ReadOnly);
            return QJsonDocument::fromJson(file.readAll()).object();
        }();
        return table[key]["en"].toString(key);
    });
    return texts;
}

MVK_CouponsCellResponseVo PercentCoupon()
{
    auto coupon = FromJson<MVK_CouponsCellResponseVo>(
        R"({"minAmount":"100.00","maxAmount":"50","bonusAmount":"15","bonusType":"percent","wallet":"bonus","limit":2})");
    // Set by hand as a local time, so the expected expiry does not depend on the machine's time
    // zone.
    coupon.expireAt = QDateTime(QDate(2030, 1, 2), QTime(15, 4));
    return coupon;
}

TEST_F(PaymentRecords, ACouponShowsItsCashback)
{
    auto coupon = PercentCoupon();
    // The coupon is not applied, so 999 is ignored and the smallest deposit counts: 15 percent of
    // 100 is 15, below the cap of 50.
    EXPECT_EQ(coupon.GetCouponText(English(), 999, false, "red").toStdString(),
              "Minimum Deposit  :  <color=red>₹ 100.00</color>\n"
              "Maximum Cashback  :  <color=red>₹ 15.00</color> (Bonus Wallet)\n"
              "Expires on  :  <color=red>02/01/2030 03:04 PM</color>");
    // Once applied, the given amount counts: 15 percent of 1000 is 150, cut to the cap of 50.
    EXPECT_THAT(coupon.GetCouponText(English(), 1000, true, "red").toStdString(),
                HasSubstr("\nCashback  :  <color=red>₹ 50.00<"));
    EXPECT_THAT(coupon.GetCouponInfoText(English()).toStdString(), HasSubstr(">₹ 7.50<"));
    EXPECT_EQ(coupon.GetFooterMessage(English(), "a", "b"),
              "<color=a>*This coupon is applicable <color=b>2</color> time(s).");
    EXPECT_THAT(coupon.GetCouponInfoText(English()).toStdString(), HasSubstr(">₹ 100.00<"));
    coupon.bonusType = "rupees";
    // A fixed bonus is shown whole, although it is far above the cap of 50.
    coupon.bonusAmount = "1500";
    EXPECT_THAT(coupon.GetCouponText(English(), 1000, true, "red").toStdString(), HasSubstr(">₹ 1,500.00<"));
}

TEST_F(PaymentRecords, ACouponsOwnTextsAreNeverMarkupButItsRupeesBecomeCoins)
{
    // In global mode the currency symbol is a sprite tag, which has to survive the escaping of the
    // name.
    MVK_Constants::IS_GLOBALLY_AVAILABLE = true;
    auto coupon = PercentCoupon();
    // The name and the description hold a tag and a placeholder, and both must come out as plain
    // characters. The `{0}` shows that Format does not fill in placeholders that arrive with a
    // value.
    coupon.name = "₹50 <b>off";
    coupon.description = "<size=900>{0}";
    // An empty wallet takes the path for unknown names.
    coupon.wallet = "";
    const QString text = coupon.GetCouponInfoText(English());
    EXPECT_THAT(text.toStdString(), HasSubstr("<sprite=0> 50"));
    EXPECT_THAT(Markup::ToPlainText(text).toStdString(), HasSubstr("50 <b>off\n\n<size=900>{0}"));
    EXPECT_EQ(coupon.GetCouponInfoText(English()), text);
}

TEST_F(PaymentRecords, CouponPagesAreFilteredAndSortedEachByItself)
{
    MVK_CouponsResponseVo list;
    // "x" is dropped in spite of its capitals. "a" has an unreadable amount, counts as 0 and
    // leads; "c" and "d" are equal at 100 and keep their order, the second being a JSON number
    // read as text.
    list.AddData(FromJson<MVK_CouponsResponseVo>(
        R"({"items":[{"name":"c","minAmount":"100"},{"name":"x","status":"LIMITEXCEEDED"},
        {"name":"b","minAmount":"20"},{"name":"d","minAmount":100},{"name":"a","minAmount":"?"}]})"));
    // "e" has a smaller deposit than "b" but stays last, because it came with a later page.
    list.AddData(FromJson<MVK_CouponsResponseVo>(R"({"items":[{"name":"e","minAmount":"1"}],"meta":{"skip":10}})"));
    QString order;
    for (const auto& coupon : list.items)
        order += coupon.name;
    EXPECT_EQ(order, "abcde");
    EXPECT_EQ(list.meta.skip, 10);
}

TEST_F(PaymentRecords, ADepositOrderGivesEachGatewayItsOwnData)
{
    // A promo code that was never set is sent as null, and the UPI flag is not sent at all.
    EXPECT_EQ(MVK_DepositOrderRequestVo("50", {}, true).ToJson(), R"({"amount":"50","promoCode":null})");
    auto order = FromJson<MVK_DepositOrderResponseVo>(
        R"({"paymentLink":"upi://pay","paymentSessionId":"s1","sdkPayload":{"z":1,"a":"b"}})");
    EXPECT_EQ(order.GetSessionData(true), "upi://pay");
    // Gateway names match in either case, the payload keeps the order of its keys, and an unknown
    // gateway gets an empty text.
    for (const auto& [gateway, session] : {std::pair{"JUSPAY", R"({"z":1,"a":"b"})"}, {"cashfree", "s1"}, {"x", ""}}) {
        order.gateway = gateway;
        EXPECT_EQ(order.GetSessionData(false), session);
    }
}

TEST_F(PaymentRecords, PricesCoins)
{
    EXPECT_EQ((MVK_ConversionRateResponseVo{"USD", "$", 0.012f}.GetConvertedCurrency("100")), "USD 1.20");
    // The code is matched in lower case too, and selects the symbol; 10000 coins at 0.15 make
    // 1500.
    EXPECT_EQ((MVK_ConversionRateResponseVo{"inr", "₹", 0.15f}.GetConvertedCurrency("10000")), "₹ 1,500.00");
}

TEST_F(PaymentRecords, AWithdrawalSendsOnlyTheFilledAccountFieldsAndItsOutcomeCarriesItsBody)
{
    MVK_WithdrawRequestVo request;
    request.amount = "100";
    request.payoutType = "UPI";
    // The empty account number and the unset bank code must both be left out.
    request.accountInfo = {.accountNumber = "", .upiId = "me@bank"};
    EXPECT_EQ(request.ToJson(), R"({"amount":"100","payoutType":"UPI","accountInfo":{"upiId":"me@bank"}})");

    const QString body = R"({"status":"failed","orderId":"Not Available","amount":"5"})";
    // The body must be the same whether the outcome is made up here or read from JSON.
    EXPECT_EQ(MVK_WithdrawResponseVo("failed", "Not Available", "5").data, body);
    EXPECT_EQ(FromJson<MVK_ConvertToMainResponseVo>(body).data, body);
}

} // namespace
} // namespace ostrel
