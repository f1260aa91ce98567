#include "core/signals/MVK_SignalDataParser.h"

#include <QString>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using MVK_SignalDataParser::Parse;

TEST(SignalDataParser, ReadsByPositionAndGivesDefaultsWithoutAPayload)
{
    const std::vector<std::any> data{QString("WELCOME"), 500, {}};
    EXPECT_EQ(Parse<QString>(data, 0), "WELCOME");
    EXPECT_EQ(Parse<int>(data, 1), 500);
    EXPECT_TRUE(Parse<QString>(data, 2).isNull());

    EXPECT_FALSE(Parse<bool>({}, 0));
    EXPECT_EQ(Parse<int>({}, 3), 0);
}

TEST(SignalDataParser, RefusesAWrongIndexOrType)
{
    const std::vector<std::any> data{1, {}};
    // Known only at run time, or an optimising GCC 12 warns of the access that at() refuses.
    volatile std::size_t beyond = data.size();
    EXPECT_THROW(Parse<int>(data, beyond), std::out_of_range);
    EXPECT_THROW(Parse<bool>(data, 0), std::bad_any_cast);
    EXPECT_THROW(Parse<bool>(data, 1), std::bad_any_cast);
}

} // namespace
} // namespace ostrel
