#include "e2e/handcricket/HandCricketPlayer.h"

namespace ostrel::test {
namespace {

using namespace handcricket;
using namespace HC_PanelConstants;

const QString GuestNumber = "9123456789";
const QString HostName = "User543210";
const QString GuestName = "User456789";
/// Well over the picks of two innings, for each of the two.
constexpr int MostPicks = 40;

/// Two running applications, each with its own data folder and player, play a match against each other. The guest is
/// a copy of this test in another process, which plays the roles below.
class HandCricketTwoApplications : public HandCricketPlayer {
protected:
    void SetUp() override
    {
        const Partner::Roles guest{
            {"openLobby", Partner::Doing([this] { OpenLobby(); })},
            {"join", Partner::Doing([this] {
                 PressTable("hc-10");
                 WaitForPanel(HC_ScreenNames::GAMEPLAY_SCREEN);
             })},
            {"isAsked", [this](const Json&) { return Json(!PickableRuns().isEmpty()); }},
            {"pick", Partner::Doing([this] {
                 ExpectTheSandboxsTable();
                 Pick();
             })},
            {"shows", [this](const Json& text) { return Json(Shows(text.AsText())); }},
            {"result", [this](const Json&) { return Result(); }},
        };
        if (ServeAsPartner(guest))
            GTEST_SKIP() << "played the guest";
    }

    Json Result()
    {
        WaitForPanel(HC_PopupNames::RESULT_POPUP);
        Step(1);
        Json rows = Json::Array();
        for (const QString& row : Texts(HC_PopupNames::RESULT_POPUP + "/resultPlayersData"))
            rows.Append(row);
        return rows;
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
    Partner& guest = StartPartner(GuestNumber);
    SetUpTables({{"botsAfter", 60}, {"batsFirst", "PL2"}});
    guest.Run("openLobby");
    OpenLobby();
    PressTable("hc-10");
    WaitForPanel(HC_ScreenNames::GAMEPLAY_SCREEN);
    guest.Run("join");
    WaitUntil([&] { return Shows(GuestName) && guest.Run("shows", HostName).AsBool(); });
    EXPECT_EQ(Table()["mySeat"].AsText(), "PL1");

    PlayEachOther(guest);
    EXPECT_EQ(Table()["status"].AsText(), "finished");
    // Both show the same standings, with both players in them.
    const Json rows = Result();
    EXPECT_EQ(guest.Run("result"), rows);
    for (const QString& name : {HostName, GuestName})
        EXPECT_TRUE(rows.Dump().contains(name)) << rows.Dump().toStdString();
    guest.End();
}

} // namespace
} // namespace ostrel::test
