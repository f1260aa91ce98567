#pragma once

namespace ostrel::services {

/// Seconds that a command lets the screen beneath settle before it opens a popup of its own accord.
constexpr double PopupDelay = 0.5;

} // namespace ostrel::services
