#include "core/extensions/MVK_StringExtensions.h"
#include "driver/DriverError.h"
#include "driver/Finder.h"
#include "e2e/tresko/TreskoPlayer.h"
#include "games/common/chat/ChatPopup.h"
#include "games/common/chat/Emoticons.h"
#include "games/tresko/bets/TRO_GameplayButtonsView.h"
#include "games/tresko/seats/TRO_PlayerView.h"
#include "games/tresko/table/TRO_GameplayScreenView.h"

namespace ostrel::test {
namespace {

using namespace tresko;
using namespace TRO_PanelConstants;
using TreskoGame = TreskoPlayer;

TEST_F(TreskoGame, APvpGamePlaysToTheWinnersBannerWithTheTableAsTheSandboxHoldsIt)
{
    sandbox.SetWallet({{"main", 500}, {"win", 0}});
    SetUpTables({{"seat", 1}, {"rounds", 2}, {"pace", 0.3}});
    JoinTable("pvp-1");
    WaitUntil([this] { return !OfferedBets().isEmpty(); }, 120);
    ExpectTableAsSandbox();
    Screenshot(TRO_ScreenNames::GameplayScreen);

    // Chat travels as a message's place in the configured list and an emoji's number; the seat shows them, in the
    // player's language.
    const QString opponent = Table()["mySeat"].AsText() == "PL1" ? "PL2" : "PL1";
    sandbox.Push("Tresko", "deliverMessage", {{"sender", opponent}, {"message", "1"}});
    sandbox.Push("Tresko", "deliverMessage", {{"sender", opponent}, {"message", "99"}});
    sandbox.Push("Tresko", "deliverEmoji", {{"sender", opponent}, {"emojiIndex", 5}});
    Step(0.5);
    EXPECT_TRUE(Shows(Translated("QuickChat_002")));
    EXPECT_TRUE(Screen().GetPlayerView(opponent)->findChild<games::EmojiView*>()->IsPopping());
    Screenshot(TRO_ScreenNames::GameplayScreen + "-chat");

    // The raise popup puts the open chat down at once, its buttons still usable (the chat covers the bar, so the raise
    // comes from the button's signal); a message picked in the popup goes out as its place in the list and shows on
    // the own seat once it is back.
    auto* chat = Screen().findChild<games::ChatPopupView*>();
    ASSERT_TRUE(chat);
    Press("emojiPopupButton");
    Step(0.5);
    Screenshot(TRO_ScreenNames::GameplayScreen + "-chatPopup");
    EXPECT_TRUE(chat->IsOpen());
    ASSERT_TRUE(OfferedBets().contains("raise"));
    Screen().Bar()->ButtonFor(TRO_BarButton::RaisePopup)->Clicked.Dispatch();
    Step(0.1);
    EXPECT_FALSE(chat->IsOpen());
    Press("gameplayButtonsView/raisePopupCloseButton");
    Press("messagePopupButton");
    Step(0.5);
    EXPECT_TRUE(chat->IsOpen());
    Press("ChatMessageCellView/messageButton[0]");
    WaitUntil([this] { return sandbox.Count("Tresko sendMessage") == 1; });
    EXPECT_EQ(sandbox.Last("Tresko sendMessage").body["message"].AsText(), "0");
    Step(0.5);
    EXPECT_FALSE(chat->IsOpen());
    EXPECT_EQ(Screen().GetPlayerView(Table()["mySeat"].AsText())->messageText->PlainText(),
              Translated("QuickChat_001"));
    // An emoji goes out as its number once the message's cool-down is over; the popup goes down and the own seat
    // pops it once it is back.
    Step(5.5);
    Press("emojiPopupButton");
    Step(0.5);
    ASSERT_TRUE(chat->IsOpen());
    Press("ChatEmojiCellView/emojiButton[1]");
    WaitUntil([this] { return sandbox.Count("Tresko sendEmoji") == 1; });
    EXPECT_EQ(sandbox.Last("Tresko sendEmoji").body["emojiIndex"].AsInt(), 2);
    Step(0.5);
    EXPECT_FALSE(chat->IsOpen());
    EXPECT_TRUE(Screen().GetPlayerView(Table()["mySeat"].AsText())->findChild<games::EmojiView*>()->IsPopping());
    int turns = 0;
    const auto isOver = [this] {
        return Table()["status"].AsText() == "gameEnd" || !Panels().contains(TRO_ScreenNames::GameplayScreen);
    };
    while (!isOver() && turns < 200) {
        WaitUntil([&] { return isOver() || !OfferedBets().isEmpty() || Panels().contains(TRO_PopupNames::BuyInPopup); },
                  120);
        if (!OfferedBets().isEmpty())
            ExpectTableAsSandbox();
        if (Act(turns % 3 == 1 ? "raise" : "chaal"))
            ++turns;
        Step();
    }
    ExpectBannerClearOfSeats();
    Screenshot(TRO_ScreenNames::GameplayScreen + "-winner");
    EXPECT_GT(turns, 0);
}

// The turn ends with the bet, and the raise popup that stood open goes with it: its button takes no tap after.
TEST_F(TreskoGame, ThePopupsRaiseAfterAPackSendsNothing)
{
    sandbox.SetWallet({{"main", 500}, {"win", 0}});
    SetUpTables({{"seat", 1}, {"rounds", 1}, {"pace", 0.3}});
    JoinTable("pvp-1");
    WaitUntil([this] { return OfferedBets().contains("raise"); }, 120);
    TRO_GameplayButtonsView* bar = Screen().Bar();
    Press(bar->ButtonFor(TRO_BarButton::RaisePopup));
    WaitUntil([bar] { return bar->IsRaisePopupOpen(); });
    Step(0.5);
    Press(bar->ButtonFor(TRO_BarButton::Pack));
    Step(0.05);
    EXPECT_FALSE(bar->IsRaisePopupOpen());
    EXPECT_FALSE(Find<Button>("gameplayButtonsView/raiseButton").IsInteractable());
    Step(1);
    EXPECT_EQ(sandbox.Count("Tresko pack"), 1);
    EXPECT_EQ(sandbox.Count("Tresko raise") + sandbox.Count("Tresko allin"), 0) << "a tap after the turn went";
}

/// Leaving by choice asks for a review a second later, but only after a round that the player won.
class TreskoLeave : public TreskoPlayer, public testing::WithParamInterface<bool> { };

TEST_P(TreskoLeave, AsksForAReviewOnlyAfterARoundWon)
{
    const bool won = GetParam();
    sandbox.SetConfig({{"reviews", Json{{"isEnabled", true}, {"frequency", 1}}}});
    // The lost game is played from the second seat, whose table is turned so that the player sits at the bottom.
    SetUpTables({{"seat", won ? 1 : 2},
                 {"rounds", 3},
                 {"pace", 0.3},
                 {"botMoves", won ? Json::Array({"pack"}) : Json::Array()}});
    JoinTable("pvp-1");
    const auto round = [this] {
        try {
            return Table()["roundNo"].AsInt();
        } catch (const DriverError&) {
            return 0; // not seated yet
        }
    };
    // The bot packs at its first turn; or the player packs at his.
    while (round() < 2) {
        WaitUntil([&] { return round() >= 2 || !OfferedBets().isEmpty(); }, 120);
        if (!OfferedBets().isEmpty())
            Act(won ? "chaal" : "pack");
        Step();
    }
    EXPECT_EQ(Screen().PlayerViews()[0]->GetPlayerId(), won ? "PL1" : "PL2");
    Press("backButton");
    WaitForPanel(TRO_PopupNames::ConfirmationPopup);
    Press(TRO_PopupNames::ConfirmationPopup + "/yesButton");
    WaitForPanel(TRO_ScreenNames::LobbyScreen);
    EXPECT_EQ(sandbox.Count("Tresko leaveTable"), 1);
    EXPECT_FALSE(Panels().contains(TRO_PopupNames::ConfirmationPopup));
    Step(1.5);
    EXPECT_EQ(Panels().contains(TRO_PopupNames::ConfirmationPopup), won);
    EXPECT_FALSE(Shows("Confirmation_060"));
}

INSTANTIATE_TEST_SUITE_P(LastRound, TreskoLeave, testing::Bool(),
                         [](const auto& info) { return info.param ? "Won" : "Lost"; });

} // namespace
} // namespace ostrel::test
