#include "core/extensions/MVK_StringExtensions.h"
#include "driver/DriverError.h"
#include "driver/Finder.h"
#include "e2e/tresko/TreskoPlayer.h"
#include "games/common/chat/ChatPopup.h"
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

TEST_F(TreskoMultiplayer, AnAllInBelowTheOthersStakesShowsItsSidePotAndIsPaidOnlyItsLayer)
{
    sandbox.SetWallet({{"main", 500}, {"win", 0}});
    // Both bots chaal blind twice, then one packs: the other and the player go to the show. They think long enough
    // for the seats to settle between bets.
    SetUpTables({{"seat", 1},
                 {"players", 3},
                 {"rounds", 1},
                 {"pace", 2},
                 {"joinSeconds", 2},
                 {"botMoves", Json::Array({"chaal", "chaal", "chaal", "chaal", "pack"})}});
    sandbox.Control("treskoDeck", {{"hands", Json{{"PL1", Json::Array({"AS", "AD", "AH"})}}}});
    JoinTable("multiplayer-1");
    // Before the first round the stack is cut to less than a boot and a chaal.
    WaitUntil(
        [this] {
            try {
                return Table()["status"].AsText() == "waiting";
            } catch (const DriverError&) {
                return false; // not seated yet
            }
        },
        60);
    sandbox.Control("treskoStack", sandbox.Player({{"stack", 1.5}}));

    WaitUntil([this] { return !OfferedBets().isEmpty(); }, 120);
    ExpectTableAsSandbox();
    ASSERT_TRUE(OfferedBets().contains("allin"));
    EXPECT_FALSE(OfferedBets().contains("chaal"));
    ASSERT_TRUE(Act("allin"));
    WaitUntil([this] { return Table()["seats"].Items()[0]["allin"].AsBool(); });
    Step(1.5);
    ExpectSeatsAsSandbox();
    EXPECT_GT(ToDouble(Table()["seats"].Items()[0]["sidepot"].AsText()), 0);
    Screenshot(TRO_ScreenNames::GameplayScreen + "-sidepot");

    // Every layer of the pot goes as the sandbox shares it out: the player's aces take the 1.50 that each put in,
    // and the stake above it goes to the bot that stayed.
    WaitUntil([this] { return Table()["status"].AsText() == "roundEnded"; }, 120);
    Step(3.5);
    ExpectTableAsSandbox();
    ExpectSeatsAsSandbox();
    EXPECT_EQ(Table()["seats"].Items()[0]["stack"].AsText(), "4.50");
    const Json winners = Table()["record"]["winners"];
    EXPECT_EQ(winners.Items().size(), 2U) << "the side pot has a winner of its own";
    for (const Ref<TRO_PlayerView>& seat : Screen().PlayerViews()) {
        if (!seat->PlayerVo())
            continue;
        bool isWinner = false;
        for (const Json& winner : winners.Items())
            isWinner = isWinner || winner.AsText() == seat->GetPlayerId();
        EXPECT_EQ(seat->winnerFrame->isVisible(), isWinner) << seat->GetPlayerId().toStdString();
    }
    Screenshot(TRO_ScreenNames::GameplayScreen + "-sidepotPaid");
}

TEST_F(TreskoMultiplayer, APackedPlayerWatchesASideShowRefusedAndOneAcceptedBetweenTwoOthers)
{
    sandbox.SetWallet({{"main", 500}, {"win", 0}});
    // The bots see on their first turns; the next two ask a side show of the seat before them, once refused, once
    // taken. The player packs at once, so that none is asked of him.
    SetUpTables(
        {{"seat", 1},
         {"players", 4},
         {"rounds", 1},
         {"pace", 0.3},
         {"turnSeconds", 60},
         {"rejectSeconds", 3},
         {"botMoves",
          Json::Array({"see", "chaal", "see", "chaal", "see", "chaal", "sideshow", "reject", "sideshow", "accept"})}});
    JoinTable("multiplayer-1");
    WaitUntil([this] { return OfferedBets().contains("pack"); }, 120);
    ASSERT_TRUE(Act("pack"));
    // The watcher's open chat goes down for another pair's side show, and its buttons with it until it is over.
    auto* chat = Screen().findChild<games::ChatPopupView*>();
    ASSERT_TRUE(chat);
    Step(0.5);
    Press("messagePopupButton");
    Step(0.5);
    EXPECT_TRUE(chat->IsOpen());

    const auto sideshowOnTable = [this] {
        const Json show = Table()["sideshow"];
        return show.IsNull() ? QStringList() : QStringList({show["start"].AsText(), show["receive"].AsText()});
    };
    WaitUntil([this] { return Screen().Sideshow()->CurrentState() == SideshowState::INITIATE; }, 120);
    QStringList pair = sideshowOnTable();
    pair.sort();
    EXPECT_EQ(LiftedSeats(), pair);
    EXPECT_FALSE(Screen().Bar()->CurrentButtons().contains(TRO_BarButton::Accept)) << "asked of a watcher";
    EXPECT_FALSE(chat->IsOpen());
    EXPECT_FALSE(chat->messagePopupButton->isVisible());
    EXPECT_FALSE(chat->emojiPopupButton->isVisible());

    WaitUntil([this] { return Screen().Sideshow()->CurrentState() == SideshowState::REJECT; }, 30);
    EXPECT_EQ(LiftedSeats(), pair);
    Screenshot(TRO_ScreenNames::GameplayScreen + "-sideshowRefused");

    // Accepted, the watcher learns only who won: the winner's seat is marked, and the loser packs after it.
    WaitUntil([this] { return Screen().Sideshow()->CurrentState() == SideshowState::ACCEPT; }, 60);
    const Json record = Table()["record"];
    ASSERT_EQ(record["gameStatus"].AsText(), "sideshow");
    EXPECT_TRUE(record["info"].IsNull()) << "a watcher is shown the hands";
    pair = QStringList({record["startPlayerId"].AsText(), record["receivePlayerId"].AsText()});
    const QString winner = record["winner"].AsText();
    const QString loser = pair[0] == winner ? pair[1] : pair[0];
    pair.sort();
    EXPECT_EQ(LiftedSeats(), pair);
    Step(0.6);
    EXPECT_FALSE(Transform::WorldBounds(&Find("sideshowTag")).intersects(Transform::WorldBounds(&Find("pot"))))
        << "the side show's tag covers the pot";
    EXPECT_EQ(Screen().GetPlayerView(winner)->Frame(), static_cast<int>(TRO_SeatFrame::Winner));
    EXPECT_NE(Screen().GetPlayerView(loser)->Frame(), static_cast<int>(TRO_SeatFrame::Winner));
    Screenshot(TRO_ScreenNames::GameplayScreen + "-sideshowWatched");

    // The loser packs as the outcome's time runs out, and both seats go back to the table.
    WaitUntil([&] { return Screen().GetPlayerView(loser)->State() == "Packed"; }, 30);
    Step(0.5);
    EXPECT_TRUE(LiftedSeats().isEmpty());
    EXPECT_TRUE(chat->messagePopupButton->isVisible() && chat->messagePopupButton->IsInteractable());
    EXPECT_TRUE(chat->emojiPopupButton->isVisible() && chat->emojiPopupButton->IsInteractable());
    const Json table = Table();
    for (const Json& seat : table["seats"].Items()) {
        const TRO_PlayerVo* shown = Screen().TableVo().GetPlayer(seat["id"].AsText());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->packed, seat["packed"].AsBool()) << seat["id"].AsText().toStdString();
    }
}

} // namespace
} // namespace ostrel::test
