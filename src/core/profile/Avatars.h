#pragma once

#include <QUrl>
#include <optional>

namespace ostrel {

namespace Avatars {

constexpr int Count = 12;

/// The portrait with this number; the first one when the number is absent or names none.
QUrl Sprite(std::optional<int> avatar);

} // namespace Avatars

} // namespace ostrel
