#include "driver/TwoApplications.h"
#include "e2e/handcricket/HandCricketPlayer.h"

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

} // namespace
} // namespace ostrel::test
