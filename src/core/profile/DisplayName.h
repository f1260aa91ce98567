#pragma once

#include <QString>

namespace ostrel {

/// A name as the profile and the leaderboards show it: cut to the limit, unless it is one that the backend made up
/// ("User..."), whose end is all that tells it apart. Plain text: escape it before it goes into markup.
QString DisplayName(const QString& name);

} // namespace ostrel
