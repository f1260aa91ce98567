/*
 * Checks the helpers that read, shorten, show and validate text, and those that inset an anchored
 * item. Inputs and results are literal, so a change in any of these formats shows up here. The
 * tests share only the fixture, and each builds the other objects it needs.
 */
#include "core/build/tests/RunningBuild.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_DateTimeExtensions.h"
#include "core/extensions/MVK_MiscellaneousExtensions.h"
#include "core/extensions/MVK_RectExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/extensions/MVK_ValidationExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "platform/signals/Owner.h"
#include "platform/text/Markup.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <gmock/gmock.h>

namespace ostrel {
namespace {

using Extensions = test::RunningBuild;

TEST_F(Extensions, ParsersLogOneLineAndGiveZeroForWhatTheyCannotRead)
{
    // Declared before the owner, so the list is still alive when the owner of the listener that
    // captures it is destroyed.
    QStringList log;
    Owner owner;
    owner.Listen(MVK_Debug::Breadcrumb(), [&](const QString& line) { log += line; });

    // Brackets mean a negative number, as in bookkeeping, and outer blanks are ignored.
    EXPECT_EQ(ToInt(" (42) "), -42);
    EXPECT_EQ(ToDouble("1,234.50"), 1234.5);
    EXPECT_TRUE(IsValidJSON("[]"));
    EXPECT_TRUE(log.isEmpty());

    EXPECT_EQ(ToInt("abc"), 0);
    // The text is a number but exceeds a float's range of about 3.4e38; the result is 0, not
    // infinity.
    EXPECT_EQ(ToFloat("1e60"), 0);
    EXPECT_EQ(ToDateTime("soon").date(), QDate(1, 1, 1));
    EXPECT_FALSE(IsValidJSON("<html>"));
    // One line for each of the four failed reads above, none for the good ones.
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log[0], "<MVK_StringExtensions/ToInt> 'abc' does not represent a number in a valid format.");
}

TEST_F(Extensions, ShortensTexts)
{
    EXPECT_EQ(GetSubstring("Golden Player One", 12), "Golden Playe");
    // The die takes two UTF-16 units, so a cut at 4 would split it; the half is dropped too.
    EXPECT_EQ(GetSubstring("Ace🎲", 4), "Ace");
    // The limit includes the dots: 17 characters and 3 dots make 20.
    EXPECT_EQ(GetEllipsizedSubstring("Weekend Mega Tournament", 20), "Weekend Mega Tour...");
    EXPECT_EQ(GetEllipsizedSubstring("Weekend", 7), "Weekend");
    EXPECT_EQ(GetCouponPartner("PARTNER-SAVE-50"), "PARTNER");
    // With nothing before the first dash, the partner falls back to the house name.
    EXPECT_EQ(GetCouponPartner("-SAVE50"), "OSTREL");
    // The digit goes but the blanks on both sides of it stay, hence two in a row.
    EXPECT_EQ(RemoveNonEnglishCharacters("Team 2 Blueé!"), "Team  Blue");
}

TEST_F(Extensions, ShowsMoneyRanksAndDates)
{
    EXPECT_EQ(ToCurrency(1500), "₹ 1500");
    const QString hostile = "<size=200><link=https://example.com>5";
    // The tags survive the conversion to plain text, so the amount was shown as characters and not
    // read as markup.
    EXPECT_EQ(Markup::ToPlainText(ToCurrency(hostile)), "₹ " + hostile);
    MVK_Constants::Reset();
    EXPECT_EQ(ToCurrency(1234.5), "<sprite=0> 1,234.50");

    QStringList ranks;
    // 11, 13 and 111 take "th" despite their last digit, while 22 and 101 follow it.
    for (const int rank : {1, 2, 3, 4, 11, 13, 22, 101, 111, -1})
        ranks += OrdinalSuffixOf(rank);
    EXPECT_EQ(ranks.join(u' '), "1st 2nd 3rd 4th 11th 13th 22nd 101st 111th -1th");

    // The same instant is passed in at two hours behind UTC, so the result must be converted back
    // to local time, whatever the machine's zone.
    const QDateTime evening(QDate(2024, 3, 5), QTime(19, 37));
    EXPECT_EQ(ToLocalDateTime(evening.toOffsetFromUtc(-7200), ",  "), "05/03/2024,  07:37 PM");
}

TEST_F(Extensions, ValidatesWhatThePlayerTypes)
{
    struct Case {
        bool (*isValid)(const QString&);
        QStringList good;
        QStringList bad;
    };
    // The bad texts sit just past a rule: an IFSC code needs 0 in fifth place, an account number
    // has 9 to 18 digits, and a pin code cannot start with 0.
    const Case cases[] = {
        {IsValidEmail, {"A.b+c@Mail.co.in", "कमल@mail.in"}, {"a@mail", "a b@mail.in"}},
        {IsValidIFSCCode, {"ABCD0A12345"}, {"abcd0a12345", "ABCD1A12345"}},
        {IsValidAccountNumber, {QString(9, u'1'), QString(18, u'1')}, {QString(8, u'1'), QString(19, u'1')}},
        {IsValidUPI, {"a.b-1@ok"}, {"a@bank", "ab@k"}},
        {IsValidPinCode, {"560001"}, {"060001", "56000"}},
        {IsValidReferralCode, {"1234567A"}, {"12345678", "1234567a", "12345678A"}},
        {IsValidCouponCode, {"-SAVE-50"}, {"SAVE", "50"}},
        {IsValidAadhaarNumber, {"234567890123"}, {"134567890123", "23456789012"}},
    };
    for (const auto& [isValid, good, bad] : cases) {
        // The empty text joins every case and is in no good list, so each check must refuse it.
        for (const QString& text : good + bad + QStringList{""})
            EXPECT_EQ(isValid(text), good.contains(text)) << text.toStdString();
    }
    // Neither text is an address; the first passes because it equals the previous value apart from
    // case, which is also why the next check fails.
    EXPECT_TRUE(IsValidEmailInput("kept", "KEPT"));
    EXPECT_FALSE(IsValidInput("kept", "KEPT"));
}

TEST_F(Extensions, InsetsAnAnchoredItem)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem { width: 100; height: 100; Item { anchors.fill: parent } }", {});
    const std::unique_ptr<QObject> root(component.create());
    QQuickItem* rect = root->findChild<QQuickItem*>();
    SetLeft(rect, 1);
    SetTop(rect, 2);
    SetRight(rect, 10);
    SetBottom(rect, 20);
    // The right and bottom values are distances from the parent's edges: 100 - 1 - 10 = 89 wide
    // and 100 - 2 - 20 = 78 high.
    EXPECT_EQ(QRectF(rect->position(), rect->size()), QRectF(1, 2, 89, 78));
}

} // namespace
} // namespace ostrel
