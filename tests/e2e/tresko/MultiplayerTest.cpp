#include "driver/Finder.h"
#include "e2e/tresko/TreskoPlayer.h"
#include "games/tresko/table/TRO_GameplayScreenView.h"
#include "platform/scene/Transform.h"

namespace ostrel::test {
namespace {

using namespace tresko;
using namespace TRO_PanelConstants;
using TreskoMultiplayer = TreskoPlayer;

TEST_F(TreskoMultiplayer, SeatsEveryoneByNumberFromTheOwnSeatAndShowsASideShowBetweenTwoSeats)
{
    sandbox.SetWallet({{"main", 500}, {"win", 0}});
    SetUpTables({{"seat", 3},
                 {"players", 5},
                 {"rounds", 1},
                 {"pace", 0.3},
                 {"botMoves", Json::Array({"see", "chaal", "see", "chaal", "see", "chaal", "see", "chaal"})}});
    JoinTable("multiplayer-1");
    WaitUntil([this] { return !OfferedBets().isEmpty(); }, 120);
    EXPECT_TRUE(Screen().property("multiplayer").toBool());
    // Players 3, 4, 5, 1 and 2 sit in seats 0, 1, 2, 4 and 5: seat 3 waits for player 6.
    const QList<Ref<TRO_PlayerView>>& seats = Screen().PlayerViews();
    ASSERT_EQ(seats.size(), 6);
    EXPECT_EQ(seats[0]->GetPlayerId(), "PL3");
    EXPECT_EQ(seats[1]->GetPlayerId(), "PL4");
    EXPECT_EQ(seats[2]->GetPlayerId(), "PL5");
    EXPECT_EQ(seats[3]->GetPlayerId(), "");
    EXPECT_EQ(seats[4]->GetPlayerId(), "PL1");
    EXPECT_EQ(seats[5]->GetPlayerId(), "PL2");
    ExpectTableAsSandbox();
    Screenshot(TRO_ScreenNames::GameplayScreen + "-multiplayer");

    Press("handRanking");
    WaitForPanel(TRO_PopupNames::HandRankingPopup);
    Screenshot(TRO_PopupNames::HandRankingPopup);
    Press(TRO_PopupNames::HandRankingPopup + "/closeButton");
    WaitUntilGone(TRO_PopupNames::HandRankingPopup);

    Press("settings");
    Step(1);
    Screenshot(TRO_ScreenNames::GameplayScreen + "-settings");
    Press("settingsCloseButtons[0]");
    Step(1);

    Press(seats[1]->property("hudButton").value<QQuickItem*>());
    WaitForPanel(TRO_PopupNames::PlayerInfoPopup);
    Screenshot(TRO_PopupNames::PlayerInfoPopup);
    Press(TRO_PopupNames::PlayerInfoPopup + "/closeButton");
    WaitUntilGone(TRO_PopupNames::PlayerInfoPopup);

    // Seen, the player asks the one before him for a side show as soon as the bar offers it.
    Press("see");
    WaitUntil([this] { return Screen().TableVo().GetMyPlayer()->seen; });
    bool asked = false;
    WaitUntil(
        [&] {
            if (!asked && OfferedBets().contains("sideshow")) {
                Act("sideshow");
                asked = true;
            } else if (!asked && !OfferedBets().isEmpty()) {
                Act("chaal");
            }
            return Screen().Sideshow()->CurrentState() != SideshowState::NONE
                || Table()["status"].AsText() == "roundEnded";
        },
        120);
    if (Screen().Sideshow()->CurrentState() != SideshowState::NONE) {
        Screenshot(TRO_ScreenNames::GameplayScreen + "-sideshow");
        const QQuickItem& tag = Find("sideshowTag");
        for (const Ref<TRO_PlayerView>& seat : seats)
            for (const QRectF& face : seat->PlayerVo() ? seat->FaceBounds() : QList<QRectF>())
                EXPECT_FALSE(face.intersects(Transform::WorldBounds(&tag))) << "the side show's tag covers a seat";
        EXPECT_TRUE(Transform::WorldBounds(&Screen()).contains(Transform::WorldBounds(&tag)))
            << "the side show's tag runs off the screen";
    }
    EXPECT_TRUE(asked) << "the bar never offered a side show";

    PlayToTheEnd();
    ExpectBannerClearOfSeats();
    Screenshot(TRO_ScreenNames::GameplayScreen + "-multiplayerWinner");
    Press("back");
    WaitForPanel(TRO_PopupNames::ConfirmationPopup);
    Screenshot(TRO_PopupNames::ConfirmationPopup);
    Press("Common_014");
    WaitForPanel(TRO_ScreenNames::LobbyScreen);
    EXPECT_EQ(sandbox.Count("Tresko leaveTable"), 1);
}

} // namespace
} // namespace ostrel::test
