#pragma once

#include "games/common/tables/tests/SeatedViewFixture.h"

namespace ostrel::snakesandladders {

class SnlViewFixture : public games::SeatedViewFixture {
protected:
    explicit SnlViewFixture(const QByteArray& items)
        : SeatedViewFixture("Ostrel.SnakesAndLadders", items)
    {
    }
};

} // namespace ostrel::snakesandladders
