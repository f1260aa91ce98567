/*
 * Plays whole Ludo matches from the lobby to the result screen and holds what the application
 * shows against the sandbox's record. While PlayWatched runs a match, a Witness gathers the event
 * signals and the board at each event's end; both lists are then compared with what the sandbox
 * sent and stored. One parameterised test goes on to the balance and the game history, and the
 * last test plays two matches in a row.
 */
#include "e2e/ludo/LudoPlayer.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/match/protocol/KDO_TurnRecords.h"
#include "platform/device/CallLog.h"
#include "platform/device/Device.h"
#include "platform/device/OutsideServices.h"
#include "platform/signals/Owner.h"

#include <QRegularExpression>

namespace ostrel::test {
namespace {

using namespace ludo;

constexpr int MoneyAtFirst = 800;

/// Notes the events that the match plays, and what the board shows at the end of each.
class Witness : public Owner {
public:
    struct Sight {
        // Moves heard up to this sight, 0 until the first one. Turns and rolls end in a sight too,
        // so several sights can carry the same count.
        int moves;
        Json board;
    };

    QStringList events;
    QList<Sight> sights;

    /// Made before the match opens, it hears of an event's end before the next event starts.
    Witness(KDO_GameSignals& game, std::function<std::optional<Json>()> look)
    {
        Listen(game.Next, [this] { events.append("next"); });
        Listen(game.RollDice, [this] { events.append("rollDiceRes"); });
        Listen(game.MovePawn, [this] { events.append("movePawnRes"); });
        // Once the board is gone, look gives nothing: the event stays in the list but leaves no
        // sight.
        Listen(game.ResCommandCompleted, [this, look] {
            if (const std::optional<Json> board = look())
                sights.append({int(events.count("movePawnRes")), *board});
        });
    }
};

class WholeMatch : public LudoPlayer {
protected:
    /// Plays the match that is being searched for, and checks every step of it against the sandbox.
    bool PlayWatched()
    {
        Witness witness(Get<KDO_GameSignals>(),
                        [this] { return IsBoardShown() ? std::optional(BoardOnScreen()) : std::nullopt; });
        WaitForMatch();
        // The board's prize is written as every other amount.
        EXPECT_THAT(Text("winAmountText").toStdString(), testing::MatchesRegex("₹ [0-9,]+\\.[0-9]{2}"));
        // Read before play, because its id picks this match's events out of all that the sandbox
        // has sent.
        const Json start = Table();
        const bool won = PlayToTheEnd();
        EXPECT_EQ(witness.events, EventsSentTo(start["tableId"]));
        ExpectBoards(witness.sights);
        WaitForPanel(won ? KDO_ScreenNames::WINNER_SCREEN : KDO_ScreenNames::LOST_SCREEN);
        EXPECT_TRUE(Shows(start["tableId"].AsText()));
        return won;
    }

    /// The names of the analytics events that tell of a game played, in the order sent.
    QStringList PlayedEvents()
    {
        // Captures the name without its prefix: a line that begins "usage Event(ab_ludo_played"
        // gives "ludo_played".
        const QRegularExpression played(R"(^usage Event\(ab_(\w+_played)\b)");
        QStringList names;
        for (const QString& line : Get<Device>().Outside().log->Lines()) {
            if (const auto match = played.match(line); match.hasMatch())
                names.append(match.captured(1));
        }
        return names;
    }

private:
    QStringList EventsSentTo(const Json& tableId)
    {
        QStringList names;
        for (const Message& event : sandbox.Sent("Ludo *")) {
            if (event.body["tableId"] == tableId
                && QStringList{"next", "rollDiceRes", "movePawnRes"}.contains(event.name))
                names.append(event.name);
        }
        return names;
    }

