/*
 * Drives the popup that shows a finished match, with fakes in place of the socket, texts, audio
 * and app model. Each test parses a JSON message with ReadEvent, hands the record to the popup
 * together with the own player id, and then checks labels, visible objects, played sounds or
 * button presses. The fixture shares the fakes with the injector before it creates the popup, so
 * they are there when the view asks for them.
 */
#include "core/requests/MVK_PanelSignals.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/ReadEvent.h"
#include "games/common/tables/tests/SeatedFakes.h"
#include "games/common/tables/tests/SeatedViewFixture.h"
#include "games/handcricket/results/HC_ResultPopupView.h"
#include "platform/injection/Injector.h"

#include "support/Printers.h"

namespace ostrel::handcricket {
namespace {

using testing::ElementsAre;

class HcResultPopup : public games::SeatedViewFixture {
protected:
    HcResultPopup()
        : SeatedViewFixture("Ostrel.HandCricket", "Item { objectName: 'holder'; anchors.fill: parent }")
    {
        Injector& injector = *stage.GetInjector();
        injector.Share<MVK_ISocketService>(std::make_shared<games::FakeSocketService>());
        injector.Share<MVK_ILocalizationService>(std::make_shared<games::FakeTexts>());
        injector.Share<MVK_IAudioService>(audio);
        injector.Share<MVK_IAppModel>(std::make_shared<games::FakeAppModel>());
        injector.BindSingleton<MVK_SocketSignals>().CrossContext();
        injector.BindSingleton<MVK_PanelSignals>().CrossContext();
        injector.BindSingleton<MVK_AppSignals>().CrossContext();
        result = stage.Instantiate<HC_ResultPopupView>(QString("HC_ResultPopup_Bundle"), Find<QQuickItem>("holder"));
        Wait(0.02);
    }

    // Called in the derived destructor because audio and the other members here are already
    // destroyed when the base destructor starts.
    ~HcResultPopup() override { EndLifetime(); }

    std::shared_ptr<games::FakeAudio> audio = std::make_shared<games::FakeAudio>();
    HC_ResultPopupView* result = nullptr;
};

TEST_F(HcResultPopup, ShowsBothScoresAndTheOwnWinFromTheRenumberedId)
{
    const auto ended = ReadEvent<HC_GameEndedResVo>(MVK_SocketVo("HandCricket", R"({"tableId": "HC-77", "players": [
        {"playerId": "PL1", "name": "User4411", "username": "asha_k", "score": "31", "winAmount": "18",
         "isWinner": true},
        {"playerId": "PL2", "name": "Ravindra Kumaraswamy", "score": "24", "winAmount": "0"}]})"));
    ASSERT_TRUE(ended);
    result->SetPlayerResultData(*ended, "PL1");
    Wait(0.5);
    EXPECT_EQ(result->roomCodeText->Text(), "HC-77");
    const auto& rows = result->resultPlayersData;
    // The first row prefers username to name. The second has no username and falls back to name,
    // cut to 12 characters: "Ravindra Kumaraswamy" becomes "Ravindra Kum".
    EXPECT_THAT((QStringList{rows[0]->PlayerName->Text(), rows[0]->TotalScore->Text(), rows[1]->PlayerName->Text(),
                             rows[1]->TotalScore->Text()}),
                ElementsAre("asha_k", "31", "Ravindra Kum", "24"));
    EXPECT_TRUE(result->winObject->isVisible());
    EXPECT_FALSE(result->lostObject->isVisible());
    EXPECT_THAT(audio->played, ElementsAre("GameWon"));
    Picture("HC_ResultPopup_Bundle.rows");

    // An empty own id matches neither row, so the list still holds just the sound of the first
    // call.
    result->SetPlayerResultData(*ended, "");
    EXPECT_THAT(audio->played, ElementsAre("GameWon")) << "no own row, no sound";
}

// A result that a reconnection reports after a restart must not seat the player at a new paid table by itself.
TEST_F(HcResultPopup, PlaysAgainByItselfOnlyAfterAGameAtThatTableInThisRun)
{
    const auto ended = ReadEvent<HC_GameEndedResVo>(MVK_SocketVo("HandCricket", R"({"tableId": "HC-78", "players": [
        {"playerId": "PL1", "username": "asha_k", "score": "12", "winAmount": "0"}]})"));
    ASSERT_TRUE(ended);
    games::PlayedTables played;
    // Another table's id is in the set from the start, so a set that is merely not empty does not
    // count as having played at HC-78.
    played.Add("HC-77");
    int pressed = 0;
    Listen(result->playAgain->PlayAgainEventClick, [&] { ++pressed; });
    // The unplayed case has to come first: both passes use the same set, and HC-78 stays in it
    // once added.
    for (const bool playedHere : {false, true}) {
        SCOPED_TRACE(playedHere ? "played at the table" : "learnt after a restart");
        if (playedHere)
            played.Add("HC-78");
        pressed = 0;
        result->SetPlayerResultData(*ended, "PL1");
        result->BeginPlayAgain(10, played);
        // Waiting 20 outlasts the 10 passed to BeginPlayAgain, so a press that comes by itself has
        // come by now. After such a press the button is locked; without one it still takes the
        // player's own.
        Wait(20);
        EXPECT_EQ(pressed, playedHere ? 1 : 0);
        EXPECT_TRUE(result->playAgain->isVisible());
        EXPECT_EQ(result->playAgain->playAgainButton->IsInteractable(), !playedHere);
    }
}

} // namespace
} // namespace ostrel::handcricket
