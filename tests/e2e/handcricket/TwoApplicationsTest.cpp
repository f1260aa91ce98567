#include "driver/TwoApplications.h"
#include "e2e/handcricket/HandCricketPlayer.h"
#include "games/handcricket/table/HC_GameplayScreenView.h"

namespace ostrel::test {
namespace {

using namespace handcricket;
using namespace HC_PanelConstants;

/// Well over the picks of two innings, for each of the two.
constexpr int MostPicks = 40;

/// Two running applications play a match against each other.
class HandCricketTwoApplications : public TwoApplications<HandCricketPlayer> {
protected:
    QString ResultPopup() const override { return HC_PopupNames::RESULT_POPUP; }
    Partner::Roles GuestRoles() override
    {
        return {
            {"join", Partner::Doing([this] {
                 PressTable("hc-10");
                 WaitForPanel(HC_ScreenNames::GAMEPLAY_SCREEN);
             })},
            {"isInLobby", [this](const Json&) { return Json(Panels().contains(HC_ScreenNames::LOBBY_SCREEN)); }},
            {"isAsked", [this](const Json&) { return Json(!PickableRuns().isEmpty()); }},
            {"pick", Partner::Doing([this] {
                 ExpectTheSandboxsTable();
                 Pick();
             })},
        };
    }

    /// Each picks when its own screen asks it to, until the match is over.
    void PlayEachOther(Partner& guest)
    {
        const auto isOver = [this] { return Panels().contains(HC_PopupNames::RESULT_POPUP); };
        for (int picks = 0; picks < MostPicks; ++picks) {
            WaitUntil([&] { return isOver() || !PickableRuns().isEmpty() || guest.Run("isAsked").AsBool(); }, 60);
            if (isOver())
                return;
            if (!PickableRuns().isEmpty()) {
                ExpectTheSandboxsTable();
                Pick();
            }
            if (guest.Run("isAsked").AsBool())
                guest.Run("pick");
            Step();
        }
        FAIL() << "The match does not come to an end";
    }
};

TEST_F(HandCricketTwoApplications, PlayAMatchAgainstEachOther)
{
    Partner& guest = StartGuest();
    SetUpTables({{"botsAfter", 60}, {"batsFirst", "PL2"}});
    guest.Run("openLobby");
    OpenLobby();
    PressTable("hc-10");
    WaitForPanel(HC_ScreenNames::GAMEPLAY_SCREEN);
    guest.Run("join");
    WaitUntilBothSeated(guest);
    EXPECT_EQ(Table()["mySeat"].AsText(), "PL1");

    PlayEachOther(guest);
    EXPECT_EQ(Table()["status"].AsText(), "finished");
    ExpectTheSameResult(guest);
    guest.End();
}

TEST_F(HandCricketTwoApplications, APlayerRenumberedWhenTheFirstLeavesTheWaitingTablePlaysAsTheNewId)
{
    Partner& guest = StartGuest();
    // No bots, and a table that starts only when its time is up, with whoever is there.
    SetUpTables({{"seats", 3}, {"botsAfter", 999}, {"matchingSeconds", 30}, {"batsFirst", "PL1"}});
    guest.Run("openLobby");
    OpenLobby();
    guest.Run("join");
    WaitUntil([this] { return sandbox.Count("HandCricket joinTable") == 1; });
    PressTable("hc-10");
    WaitForPanel(HC_ScreenNames::GAMEPLAY_SCREEN);
    WaitUntil([this] { return sandbox.Count("HandCricket joinTable") == 2; });
    // The first player drops out of the waiting table: the player, second until then, is now the first.
    sandbox.Control("hcLeaveWaiting", Json{{"mobileNo", GuestNumber}});
    WaitUntil([&] { return guest.Run("isInLobby").AsBool(); });
    // Before any ball could tell it otherwise: the player is the first now, on the own slot.
    auto& screen = Find<HC_GameplayScreenView>(HC_ScreenNames::GAMEPLAY_SCREEN);
    WaitUntil([&] { return screen.MyPlayerId() == u"PL1"; }, 5);
    // The slots fill a frame later.
    const auto& slots = screen.matchingView->matchingPlayers;
    WaitUntil([&] { return slots[0]->PlayerObject->isVisible(); }, 1);
    EXPECT_FALSE(slots[1]->PlayerObject->isVisible());
    guest.Run("join");

    PlayEachOther(guest);
    EXPECT_EQ(Table()["mySeat"].AsText(), "PL1");
    EXPECT_EQ(Table()["status"].AsText(), "finished");
    EXPECT_EQ(Table()["innings"].AsInt(), 2);
    EXPECT_GT(sandbox.Count("HandCricket bat"), 0);
    EXPECT_GT(sandbox.Count("HandCricket bowl"), 0);
    ExpectTheSameResult(guest);
    guest.End();
}

} // namespace
} // namespace ostrel::test
