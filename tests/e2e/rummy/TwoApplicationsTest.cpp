/*
 * Plays one round at a two-seat table with two running applications. The test body drives the host
 * directly and the guest through named roles, whose answers come back as `Json`. The guest joins
 * once the host is at the table, the host declares, the guest finishes, and both then report their
 * result rows through the same `Result()` for comparison.
 */
#include "driver/TwoApplications.h"
#include "e2e/rummy/RummyPlayer.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "games/rummy/table/MYO_GameplayScreenView.h"

namespace ostrel::test {
namespace {

using namespace rummy;
using namespace MYO_PanelConstants;

/// Two running applications sit at a table of two and play a round: the host declares, the guest finishes after it.
class RummyTwoApplications : public TwoApplications<RummyPlayer> {
protected:
    // The names are what the test passes to `guest.Run`. Roles wrapped in `Partner::Doing` carry
    // out an action, while the others return a value to compare or wait for.
    Partner::Roles GuestRoles() override
    {
        return {
            {"join", Partner::Doing([this] {
                 PressTable("point-2-0.1");
                 WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
             })},
            {"hand", [this](const Json&) { return Hand(HandOnScreen()); }},
            {"sandboxHand", [this](const Json&) { return Hand(HandOfSandbox()); }},
            {"drawOutOfTurn", Partner::Doing([this] {
                 TapAt(*Screen().CloseDeckCardCell());
                 Step();
             })},
            {"isAskedToFinish",
             [this](const Json&) { return Json(Get<MYO_IGameModel>().GameStatus == "declareCards"); }},
            {"finish", Partner::Doing([this] { Press("MYO_Gameplay_005"); })},
            {"result", [this](const Json&) { return Result(); }},
        };
    }

    // Each group becomes one text with its cards joined by spaces, so a group of 1,H,2 and 1,H,3
    // gives "1,H,2 1,H,3". Two hands are equal when their groups and the card order agree.
    static Json Hand(const QList<QStringList>& groups)
    {
        Json hand = Json::Array();
        for (const QStringList& group : groups)
            hand.Append(group.join(' '));
        return hand;
    }

    /// The rows once the round is over: name, outcome, points and amount.
    Json Result()
    {
        // The popup alone is not enough: the sandbox's table must have ended the round too, as the
        // winner is read right after this returns.
        WaitUntil([this] { return HasResult() && Table()["status"].AsText() == "roundEnded"; }, 60);
        Step(1);
        Json rows = Json::Array();
        // The popup's own `MYO_RoundHistory_001` text is left out, so it does not count as a row.
        for (const QString& row : Texts(MYO_PopupNames::RESULT_POPUP))
            if (row != Translated("MYO_RoundHistory_001"))
                rows.Append(row);
        return rows;
    }
};

TEST_F(RummyTwoApplications, PlayARoundAtOneTableOneDeclaringAndTheOtherFinishing)
{
    Partner& guest = StartGuest();
    // `botsAfter` is far longer than the waits in this test, so the second seat stays open for the
    // guest.
    SetUpTables({{"seat", "PL1"},
                 {"first", "PL1"},
                 {"players", 2},
                 {"botsAfter", 600},
                 {"roundStart", 2},
                 {"deal", 1},
                 {"turn", 60},
                 {"declare", 60},
                 {"result", 20}});
    StackDeck(WinningDeck());
    guest.Run("openLobby");
    OpenLobby();
    PressTable("point-2-0.1");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    // The host is seated by now, so the guest takes the remaining seat, PL2.
    guest.Run("join");
    WaitUntilBothSeated(guest, 60);
    EXPECT_EQ(Table()["statuses"]["PL2"].AsText(), "active");

    // The host's turn: the guest's tap on the deck sends nothing.
    const MYO_IGameModel& model = Get<MYO_IGameModel>();
    WaitUntil([&] { return model.IsMyTurn() && model.TurnStatus() == MYO_TurnStatus::DRAW; }, 60);
    EXPECT_EQ(guest.Run("hand"), guest.Run("sandboxHand"));
    guest.Run("drawOutOfTurn");
    Step(0.5);
    // Zero for the whole table: the host has not drawn yet, so any request would be the guest's.
    EXPECT_EQ(sandbox.Count("Rummy drawReq"), 0);

    DeclareTheWinningHand();
    WaitUntil([&] { return guest.Run("isAskedToFinish").AsBool(); }, 30);
    guest.Run("finish");
    WaitUntil([this] { return sandbox.Count("Rummy finishReq") == 1; });
    const Json rows = Result();
    EXPECT_EQ(Table()["winner"].AsText(), "PL1");
    // Both show the same rows, but for the own name, which each shows as "You".
    const Json guestRows = guest.Run("result");
    // Each side is searched for the other one's name, since its own is replaced in its rows.
    EXPECT_TRUE(rows.Dump().contains(GuestName)) << rows.Dump().toStdString();
    EXPECT_TRUE(guestRows.Dump().contains(HostName)) << guestRows.Dump().toStdString();
    EXPECT_EQ(rows.Items().size(), guestRows.Items().size());
    guest.End();
}

} // namespace
} // namespace ostrel::test
