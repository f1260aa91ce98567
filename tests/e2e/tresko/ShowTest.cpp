/*
 * Plays one rigged round against a bot and compares the cards on the screen with the sandbox's
 * while the player is blind, once he has seen his hand, when the common card is open and after the
 * show. The deck and the bot's moves are set before the table is joined, so the hands and the
 * winner are known beforehand. The player bets until the common card opens, then asks for the
 * show.
 */
#include "e2e/tresko/TreskoPlayer.h"
#include "games/tresko/table/TRO_GameplayScreenView.h"

namespace ostrel::test {
namespace {

using namespace tresko;
using namespace TRO_PanelConstants;
using TreskoShow = TreskoPlayer;

// The player's trio keeps the common card out of his best three, where it lies as his weak card; the bot's straight
// flush takes it and leaves a card of his own out.
TEST_F(TreskoShow, TheCardsOnShowAreTheSandboxsFromTheBlindFirstCardToTheShowsWeakAndWinningCards)
{
    sandbox.SetWallet({{"main", 500}, {"win", 0}});
    SetUpTables({{"seat", 1},
                 {"rounds", 1},
                 {"pace", 0.3},
                 {"botMoves", Json::Array({"chaal", "chaal", "chaal", "chaal", "chaal", "chaal"})}});
    // With JS in common, PL1's best three are AS AD AH and JS is his weak card; PL2's are KS QS JS
    // and 3H is left out.
    sandbox.Control(
        "treskoDeck",
        {{"hands", Json{{"PL1", Json::Array({"AS", "AD", "AH"})}, {"PL2", Json::Array({"KS", "QS", "3H"})}}},
         {"common", "JS"}});
    JoinTable("pvp-1");
    WaitUntil([this] { return !OfferedBets().isEmpty(); }, 120);
    Step(0.5);
    {
        SCOPED_TRACE("blind");
        ExpectCardsAsSandbox();
    }
    Press("see");
    WaitUntil([this] { return Screen().TableVo().GetMyPlayer()->seen; });
    Step(1);
    {
        SCOPED_TRACE("seen");
        ExpectCardsAsSandbox();
    }

    const auto isOver = [this] { return Table()["status"].AsText() != "playing"; };
    bool shown = false;
    while (!isOver()) {
        // The round's end also stops the wait, since no bets are offered after it and the wait
        // would otherwise run out.
        WaitUntil([&] { return isOver() || !OfferedBets().isEmpty(); }, 120);
        if (isOver())
            break;
        if (Table()["hidden"].AsBool()) {
            Act("chaal");
        } else {
            Step(1);
            SCOPED_TRACE("common card open");
            ExpectCardsAsSandbox();
            ASSERT_TRUE(OfferedBets().contains("showdown"));
            Act("showdown");
            shown = true;
        }
        Step();
    }
    // A round that ended before a show would leave the checks below with nothing to prove.
    ASSERT_TRUE(shown) << "the player never reached the show";
    WaitUntil([this] { return Table()["status"].AsText() == "roundEnded"; });
    // The status comes from the sandbox, not the screen, so the screen gets time to lay out the
    // show.
    Step(2.5);
    EXPECT_EQ(Table()["record"]["winners"].Dump(), Json::Array({"PL1"}).Dump());
    {
        SCOPED_TRACE("show");
        ExpectCardsAsSandbox();
    }
    Screenshot(TRO_ScreenNames::GameplayScreen + "-show");
}

} // namespace
} // namespace ostrel::test