    // Returns void because a failing ASSERT leaves by a plain return, which a function with a bool
    // result cannot hold. Such a failure ends only this comparison; PlayWatched goes on.
    void ExpectBoards(const QList<Witness::Sight>& sights)
    {
        const Json boards = sandbox.Control("ludoBoards");
        ASSERT_FALSE(sights.isEmpty());
        EXPECT_EQ(sights.last().moves, boards.Items().size());
        for (const auto& [moves, board] : sights) {
            // The sandbox's list has one board for each move, so a sight after move 3 is compared
            // with boards.At(2). Before the first move the index would be -1.
            if (moves > 0) {
                ASSERT_EQ(board, boards.At(moves - 1)) << "after move " << moves;
            }
        }
    }
};

struct Match {
    const char* name;
    const char* tableTypeId;
    const char* seat;
    double pace;
    int fee;
    int prize;
    const char* playedEvent;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName names each test
// by what it prints. So the names must be unique and hold only letters, digits and underscores.
void PrintTo(const Match& match, std::ostream* out)
{
    *out << match.name;
}

class EachMode : public WholeMatch, public testing::WithParamInterface<Match> { };

TEST_P(EachMode, IsPlayedToItsResultWhichTheBalanceAndTheHistoryShow)
{
    const Match& match = GetParam();
    SetUpTables({{"seat", match.seat}, {"first", nullptr}, {"pace", match.pace}});
    OpenLobby();
    PressTable(match.tableTypeId);
    const bool won = PlayWatched();
    const Json table = Table();
    EXPECT_EQ(table["mySeat"].AsText(), match.seat);
    EXPECT_EQ(table["lives"][match.seat].AsInt(), 3);
    EXPECT_THAT(PlayedEvents(), testing::ElementsAre("game_played", "ludo_played", match.playedEvent));

    // Winners share the prize: 18 gives one winner 18, or two winners 9 each. At classic-2-10 the
    // lobby must then show 800 - 10 + 18 = 808 after a sole win, and 790 after a loss.
    const double winnings = won ? double(match.prize) / double(table["winners"].Items().size()) : 0;
    Press("homeButton");
    WaitForPanel(KDO_ScreenNames::LOBBY_SCREEN);
    WaitFor(Rupees(MoneyAtFirst - match.fee + winnings));

    Press("MVK_HeaderView/backButton");
    WaitForPanel("HomeScreen");
    OpenLink("osg://Account/GameHistory");
    WaitForPanel("GameHistoryPopup");
    WaitFor("KDO_GameHistoryCellView");
    // Exactly one row is expected, with the winnings after a win but the fee after a loss.
    EXPECT_THAT(Texts("KDO_GameHistoryCellView/winOrLossText"),
                testing::ElementsAre(Rupees(won ? winnings : match.fee)));
    EXPECT_TRUE(Text("KDO_GameHistoryCellView/tableIdText").startsWith(table["tableId"].AsText()));
}

// Each prize is nine tenths of all the seats' fees: two at 10 give 18, four at 25 give 90.
INSTANTIATE_TEST_SUITE_P(
    Ludo, EachMode,
    testing::Values(Match{"ClassicForTwo", "classic-2-10", "PL1", 1, 10, 18, "ludo_classic_played"},
                    Match{"ClassicForFour", "classic-4-25", "PL4", 0, 25, 90, "ludo_classic_played"},
                    Match{"QuickForTwo", "quick-2-5", "PL2", 0, 5, 9, "ludo_quick_played"},
                    Match{"QuickForFour", "quick-4-20", "PL3", 1, 20, 72, "ludo_quick_played"},
                    Match{"FuriousForTwo", "furious4-2-25", "PL4", 1, 25, 45, "ludo_furious_played"},
                    Match{"FuriousForFour", "furious4-4-10", "PL2", 1, 10, 36, "ludo_furious_played"}),
    testing::PrintToStringParamName());

TEST_F(WholeMatch, PlayingAgainHearsNoEventTwice)
{
    SetUpTables({{"matchSeconds", 25}});
    const QList<int> fives(30, 5);
    const QList<int> ones(30, 1);
    ScriptDice(fives, ones);
    OpenLobby();
    PressTable("furious4-2-25");
    EXPECT_TRUE(PlayWatched());
    const Json first = Table()["tableId"];

    SetUpTables({{"seat", "PL3"}});
    ScriptDice(ones, fives);
    Press("playAgainButton");
    // An event heard twice would make the Witness's list differ from the sandbox's for the new
    // table.
    EXPECT_FALSE(PlayWatched());
    EXPECT_NE(Table()["tableId"], first);
    EXPECT_EQ(sandbox.Count("joinTable"), 2);
    EXPECT_EQ(sandbox.Count("readyToStart"), 2);
    EXPECT_EQ(sandbox.Sent("exception").size(), 0);
}

} // namespace
} // namespace ostrel::test
