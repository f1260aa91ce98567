#include "core/extensions/MVK_StringExtensions.h"

#include "core/logging/MVK_Debug.h"
#include "platform/text/Format.h"

#include <limits>

namespace ostrel {
namespace {

template <class Number>
Number OrZero(const std::optional<Number>& number, const char* operation, const QString& str)
{
    if (!number) {
        MVK_Debug::LogErrorFormat("<MVK_StringExtensions/{0}> '{1}' does not represent a number in a valid format.",
                                  operation, str);
    }
    return number.value_or(0);
}

} // namespace

int MVK_StringExtensions::ToInt(const QString& str)
{
    return OrZero(ParseInt(str), "ToInt", str);
}

float MVK_StringExtensions::ToFloat(const QString& str)
{
    std::optional<double> number = ParseDouble(str);
    if (number && std::abs(*number) > std::numeric_limits<float>::max())
        number.reset();
    return static_cast<float>(OrZero(number, "ToFloat", str));
}

double MVK_StringExtensions::ToDouble(const QString& str)
{
    return OrZero(ParseDouble(str), "ToDouble", str);
}

QDateTime MVK_StringExtensions::ToDateTime(const QString& str)
{
    if (const auto time = ParseIsoTime(str))
        return *time;
    MVK_Debug::LogErrorFormat(
        "<MVK_StringExtensions/ToDateTime> '{0}' does not represent a datetime in a valid format.", str);
    return ZeroDate();
}

QDateTime MVK_StringExtensions::ZeroDate()
{
    return QDate(1, 1, 1).startOfDay(Qt::UTC);
}

QString MVK_StringExtensions::GetSubstring(const QString& str, int substringLength)
{
    if (str.size() <= substringLength)
        return str;
    const QString start = str.first(std::max(substringLength, 0));
    return !start.isEmpty() && start.back().isHighSurrogate() ? start.chopped(1) : start;
}

QString MVK_StringExtensions::GetEllipsizedSubstring(const QString& str, int substringLength)
{
    constexpr QStringView Ellipsis = u"...";
    return str.size() <= substringLength ? str : GetSubstring(str, substringLength - Ellipsis.size()).append(Ellipsis);
}

QString MVK_StringExtensions::GetCouponPartner(const QString& str)
{
    const qsizetype hyphen = str.indexOf(u'-');
    return hyphen > 0 ? str.first(hyphen) : "OSTREL";
}

} // namespace ostrel
