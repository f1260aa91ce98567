/*
 * Plays a two-round game in two variants and checks whether the result popup seats the player
 * again by itself. If he played the last round himself, the countdown sends a second joinTable
 * without a press; if the server played it for him, the popup waits for the play-again button. The
 * count of joinTable requests tells the two apart.
 */
#include "e2e/callbreak/CallbreakPlayer.h"

namespace ostrel::test {
namespace {

using namespace callbreak;
using namespace TKO_PanelConstants;

// Sets the server's countdown and also the waits below, which add 2 seconds, so the two stay in
// step.
constexpr double PlayAgainSeconds = 3;

struct PlayAgain {
    const char* name;
    /// Whether the player lets the server bid and throw for him through the last round.
    bool awayInTheLastRound;
    bool landscape;
};

struct CallbreakPlayAgain : CallbreakPlayer, testing::WithParamInterface<PlayAgain> { };

TEST_P(CallbreakPlayAgain, CountsDownOnlyAfterALastRoundThePlayerPlayedHimself)
{
    const bool away = GetParam().awayInTheLastRound;
    const bool landscape = GetParam().landscape;
    sandbox.SetConfig({{"features", Json{{"playAgainTimer", PlayAgainSeconds}}}}, "Callbreak");
    SetUpTables(
        {{"seat", "PL1"},
         {"dealer", "PL4"},
         {"rounds", 2},
         {"pace", 0.3},
         {"botsAfter", 1},
         {"timings", Json{{"roundStart", 1}, {"deal", 1}, {"turn", 2}, {"collect", 0.5}, {"betweenRounds", 2}}}});
    StartSignedIn();
    if (landscape)
        ChooseLandscape();
    OpenLobby();
    PressTable("callbreak-10");
    const QString result = landscape ? TKO_PopupNames::RESULT_POPUP_LANDSCAPE : TKO_PopupNames::RESULT_POPUP_PORTRAIT;
    const QString screen =
        landscape ? TKO_ScreenNames::GAMEPLAY_SCREEN_LANDSCAPE : TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT;
    // The first round is always the player's own, so only the last one decides.
    while (!Panels().contains(result)) {
        // When away, the player does nothing after round 1, and the server moves for him each time
        // the 2-second turn runs out.
        if (!away || Table()["roundNo"].AsInt() == 1)
            Act();
        Step();
    }
    // Counts only the bids that the player sent: one for each round he played. It confirms that
    // the away variant really was away before its result is judged.
    ASSERT_EQ(sandbox.Count("Callbreak handBid"), away ? 1 : 2);
    Step(0.5);
    Screenshot(result + (away ? "-away" : "-countdown"));
    EXPECT_EQ(IsShown(result + "/waitingIcon"), away);

    if (!away) {
        WaitUntil([this] { return sandbox.Count("Callbreak joinTable") == 2; }, PlayAgainSeconds + 2);
        WaitForPanel(screen);
        return;
    }
    // 3 + 2 = 5 seconds, past the moment at which a countdown would have joined.
    Step(PlayAgainSeconds + 2);
    EXPECT_EQ(sandbox.Count("Callbreak joinTable"), 1) << "seated again by the countdown";
    Press(result + "/playAgainButton");
    WaitUntil([this] { return sandbox.Count("Callbreak joinTable") == 2; });
    WaitForPanel(screen);
}

// The name given to each variant becomes the ending of its test's name.
INSTANTIATE_TEST_SUITE_P(LastRound, CallbreakPlayAgain,
                         testing::Values(PlayAgain{"PlayedHimselfInLandscape", false, true},
                                         PlayAgain{"Away", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ostrel::test
