#pragma once

#include <QString>

namespace ostrel {

inline namespace MVK_MiscellaneousExtensions {

/// The number with its suffix: "1st", "12th", "23rd".
QString OrdinalSuffixOf(int number);

} // namespace MVK_MiscellaneousExtensions

} // namespace ostrel
