#pragma once

#include <QString>

namespace ostrel::games {

/// What a card of this value shows: "J", "Q", "K" and "A" for 11 to 14, else its digits.
QString RankText(int value);

} // namespace ostrel::games
