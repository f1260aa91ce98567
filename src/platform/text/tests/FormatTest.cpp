/*
 * Pins the exact results of the formatting and parsing functions, mostly for input at the edge of
 * a rule. Related cases stand in tables that a loop runs through, and the parsing loops print the
 * text that failed.
 */
#include "platform/text/Format.h"

#include <QLocale>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(Format, FillsPlaceholdersInOnePass)
{
    // The first argument itself reads "{1}" and must come out unfilled.
    EXPECT_EQ(Format("{1} {0} {1}", "{1}", QString("₹")), "₹ {1} ₹");
    EXPECT_EQ(Format("{0} {1} {2} {3}", true, 0.1f, 20.0, qsizetype{-3}), "true 0.1 20 -3");
    EXPECT_EQ(Format("{0:D2}:{1:00} {2:N2}", 5, 7.0f, "text"), "05:07 text");
    // Only {0} names an argument here; an index past the end, an empty one and a negative one stay
    // as written.
    EXPECT_EQ(Format(R"(}{"a":{0}} {1} {} {-1} {)", 4), R"(}{"a":4} {1} {} {-1} {)");
}

TEST(Format, StylesNumbersWhateverTheLocale)
{
    // German swaps the roles of point and comma, so a result that followed the default locale
    // would show. The default belongs to the whole process, hence the guard that resets it for
    // later tests.
    QLocale::setDefault(QLocale(QLocale::German));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    const std::tuple<double, const char*, const char*> cases[] = {
        {1234.5, "N2", "1,234.50"}, {1.005, "N2", "1.01"},
        {-0.125, "N2", "-0.13"},    {-0.001, "N2", "0.00"},
        {2.5, "N0", "3"},           {999999.999, "N2", "1,000,000.00"},
        {1234.55, "F1", "1234.6"},  {3, "00.00", "03.00"},
        {1e7, "", "10000000"},      {-0.0, "", "0"},
    };
    for (const auto& [number, style, text] : cases)
        EXPECT_EQ(ToText(number, style), text);
    // As a double this float is about 2.67499995, which would round to 2.67; going through its
    // shortest text gives 2.675 and so 2.68.
    EXPECT_EQ(ToText(2.675f, "N2"), "2.68");
}

TEST(Format, ParsesNumbersPermissively)
{
    const std::pair<const char*, double> numbers[] = {{"1,234.50", 1234.5}, {" (42) ", -42}, {"7-", -7}, {"+.5", 0.5},
                                                      {"₹ 10", 10},         {"-1e3", -1000}, {"5.", 5}};
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(ParseDouble(QString(text)), number) << text;
    // Among these are an unclosed parenthesis, a sign on both sides, and an exponent beyond the
    // range of a double.
    for (const char* text : {"", "abc", "-", "1.2.3", "(1", "-1-", "NaN", "inf", "1e999", "0x10", "1 2"})
        EXPECT_FALSE(ParseDouble(QString(text))) << text;

    EXPECT_EQ(ParseInt(u"100.00"), 100);
    EXPECT_FALSE(ParseInt(u"100.5"));
    EXPECT_FALSE(ParseInt(u"2147483648"));
}

TEST(Format, ComparesAmountsInHundredths)
{
    // The sum is stored just below 0.8.
    EXPECT_EQ(ToHundredths(0.1 + 0.7), 80);
    EXPECT_EQ(ToHundredths(10.01f), 1001);
    // The larger amount is clamped, yet stays above the other: 1e17 hundredths against 1e11.
    EXPECT_GT(ToHundredths(1e308), ToHundredths(1e9));
}

TEST(Format, ReadsIsoTimesAsUtcUnlessAnOffsetIsGiven)
{
    // Five spellings of one moment; in the last, 05:30 at an offset of +05:30 is midnight in UTC.
    for (const char* text : {"2024-03-05T00:00:00Z", "2024-03-05T00:00:00", "2024-03-05 00:00:00", "2024-03-05",
                             "2024-03-05T05:30:00.0000000+05:30"})
        EXPECT_EQ(ToIsoTime(ParseIsoTime(text).value_or(QDateTime())), "2024-03-05T00:00:00.000Z") << text;
    for (const char* text : {"", "tomorrow", "2024-02-30T00:00:00Z"})
        EXPECT_FALSE(ParseIsoTime(text)) << text;
}

TEST(Format, WritesTimesByPattern)
{
    const QDateTime time = *ParseIsoTime("2024-03-05T00:07:09.040Z");
    EXPECT_EQ(FormatTime(time, "dd/MM/yyyy\nhh:mm tt"), "05/03/2024\n12:07 AM");
    // The hour follows the zone that the time carries: seven past midnight in UTC is 13:07 there.
    EXPECT_EQ(FormatTime(time.toOffsetFromUtc(13 * 3600), "d MMM, h:mm tt"), "5 Mar, 1:07 PM");
    EXPECT_EQ(FormatTime(time, "yyyy-MM-dd'T'HH:mm:ss.fff'Z'"), "2024-03-05T00:07:09.040Z");
    EXPECT_EQ(FormatTime({}, "dd/MM"), "");
}

} // namespace
} // namespace ostrel
