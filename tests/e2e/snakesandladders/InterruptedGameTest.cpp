#include "driver/DriverError.h"
#include "e2e/snakesandladders/SnakesAndLaddersPlayer.h"

namespace ostrel::test {
namespace {

using namespace snakesandladders;
using namespace SNL_PanelConstants;

/// Where in a game the connection is cut or the application killed.
enum class Moment { Waiting, Started, Rolling, Rolled, Moving, OthersTurn, End };

struct Cut {
    Moment moment;
    /// The application killed and started again, or else its connection cut.
    bool restart;
};

struct SnakesAndLaddersInterrupted : SnakesAndLaddersPlayer, testing::WithParamInterface<Cut> {
    static constexpr int MostOwnTurns = 20;

    bool IsMyTurn()
    {
        const Json table = Table();
        return table["turn"].AsText() == table["mySeat"].AsText();
    }

    void PlayUntil(Moment moment)
    {
        switch (moment) {
        case Moment::Waiting:
            WaitFor("SNL_MatchingView/backButton");
            break;
        case Moment::Started:
            WaitUntil(
                [this] {
                    // The sandbox has no table of the player's while the player waits.
                    try {
                        return Table()["status"].AsText() == "starting";
                    } catch (const DriverError&) {
                        return false;
                    }
                },
                30);
            Step(0.5);
            break;
        case Moment::Rolling:
            // The die tumbles: the roll has gone out and its answer has not come.
            WaitUntil([this] { return CanRoll(); }, 30);
            sandbox.Intercept("SnakesAndLadders rollDice", {.drop = true, .times = 1});
            PlayTurn();
            Step(0.2);
            break;
        case Moment::Rolled:
            Dice({3});
            WaitUntil([this] { return CanRoll(); }, 30);
            PlayTurn();
            WaitUntil([this] { return !MovablePawns().isEmpty(); }, 10);
            break;
        case Moment::Moving:
            Dice({5});
            WaitUntil([this] { return CanRoll(); }, 30);
            PlayTurn();
            WaitUntil([this] { return !MovablePawns().isEmpty(); }, 10);
            PlayTurn();
            Step(0.3);
            break;
        case Moment::OthersTurn: {
            // The own turn is played out, as a six rolls again and a pawn may wait for its tap.
            const auto othersMove = [this] { return !IsMyTurn() && Table()["action"].AsText() == "movePawn"; };
            WaitUntil([this] { return CanRoll(); }, 30);
            for (int turns = 0; turns < MostOwnTurns; ++turns) {
                WaitUntil([&] { return othersMove() || CanRoll() || !MovablePawns().isEmpty(); }, 30);
                if (othersMove())
                    return;
                PlayTurn();
                Step();
            }
            throw DriverError("Nobody else gets a turn");
        }
        case Moment::End:
            PlayToTheResult();
            break;
        }
    }
};

TEST_P(SnakesAndLaddersInterrupted, ShowsTheSandboxsBoardWhenItComesBack)
{
    const Cut cut = GetParam();
    // A cut spends the clock of the turn it interrupts; a slow restart on a loaded machine must not outlast it.
    SetUpTables({{"botsAfter", 1},
                 {"startSeconds", cut.moment == Moment::Started ? 5 : 1},
                 {"turnSeconds", 120},
                 {"gameSeconds", 40},
                 {"pace", 0.4}});
    OpenLobby();
    PressTable(cut.moment == Moment::Waiting ? "snl-2-100" : "snl-4-10");
    WaitForPanel(SNL_ScreenNames::GAMEPLAY_SCREEN);
    PlayUntil(cut.moment);

    if (cut.restart) {
        Kill();
        sandbox.Restore();
        Start();
    } else {
        const int connects = sandbox.Count("SnakesAndLadders connect");
        sandbox.Drop("SnakesAndLadders");
        sandbox.Restore();
        // Until the table has come back, the screen still shows it as it was.
        WaitUntil([&] { return sandbox.Count("SnakesAndLadders connect") > connects; });
        Step(1);
    }
    switch (cut.moment) {
    case Moment::Waiting:
        WaitForPanel(SNL_ScreenNames::GAMEPLAY_SCREEN);
        WaitFor("SNL_MatchingView/backButton");
        EXPECT_EQ(sandbox.Count("SnakesAndLadders joinTable"), 1) << "the replay joins nothing";
        break;
    case Moment::End:
        if (cut.restart) {
            WaitForPanel("HomeScreen");
            EXPECT_FALSE(Panels().contains(SNL_ScreenNames::GAMEPLAY_SCREEN));
            break;
        }
        // The finished game is not running any more: the result stays, and playing again still joins.
        EXPECT_TRUE(Panels().contains(SNL_PopupNames::RESULT_POPUP));
        EXPECT_FALSE(Shows(Translated("Confirmation_041")));
        Press(SNL_PopupNames::RESULT_POPUP + "/playAgainButton");
        WaitUntil([this] { return sandbox.Count("SnakesAndLadders joinTable") == 2; }, 10);
        break;
    default:
        WaitForPanel(SNL_ScreenNames::GAMEPLAY_SCREEN);
        WaitUntil([this] { return CanRoll() || !MovablePawns().isEmpty(); }, 30);
        ExpectTheSandboxsBoard();
        PlayToTheResult(true);
        EXPECT_EQ(Table()["status"].AsText(), "finished");
        EXPECT_EQ(sandbox.Count("SnakesAndLadders joinTable"), 1);
    }
}

std::vector<Cut> Cuts()
{
    std::vector<Cut> cuts;
    for (const Moment moment : {Moment::Waiting, Moment::Started, Moment::Rolling, Moment::Rolled, Moment::Moving,
                                Moment::OthersTurn, Moment::End}) {
        cuts.push_back({moment, true});
        cuts.push_back({moment, false});
    }
    return cuts;
}

std::string NameOf(const testing::TestParamInfo<Cut>& info)
{
    static const char* const moments[] = {"Waiting", "Started", "Rolling", "Rolled", "Moving", "OthersTurn", "End"};
    return std::string(moments[int(info.param.moment)]) + (info.param.restart ? "Restarted" : "Cut");
}

INSTANTIATE_TEST_SUITE_P(Cuts, SnakesAndLaddersInterrupted, testing::ValuesIn(Cuts()), NameOf);

} // namespace
} // namespace ostrel::test
