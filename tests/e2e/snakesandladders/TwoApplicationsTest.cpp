#include "e2e/snakesandladders/SnakesAndLaddersPlayer.h"
#include "games/snakesandladders/table/SNL_GameplayScreenView.h"

namespace ostrel::test {
namespace {

using namespace snakesandladders;
using namespace SNL_PanelConstants;

const QString GuestNumber = "9123456789";
const QString HostName = "User543210";
const QString GuestName = "User456789";
/// Well over the own turns of a game of forty seconds, for each of the two.
constexpr int MostTurns = 200;

/// Two running applications, each with its own data folder and player, wait at one table and play against each other.
/// The guest is a copy of this test in another process, which plays the roles below.
class SnakesAndLaddersTwoApplications : public SnakesAndLaddersPlayer {
protected:
    void SetUp() override
    {
        const Partner::Roles guest{
            {"openLobby", Partner::Doing([this] { OpenLobby(); })},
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
            {"shows", [this](const Json& text) { return Json(Shows(text.AsText())); }},
            {"result", [this](const Json&) { return Result(); }},
        };
        if (ServeAsPartner(guest))
            GTEST_SKIP() << "played the guest";
    }

    QString OwnId() { return Find<SNL_GameplayScreenView>(SNL_ScreenNames::GAMEPLAY_SCREEN).MyPlayerId(); }

    Json Result()
    {
        WaitForPanel(SNL_PopupNames::RESULT_POPUP);
        Step(1);
        Json rows = Json::Array();
        for (const QString& row : Texts(SNL_PopupNames::RESULT_POPUP + "/resultPlayersData"))
            rows.Append(row);
        return rows;
    }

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
    Partner& guest = StartPartner(GuestNumber);
    SetUpTables({{"botsAfter", 60}, {"matchingSeconds", 12}, {"startSeconds", 2}, {"gameSeconds", 40}, {"pace", 0.3}});
    guest.Run("openLobby");
    guest.Run("join");
    OpenLobby();
    PressTable("snl-4-10");
    WaitForPanel(SNL_ScreenNames::GAMEPLAY_SCREEN);
    WaitUntil([&] { return Shows(GuestName) && guest.Run("shows", HostName).AsBool(); });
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
    // Both show the same standings, with both players in them.
    const Json rows = Result();
    EXPECT_EQ(guest.Run("result"), rows);
    for (const QString& name : {HostName, GuestName})
        EXPECT_TRUE(rows.Dump().contains(name)) << rows.Dump().toStdString();
    guest.End();
}

} // namespace
} // namespace ostrel::test
