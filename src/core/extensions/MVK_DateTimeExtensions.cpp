#include "core/extensions/MVK_DateTimeExtensions.h"

#include "platform/text/Format.h"

namespace ostrel {

QString MVK_DateTimeExtensions::ToLocalDateTime(const QDateTime& dateTime, const QString& separator)
{
    return FormatTime(dateTime.toLocalTime(), Format("dd/MM/yyyy{0}hh:mm tt", separator));
}

} // namespace ostrel
