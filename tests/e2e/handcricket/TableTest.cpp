#include "core/services/MVK_IAudioService.h"
#include "e2e/handcricket/HandCricketPlayer.h"
#include "games/handcricket/table/HC_GameplayScreenView.h"

namespace ostrel::test {
namespace {

using namespace handcricket;
using namespace HC_PanelConstants;
using HandCricketTable = HandCricketPlayer;

TEST_F(HandCricketTable, TheOpponentLeavingEndsTheMatchWithItsResult)
{
    SetUpTables({{"botsAfter", 1}, {"pace", 0.5}});
    OpenLobby();
    PressTable("hc-5");
    WaitUntil([this] { return !PickableRuns().isEmpty(); }, 30);
    sandbox.Control("hcLeave");
    WaitForPanel(HC_PopupNames::RESULT_POPUP);
    EXPECT_TRUE(Shows(Translated("HC_Result_501")));
    EXPECT_EQ(Table()["left"].Items().size(), 1);
}

TEST_F(HandCricketTable, QuittingGoesBackToTheLobbyAndAsksForAReviewASecondLater)
{
    sandbox.SetConfig({{"reviews", Json{{"isEnabled", true}, {"frequency", 1}}}});
    SetUpTables({{"botsAfter", 1}, {"pace", 0.5}});
    OpenLobby();
    PressTable("hc-5");
    WaitUntil([this] { return !PickableRuns().isEmpty(); }, 30);
    Press(HC_ScreenNames::GAMEPLAY_SCREEN + "/backButton");
    WaitForPanel(HC_PopupNames::CONFIRMATION_POPUP);
    Screenshot(HC_PopupNames::CONFIRMATION_POPUP + "-quit");
    Press("Common_014");
    WaitForPanel(HC_ScreenNames::LOBBY_SCREEN);
    EXPECT_EQ(sandbox.Count("HandCricket leaveTable"), 1);
    EXPECT_FALSE(Panels().contains(HC_PopupNames::CONFIRMATION_POPUP));
    WaitForPanel(HC_PopupNames::CONFIRMATION_POPUP, 1.5);
    EXPECT_FALSE(Shows(Translated("Confirmation_115")));
}

TEST_F(HandCricketTable, MissingThreeBallsRemovesThePlayerWithItsPopup)
{
    SetUpTables({{"botsAfter", 1}, {"pace", 0.5}, {"turnSeconds", 2}});
    OpenLobby();
    PressTable("hc-5");
    WaitForPanel(HC_PopupNames::CONFIRMATION_POPUP, 60);
    WaitForPanel(HC_ScreenNames::LOBBY_SCREEN);
    EXPECT_TRUE(Shows(Translated("Confirmation_115")));
    EXPECT_EQ(sandbox.Count("HandCricket bat") + sandbox.Count("HandCricket bowl"), 0);
}

TEST_F(HandCricketTable, ShowsTheOpponentsChatAndSwitchesSoundAndVibration)
{
    SetUpTables({{"botsAfter", 1}, {"pace", 0.5}});
    OpenLobby();
    PressTable("hc-5");
    WaitUntil([this] { return !PickableRuns().isEmpty(); }, 30);
    const QString opponent = Table()["mySeat"].AsText() == "PL1" ? "PL2" : "PL1";
    sandbox.Push("HandCricket", "deliverMessage", {{"sender", opponent}, {"message", "1"}});
    sandbox.Push("HandCricket", "deliverEmoji", {{"sender", opponent}, {"emojiIndex", 3}});
    Step(0.6);
    auto& screen = Find<HC_GameplayScreenView>(HC_ScreenNames::GAMEPLAY_SCREEN);
    games::ChatBubbleView& theirs = *screen.playersView[1]->messageBubble;
    EXPECT_TRUE(theirs.IsShowing());
    const QString delivered = theirs.messageText->PlainText();
    Screenshot(HC_ScreenNames::GAMEPLAY_SCREEN + "-chat");
    // A message that the configuration does not have shows nothing.
    Step(6);
    sandbox.Push("HandCricket", "deliverMessage", {{"sender", opponent}, {"message", "70"}});
    Step(0.5);
    EXPECT_FALSE(theirs.IsShowing());

    // The player's own message goes out, and shows once the server has delivered it back.
    Press("messagePopupButton");
    Step(0.5);
    Screenshot(HC_ScreenNames::GAMEPLAY_SCREEN + "-chatPopup");
    // As the popup lists them, in the player's language.
    const QStringList listed = Texts("ChatMessageCellView/messageText");
    ASSERT_GE(listed.size(), 2);
    EXPECT_EQ(delivered, listed[1]);
    Press("ChatMessageCellView/messageButton[0]");
    WaitUntil([this] { return sandbox.Count("HandCricket sendMessage") == 1; });
    EXPECT_EQ(sandbox.Last("HandCricket sendMessage").body["message"].AsText(), "0");
    Step(0.5);
    EXPECT_EQ(screen.playersView[0]->messageBubble->messageText->PlainText(), listed[0]);
    Step(6);
    Press("emojiPopupButton");
    Step(0.5);
    Press("ChatEmojiCellView/emojiButton[0]");
    WaitUntil([this] { return sandbox.Count("HandCricket sendEmoji") == 1; });
    EXPECT_EQ(sandbox.Last("HandCricket sendEmoji").body["emojiIndex"].AsInt(), 1);

    Press("playersView[1]/profileInfoButton");
    WaitForPanel(HC_PopupNames::PLAYER_INFO_POPUP);
    Screenshot(HC_PopupNames::PLAYER_INFO_POPUP);
    Press(HC_PopupNames::PLAYER_INFO_POPUP + "/closeButton");
    WaitUntilGone(HC_PopupNames::PLAYER_INFO_POPUP);

    Press("settingsButton");
    Step(0.5);
    Screenshot(HC_ScreenNames::GAMEPLAY_SCREEN + "-settings");
    auto& audio = Get<MVK_IAudioService>();
    const bool sound = audio.IsSoundOn();
    const bool vibration = audio.IsVibrationOn();
    Press("soundToggle");
    Press("vibrationToggle");
    EXPECT_NE(audio.IsSoundOn(), sound);
    EXPECT_NE(audio.IsVibrationOn(), vibration);
}

TEST_F(HandCricketTable, AMatchThatEndedWhileTheApplicationWasGoneShowsItsResultOnce)
{
    SetUpTables({{"botsAfter", 1}, {"pace", 0.5}});
    OpenLobby();
    PressTable("hc-5");
    WaitUntil([this] { return !PickableRuns().isEmpty(); }, 30);
    Kill();
    sandbox.Control("hcFinish", {{"won", false}});
    Start();
    WaitForPanel(HC_PopupNames::RESULT_POPUP);
    EXPECT_TRUE(Shows(Translated("HC_Result_502")));

    // Playing again costs a fee, and the player has not been at the table since the start: it waits for a press.
    Step(20);
    EXPECT_TRUE(Panels().contains(HC_PopupNames::RESULT_POPUP));
    EXPECT_EQ(sandbox.Count("HandCricket joinTable"), 1);
    Press(HC_PopupNames::RESULT_POPUP + "/playAgainButton");
    WaitUntil([this] { return sandbox.Count("HandCricket joinTable") == 2; }, 10);
}

} // namespace
} // namespace ostrel::test
