#include "core/lobby/MVK_PingDetector.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(PingVerdict, TurnsAfterFiveContradictingResultsInARow)
{
    // "x" is no answer, "0" an answer in no time, and "+" any other answer.
    const std::pair<std::string, bool> cases[] = {
        {"+xxxx", true},   {"+xxxxx", false},     {"xxxx0xxxx", true},   {"xxxxx+", true},
        {"xxxxx0", false}, {"xxxxxx++++", false}, {"xxxxxx+++++", true},
    };
    for (const auto& [results, isConnected] : cases) {
        PingVerdict verdict;
        for (const char result : results)
            verdict.Add(result == 'x' ? -1 : result == '0' ? 0 : 20);
        EXPECT_EQ(verdict.isConnected, isConnected) << results;
    }
}

} // namespace
} // namespace ostrel
