/*
 * Holds the money and match counts of each game and derives totals from them. No total is stored:
 * each query adds up the games again, so the results follow the fields at once.
 */
#pragma once

namespace ostrel {

class JsonFields;

struct MVK_StatisticsVo {
    float earnedMoney = 0;
    int winMatches = 0;
    int lossMatches = 0;

    // There is no count of draws; a match counts here only as won or lost.
    int TotalMatches() const { return winMatches + lossMatches; }

    void Fields(JsonFields& f);
};

/// The player's record in each game. The methods add up all games.
struct MVK_StatisticsResponseVo {
    MVK_StatisticsVo ludo;
    MVK_StatisticsVo tresko;
    MVK_StatisticsVo callbreak;
    MVK_StatisticsVo zizeDureVuzavorive;
    MVK_StatisticsVo snakesandladders;
    MVK_StatisticsVo rummy;
    MVK_StatisticsVo jinsor;
    MVK_StatisticsVo handCricket;

    // Builds the whole sum and takes one number from it. A caller that needs several totals pays
    // for the additions each time.
    int WinMatches() const { return Sum().winMatches; }
    int LossMatches() const { return Sum().lossMatches; }
    int TotalMatches() const { return Sum().TotalMatches(); }
    float EarnedMoney() const { return Sum().earnedMoney; }

    void Fields(JsonFields& f);

private:
    MVK_StatisticsVo Sum() const;
};

} // namespace ostrel
