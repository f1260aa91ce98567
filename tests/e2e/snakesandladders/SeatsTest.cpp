#include "core/model/MVK_IAppModel.h"
#include "driver/DriverError.h"
#include "e2e/snakesandladders/SnakesAndLaddersPlayer.h"
#include "games/snakesandladders/table/SNL_GameplayScreenView.h"

namespace ostrel::test {
namespace {

using namespace snakesandladders;
using namespace SNL_PanelConstants;

/// A player who joins as a later number: the bots already wait at the table.
struct Seating {
    const char* name;
    const char* tableTypeId;
    int botsFirst;
    /// The most bots at the table; fewer than its seats start it with fewer when the wait runs out.
    int bots;
    /// The chosen pawn colour.
    int colour;
    const char* own;
    /// Who sits at each seat from the own round the table; empty for a seat nobody takes.
    QStringList seats;
};

const QList<Seating> Seatings{
    {"FirstAtFour", "snl-4-10", 0, 3, 2, "PL1", {"PL1", "PL2", "PL3", "PL4"}},
    {"SecondAtFour", "snl-4-10", 1, 3, 1, "PL2", {"PL2", "PL3", "PL4", "PL1"}},
    {"SecondAtTwo", "snl-2-5", 1, 1, 2, "PL2", {"PL2", "", "PL1", ""}},
    {"SecondAtFourStartedWithTwo", "snl-4-10", 1, 1, 0, "PL2", {"PL2", "", "PL1", ""}},
    {"ThirdAtFour", "snl-4-10", 2, 3, 1, "PL3", {"PL3", "PL4", "PL1", "PL2"}},
    {"FourthAtFour", "snl-4-0", 3, 3, 3, "PL4", {"PL4", "PL1", "PL2", "PL3"}},
};

struct SnakesAndLaddersSeats : SnakesAndLaddersPlayer, testing::WithParamInterface<Seating> {
    /// Once the first turn is given: the sandbox has no table of the player's while the player waits.
    void WaitForTheFirstTurn()
    {
        WaitUntil(
            [this] {
                try {
                    return Table()["status"].AsText() == "playing";
                } catch (const DriverError&) {
                    return false;
                }
            },
            30);
        Step(0.5);
    }
};

QString ColourOf(const SNL_PlayerView& seat)
{
    return seat.pawns[0]->pawnImage->Source().fileName();
}

TEST_P(SnakesAndLaddersSeats, EveryNumberSitsAtSeatZeroWithItsColourAndTheOthersFollowRoundTheTable)
{
    const Seating& seating = GetParam();
    SetUpTables({{"botsFirst", seating.botsFirst},
                 {"bots", seating.bots},
                 {"botsAfter", 1},
                 {"matchingSeconds", 4},
                 {"startSeconds", 1}});
    OpenLobby();
    Get<MVK_IAppModel>().PersistentData.selectedPawnId = seating.colour;
    PressTable(seating.tableTypeId);
    WaitForTheFirstTurn();
    EXPECT_EQ(Table()["mySeat"].AsText(), seating.own);

    const QStringList colours{"pawn-blue.svg", "pawn-red.svg", "pawn-yellow.svg", "pawn-green.svg"};
    const auto& screen = Find<SNL_GameplayScreenView>(SNL_ScreenNames::GAMEPLAY_SCREEN);
    ASSERT_EQ(screen.playersView.size(), seating.seats.size());
    for (qsizetype seat = 0; seat < seating.seats.size(); ++seat) {
        const SNL_PlayerView& view = *screen.playersView[seat];
        const std::string where = "seat " + std::to_string(seat);
        EXPECT_EQ(view.IsSeated(), !seating.seats[seat].isEmpty()) << where;
        if (!view.IsSeated())
            continue;
        EXPECT_EQ(view.PlayerId(), seating.seats[seat]) << where;
        EXPECT_EQ(ColourOf(view), colours[(seat + seating.colour) % colours.size()]) << where;
    }
    Screenshot(SNL_ScreenNames::GAMEPLAY_SCREEN + "-" + seating.name);
}

INSTANTIATE_TEST_SUITE_P(Numbers, SnakesAndLaddersSeats, testing::ValuesIn(Seatings),
                         [](const testing::TestParamInfo<Seating>& info) { return std::string(info.param.name); });

using SnakesAndLaddersFreeTable = SnakesAndLaddersPlayer;

/// "m:ss" in seconds.
int ClockSeconds(const QString& clock)
{
    const QStringList parts = clock.split(u':');
    return parts.size() == 2 ? parts[0].toInt() * 60 + parts[1].toInt() : -1;
}

TEST_F(SnakesAndLaddersFreeTable, PlaysToTheResultWithoutAFeeForItsPrizeByTheMatchsClock)
{
    SetUpTables({{"botsAfter", 1}, {"startSeconds", 2}, {"gameSeconds", 40}, {"pace", 0.3}});
    sandbox.SetWallet({{"main", 100}, {"win", 0}, {"bonus", 0}});
    OpenLobby();
    PressTable("snl-4-0");
    WaitUntil([this] { return CanRoll(); }, 30);
    EXPECT_EQ(sandbox.Last("SnakesAndLadders joinTable").body["tableTypeId"].AsText(), "snl-4-0");
    const auto& clock = *Find<SNL_GameplayScreenView>(SNL_ScreenNames::GAMEPLAY_SCREEN).gameDurationText;
    for (int reading = 0; reading < 2; ++reading) {
        // The clock shows whole seconds and may be a frame behind.
        EXPECT_NEAR(ClockSeconds(clock.PlainText()), Table()["secondsLeft"].AsDouble(), 1.1)
            << clock.PlainText().toStdString();
        Step(4);
    }
    PlayToTheResult();

    const Json table = Table();
    EXPECT_EQ(table["status"].AsText(), "finished");
    EXPECT_DOUBLE_EQ(table["secondsLeft"].AsDouble(), 0) << "the match ran to its clock";
    const auto winners = table["winners"].Items();
    // Equal best scores share the prize of 2 rupees, in whole hundredths.
    const double prize =
        winners.contains(Json(table["mySeat"].AsText())) ? std::floor(200.0 / winners.size()) / 100 : 0;
    Press(SNL_PopupNames::RESULT_POPUP + "/homeButton");
    WaitForPanel(SNL_ScreenNames::LOBBY_SCREEN);
    EXPECT_TRUE(Shows(Rupees(100 + prize))) << "no fee taken, and the prize paid to a winner";
}

} // namespace
} // namespace ostrel::test
