#include "core/extensions/MVK_MiscellaneousExtensions.h"

#include <QStringList>

namespace ostrel {

QString MVK_MiscellaneousExtensions::OrdinalSuffixOf(int number)
{
    static const QStringList suffixByLastDigit{"th", "st", "nd", "rd"};
    const bool isTeen = number % 100 / 10 == 1;
    return QString::number(number) + suffixByLastDigit.value(isTeen ? 0 : number % 10, "th");
}

} // namespace ostrel
