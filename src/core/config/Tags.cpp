#include "core/config/Tags.h"

#include "core/build/MVK_Constants.h"

#include <algorithm>

namespace ostrel {

bool Tags::Match(const QString& text, const QStringList& tags)
{
    return std::ranges::all_of(
        tags, [&](const QString& tag) { return !text.isNull() && text.contains(tag, Qt::CaseInsensitive); });
}

QString Tags::Edition()
{
    return MVK_Constants::IS_PRO_VERSION ? "pro" : "base";
}

} // namespace ostrel
