#include "driver/TwoApplications.h"
#include "e2e/snakesandladders/SnakesAndLaddersPlayer.h"
#include "games/snakesandladders/table/SNL_GameplayScreenView.h"

namespace ostrel::test {
namespace {

using namespace snakesandladders;
using namespace SNL_PanelConstants;

/// Well over the own turns of a game of forty seconds, for each of the two.
constexpr int MostTurns = 200;

/// Two running applications wait at one table and play against each other.
class SnakesAndLaddersTwoApplications : public TwoApplications<SnakesAndLaddersPlayer> {
protected:
    Partner::Roles GuestRoles() override
    {
        return {
            {"join", Partner::Doing([this] {
                 PressTable("snl-4-10");
                 WaitForPanel(SNL_ScreenNames::GAMEPLAY_SCREEN);
             })},
            {"leave", Partner::Doing([this] {
                 Press("SNL_MatchingView/backButton");
                 WaitForPanel(SNL_PopupNames::CONFIRMATION_POPUP);
                 Press("Common_014");
                 WaitForPanel(SNL_ScreenNames::LOBBY_SCREEN);
             })},
            {"isAsked", [this](const Json&) { return Json(CanRoll() || !MovablePawns().isEmpty()); }},
            {"play", Partner::Doing([this] {
                 ExpectTheSandboxsBoard();
                 PlayTurn();
             })},
            {"ownId", [this](const Json&) { return Json(OwnId()); }},
        };
    }
    QString ResultPopup() const override { return SNL_PopupNames::RESULT_POPUP; }

    QString OwnId() { return Find<SNL_GameplayScreenView>(SNL_ScreenNames::GAMEPLAY_SCREEN).MyPlayerId(); }

    /// Each plays when its own screen asks it to, until the game is over.
    void PlayEachOther(Partner& guest)
    {
        const auto isOver = [this] { return Panels().contains(SNL_PopupNames::RESULT_POPUP); };
        const auto isAsked = [this] { return CanRoll() || !MovablePawns().isEmpty(); };
        for (int turns = 0; turns < MostTurns; ++turns) {
            WaitUntil([&] { return isOver() || isAsked() || guest.Run("isAsked").AsBool(); }, 60);
            if (isOver())
                return;
            if (isAsked()) {
                ExpectTheSandboxsBoard();
                PlayTurn();
            }
            if (guest.Run("isAsked").AsBool())
                guest.Run("play");
            Step();
        }
        FAIL() << "The game does not come to an end";
    }
};

TEST_F(SnakesAndLaddersTwoApplications, WaitTogetherAreRenumberedWhenOneLeavesAndPlayEachOther)
{
    Partner& guest = StartGuest();
    SetUpTables({{"botsAfter", 60}, {"matchingSeconds", 12}, {"startSeconds", 2}, {"gameSeconds", 40}, {"pace", 0.3}});
    guest.Run("openLobby");
    guest.Run("join");
    OpenLobby();
    PressTable("snl-4-10");
    WaitForPanel(SNL_ScreenNames::GAMEPLAY_SCREEN);
    WaitUntilBothSeated(guest);
    EXPECT_EQ(OwnId(), "PL2");
    EXPECT_EQ(guest.Run("ownId").AsText(), "PL1");
    Screenshot(SNL_ScreenNames::GAMEPLAY_SCREEN + "-twoWaiting");

    // The first to come leaves: the one after moves up a number.
    guest.Run("leave");
    WaitUntil([this] { return OwnId() == "PL1"; });
    EXPECT_FALSE(Shows(GuestName));
    guest.Run("join");
    WaitUntil([&] { return Shows(GuestName); });
    EXPECT_EQ(guest.Run("ownId").AsText(), "PL2");

    // Nobody else comes: the table of four starts with the two.
    PlayEachOther(guest);
    EXPECT_EQ(Table()["status"].AsText(), "finished");
    ExpectTheSameResult(guest);
    guest.End();
}

} // namespace
} // namespace ostrel::test
