#pragma once

#include "platform/json/JsonFields.h"

namespace ostrel::games {

/// The prize of each rank from `minRank` to `maxRank`.
struct WinningPrize {
    int minRank = 0;
    int maxRank = 0;
    QString amount;
    double percentage = 0;

    void Fields(JsonFields& f)
    {
        f("minRank", minRank)("maxRank", maxRank)("amount", amount)("percentage", percentage);
    }
};

} // namespace ostrel::games
