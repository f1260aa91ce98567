/*
 * Plays Callbreak as the player at PL1 and checks what the seats show, which cards can be thrown,
 * what is heard, how a turn runs out and what the result offers. Each test seats the player first,
 * then alternates between acting on the screen, letting time pass and comparing the views with the
 * sandbox, which keeps the table, counts the requests and pushes events to the game. Wallet,
 * configuration, deck and table options have to be set before the table is joined, as the game
 * goes by them from then on. Where something must not happen, a test lets time pass and then
 * checks a request count or a view.
 */
#include "core/services/MVK_IAudioService.h"
#include "driver/Finder.h"
#include "e2e/callbreak/CallbreakPlayer.h"
#include "games/callbreak/cards/TKO_CardView.h"
#include "games/callbreak/model/TKO_IGameModel.h"
#include "games/common/chat/ChatPopup.h"
#include "platform/audio/AudioMixer.h"
#include "platform/signals/Owner.h"
#include "support/FakeDevice.h"

#include <QQuickWindow>
#include <QTemporaryDir>

namespace ostrel::test {
namespace {

using namespace callbreak;
using namespace TKO_PanelConstants;

/// Slow enough that a test can look between the turns.
const Json Slow{{"roundStart", 2}, {"deal", 2}, {"turn", 8}, {"collect", 1}, {"betweenRounds", 3}};

struct CallbreakSeats : CallbreakPlayer {
    /// Joins a one-round table as PL1, with PL4 dealing, and bids.
    void SitDown(const Json& timings = Slow)
    {
        // The options go in before the lobby opens and the table is pressed. A single round means
        // that the first round's end is also the game's.
        SetUpTables(
            {{"seat", "PL1"}, {"dealer", "PL4"}, {"rounds", 1}, {"pace", 0.3}, {"botsAfter", 1}, {"timings", timings}});
        OpenLobby();
        PressTable("callbreak-5");
        WaitUntil([this] { return IsBidAsked(); }, 60);
        Act();
        // The bid popup has to be gone before SitDown returns, so that callers can take the next
        // lit card as a turn to throw and not mistake the bidding for it.
        WaitUntil([this] { return !IsBidAsked(); });
    }

    /// The next deal gives that seat the thirteen spades, which win every trick. PL4 deals, so PL1 is dealt first.
    void DealEverySpadeTo(const QString& seat)
    {
        QStringList spades;
        QStringList others;
        // Builds 4 x 13 = 52 texts such as "S,2" and "S,14", rising within each suit. They split
        // into 13 spades and 39 others, exactly what the loop below takes out.
        for (const QString suit : {"S", "H", "C", "D"})
            for (int value = 2; value <= 14; ++value)
                (suit == "S" ? spades : others).append(suit + ',' + QString::number(value));
        // The seat's last character gives its place in the deal, so "PL1" becomes 0 and "PL4"
        // becomes 3. The name has to end in a digit from 1 to 4: with another ending the two lists
        // would no longer last for the 52 cards.
        const int place = QString(seat.back()).toInt() - 1;
        Json deck = Json::Array();
        // Cards go round the four seats one at a time, so a seat owns every fourth position. For
        // "PL2" the place is 1: positions 1, 5, up to 49 receive S,2, S,3, up to S,14, while
        // position 0 receives H,2 and position 2 receives H,3.
        for (int card = 0; card < 52; ++card)
            deck.Append(card % 4 == place ? spades.takeFirst() : others.takeFirst());
        sandbox.Control("callbreakDeck", {{"deck", deck}});
    }

    /// With reviews asked for at every occasion and ₹ 100 in the wallet, plays a game of the ₹ 5 table to its result.
    void PlayAGameOfReviewsWithEverySpadeAt(const QString& seat)
    {
        // A frequency of 1 goes with the enabled reviews so that a single game is enough to bring
        // the question up. The link is the one the winner's test expects to be opened.
        sandbox.SetConfig({{"reviews", Json{{"isEnabled", true}, {"frequency", 1}}},
                           {"builds", Json{{"playStore", "https://store.example/ostrel"}}}});
        sandbox.SetWallet({{"main", 100}, {"win", 0}, {"bonus", 0}});
        // The deck has to be fixed before SitDown, which returns only after the deal and the
        // player's bid.
        DealEverySpadeTo(seat);
        SitDown({{"roundStart", 1}, {"deal", 1}, {"turn", 8}, {"collect", 0.5}});
        PlayToTheResult();
        Step(1);
    }

    /// Whether the whole of it lies inside the window.
    static testing::AssertionResult IsOnTheScreen(QQuickItem* item)
    {
        // Mapping the bounding rectangle to the scene takes in the position, scale and rotation of
        // the item and its parents, so an item moved or enlarged by an animation is measured as it
        // is drawn. The item must already belong to a window.
        const QRectF bounds = item->mapRectToScene(item->boundingRect());
        const QRectF window(QPointF(), item->window()->size());
        // The whole rectangle has to fit, though it may touch an edge. An item without any size
        // does not count as inside.
        if (window.contains(bounds))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
            << "at " << bounds.x() << ", " << bounds.y() << " to " << bounds.right() << ", " << bounds.bottom()
            << " of " << window.width() << " x " << window.height();
    }
};

/// In portrait and in landscape, as the profile's switch sets it.
struct CallbreakSeatChat : CallbreakSeats, testing::WithParamInterface<bool> { };

TEST_P(CallbreakSeatChat, EachSeatShowsItsMessageOnTheScreenAndItsEmojiAndOpensItsPlayerCard)
{
    const bool landscape = GetParam();
    const QString screen =
        landscape ? TKO_ScreenNames::GAMEPLAY_SCREEN_LANDSCAPE : TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT;
    StartSignedIn();
    // Landscape is chosen before the table opens, so the gameplay screen awaited below is the
    // landscape one from the start.
    if (landscape)
        ChooseLandscape();
    SitDown();
    WaitForPanel(screen);
    Step(1);

    // Callbreak's own message, as the popup lists it in the player's language.
    Press("messagePopupButton");
    Step(0.5);
    QString listed;
    // The cells exist while the popup is open, so the text is read before it is closed. Index "3"
    // is the same one that is pushed as the message below, which makes the two texts comparable.
    for (QQuickItem* item : Flatten(&Find(Name(screen))))
        if (auto* cell = qobject_cast<games::ChatMessageCellView*>(item); cell && cell->MessageIndex() == "3")
            listed = cell->messageText->PlainText();
    // With an empty text the comparison below would also accept a bubble that shows nothing.
    ASSERT_FALSE(listed.isEmpty());
    Press("chatClosePopupButton");
    Step(0.5);
    // PL1 is left out so that its seat can be checked for silence afterwards.
    for (const QString seat : {"PL2", "PL3", "PL4"}) {
        SCOPED_TRACE(seat.toStdString());
        sandbox.Push("Callbreak", "deliverMessage",
                     {{"tableId", Table()["tableId"]}, {"sender", seat}, {"message", "3"}});
        sandbox.Push("Callbreak", "deliverEmoji",
                     {{"tableId", Table()["tableId"]}, {"sender", seat}, {"emojiIndex", 7}});
        // Long enough for both pushes to reach the seat, and short enough that the bubble and the
        // emoji are still showing.
        Step(0.5);
        games::ChatBubbleView& bubble = *SeatOf(seat).messageBubble;
        EXPECT_TRUE(bubble.IsShowing());
        EXPECT_EQ(bubble.messageText->PlainText(), listed);
        EXPECT_TRUE(IsOnTheScreen(bubble.messageTransform)) << "cut at the screen's edge";
        EXPECT_TRUE(SeatOf(seat).emoticonsView->Emoji()->IsPopping());
    }
    Screenshot(screen + "-chat");
    // Has to come before PL1's own message is pushed, which makes this bubble show.
    EXPECT_FALSE(SeatOf("PL1").messageBubble->IsShowing());
    EXPECT_FALSE(SeatOf("PL1").emoticonsView->Emoji()->IsPopping()) << "only on the sender's seat";
    // The own seat lies near the screen's edge too.
    sandbox.Push("Callbreak", "deliverMessage", {{"tableId", Table()["tableId"]}, {"sender", "PL1"}, {"message", "3"}});
    Step(0.5);
    EXPECT_TRUE(SeatOf("PL1").messageBubble->IsShowing());
    EXPECT_TRUE(IsOnTheScreen(SeatOf("PL1").messageBubble->messageTransform)) << "cut at the screen's edge";
    Screenshot(screen + "-ownChat");

    // Another's badge opens that player's card.
    const QString name = Table()["names"]["PL3"].AsText();
    Press(SeatOf("PL3").hudButton);
    WaitForPanel(TKO_PopupNames::PLAYER_INFO_POPUP);
    Screenshot(TKO_PopupNames::PLAYER_INFO_POPUP + (landscape ? "-landscape" : ""));
    EXPECT_TRUE(Shows(name));
    Press(TKO_PopupNames::PLAYER_INFO_POPUP + "/closeButton");
    WaitUntilGone(TKO_PopupNames::PLAYER_INFO_POPUP);
}

INSTANTIATE_TEST_SUITE_P(Forms, CallbreakSeatChat, testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

TEST_F(CallbreakSeats, ALitCardDraggedFarEnoughUpIsPlayedAndAShortDragSlidesBack)
{
    SitDown();
    WaitUntil([this] { return !PlayableCards().isEmpty(); }, 60);
    auto* card = qobject_cast<TKO_CardView*>(PlayableCards().last());
    ASSERT_TRUE(card);
    const QPointF rest = card->mapToScene(QPointF());
    // Scene coordinates grow downwards, so a negative y drags up. 100 is too short to throw the
    // card and 450 is enough; the same 450 is used on the unlit card, so only the missing light
    // can hold that one back.
    Drag(card, QPointF(0, -100));
    Step(0.5);
    EXPECT_EQ(sandbox.Count("Callbreak throwCard"), 0);
    EXPECT_EQ(card->mapToScene(QPointF()), rest) << "back in its place";
    // Read while the card is still in the hand, so the comparison does not depend on what the view
    // holds after the throw.
    const QString text = card->CardText();
    Drag(card, QPointF(0, -450));
    WaitUntil([this] { return sandbox.Count("Callbreak throwCard") == 1; });
    EXPECT_EQ(sandbox.Last("Callbreak throwCard").body["card"].AsText(), text);

    // Once the player must follow a suit, a card that is not lit stays where it is however far it is dragged.
    const QString mine = Get<TKO_IGameModel>().MyPlayerID;
    TKO_CardView* unlit = nullptr;
    PlayUntil([&] {
        // Cleared on each look, so that a card found earlier, which may have been thrown since, is
        // not kept.
        unlit = nullptr;
        // Out of turn no card is lit, and an unlit one would say nothing about following suit.
        // Some lit cards must be there beside it.
        if (PlayableCards().isEmpty())
            return false;
        for (const TKO_PlayerCardCell* cell : SeatOf(mine).CardCells)
            if (TKO_CardView* held = cell->CardView(); held && !held->IsHighlighted())
                unlit = held;
        return unlit != nullptr;
    });
    // Counted only now, because the play up to this point has thrown cards of its own.
    const int thrown = sandbox.Count("Callbreak throwCard");
    const QPointF place = unlit->mapToScene(QPointF());
    Drag(unlit, QPointF(0, -450));
    Step(0.5);
    EXPECT_EQ(sandbox.Count("Callbreak throwCard"), thrown);
    EXPECT_EQ(unlit->mapToScene(QPointF()), place);
}

TEST_F(CallbreakSeats, TheSoundSwitchSilencesTheTableAndTheVibrationSwitchTheTurns)
{
    SitDown();
    Press("settingsButton");
    Step(0.5);
    Screenshot(TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT + "-settings");
    auto& audio = Get<MVK_IAudioService>();
    // The presses below switch to the opposite state, so they silence the game only if it starts
    // with the sound on.
    ASSERT_TRUE(audio.IsSoundOn());
    Press("soundToggle");
    Press("vibrationToggle");
    EXPECT_FALSE(audio.IsSoundOn());
    EXPECT_FALSE(audio.IsVibrationOn());
    Press("settingsCloseButtons[0]");
    Step(0.5);

    // A message still arrives, unheard.
    Owner listener;
    QStringList started;
    listener.Listen(Get<AudioMixer>().ClipStarted, [&](const QString& clip) { started.append(clip); });
    sandbox.Push("Callbreak", "deliverMessage", {{"tableId", Table()["tableId"]}, {"sender", "PL2"}, {"message", "1"}});
    Step(0.5);
    EXPECT_TRUE(SeatOf("PL2").messageBubble->IsShowing());
    // Switching the sound off does not keep a clip from starting. It still runs in the mixer, at
    // volume 0, which is why the start is expected here and the volume checked below.
    EXPECT_TRUE(started.contains(MVK_AudioConstants::MESSAGE_SFX));
    for (const AudioSource* source : Get<AudioMixer>().Playing())
        EXPECT_EQ(source->Volume(), 0) << source->Clip().name.toStdString();
}

TEST_F(CallbreakSeats, TheOwnTurnsCountdownSoundStartsOnceFiveSecondsBeforeItsEnd)
{
    SitDown();
    // The player leads the first trick, and lets the turn run.
    WaitUntil([this] { return PlayableCards().size() == 13; }, 60);
    TKO_PlayerSeatView& mine = SeatOf("PL1");
    // The turn is 8 seconds in the default timings, so about 7 are left for the player.
    EXPECT_NEAR(mine.TurnTimeLeft(), 8 - 1, 0.1) << "the own turn ends a second before the server's deadline";

    Owner listener;
    QList<std::pair<double, double>> countdowns;
    AudioMixer& mixer = Get<AudioMixer>();
    // Clips start only where they are mixed.
    QTemporaryDir folder;
    mixer.RecordTo(folder.filePath("turn.wav"));
    listener.Listen(mixer.ClipStarted, [&](const QString& clip) {
        if (clip != TKO_AudioConstants::TURN_TIMER_COUNTDOWN)
            return;
        // The signal carries only the clip's name, so the source is looked up among those playing.
        // Time left and clip position are both taken at the moment of the start.
        for (const AudioSource* source : mixer.Playing())
            if (source->Clip().name == clip)
                countdowns.append({mine.TurnTimeLeft(), source->Time()});
    });
    WaitUntil([&] { return mine.TurnTimeLeft() <= 0; }, 10);
    // Stops the test here if the count differs, since the next lines read the first entry.
    ASSERT_EQ(countdowns.size(), 1) << "once a turn";
    EXPECT_NEAR(countdowns[0].first, 5, 0.05);
    EXPECT_NEAR(countdowns[0].second, 0, 0.05) << "from the clip's start, as five is the rounded second";

    // The server plays for the player; the next own turn counts down again.
    WaitUntil([this] { return !Table()["trick"].Items().isEmpty(); });
    WaitUntil([this] { return !PlayableCards().isEmpty(); }, 60);
    // Thrown as soon as the cards light up, with about 7 seconds left, so the turn never gets down
    // to the 5 at which the sound starts.
    Act();
    Step(0.5);
    EXPECT_EQ(countdowns.size(), 1) << "a card thrown in time ends the turn in silence";
    // Recording ends while the folder still exists, as QTemporaryDir deletes it when the test
    // returns.
    mixer.StopRecording();
}

TEST_F(CallbreakSeats, ATurnLeftToRunOutEndsASecondEarlyAndTheServerDecides)
{
    // The table is set up here and not through SitDown, which would bid for the player. Turns of 3
    // seconds leave about 2 on the player's side and keep the waiting short.
    SetUpTables({{"seat", "PL1"},
                 {"dealer", "PL4"},
                 {"rounds", 1},
                 {"pace", 0.3},
                 {"botsAfter", 1},
                 {"timings", Json{{"roundStart", 1}, {"deal", 1}, {"turn", 3}, {"collect", 0.5}}}});
    OpenLobby();
    PressTable("callbreak-5");
    WaitUntil([this] { return IsBidAsked(); }, 60);
    TKO_PlayerSeatView& mine = SeatOf("PL1");
    WaitUntil([&] { return !IsBidAsked(); }, 5);
    EXPECT_EQ(Table()["status"].AsText(), "handBid") << "the popup closes before the server's deadline";
    // Still 0 although the popup has closed: running out on the screen sends no bid. The server
    // enters 1 when its own deadline passes, about a second later.
    EXPECT_EQ(Table()["bids"]["PL1"].AsInt(), 0);
    WaitUntil([this] { return Table()["bids"]["PL1"].AsInt() == 1; }, 5);
    EXPECT_EQ(sandbox.Count("Callbreak handBid"), 0) << "the server bid for the player";

    // In the last second of the own turn no card is lit, so none can be played.
    WaitUntil([this] { return PlayableCards().size() == 13; }, 30);
    WaitUntil([&] { return mine.TurnTimeLeft() <= 0; }, 5);
    EXPECT_TRUE(PlayableCards().isEmpty());
    // The screen has ended the turn, but on the server it is still PL1's until a card lies on the
    // trick.
    EXPECT_EQ(Table()["turn"].AsText(), "PL1");
    WaitUntil([this] { return !Table()["trick"].Items().isEmpty(); }, 5);
    ExpectTheSandboxsTable();
}

TEST_F(CallbreakSeats, AWinnerIsAskedToRateUsAndTheBalanceShowsThePrize)
{
    // Every trick is the player's.
    PlayAGameOfReviewsWithEverySpadeAt("PL1");
    const QString result = TKO_PopupNames::RESULT_POPUP_PORTRAIT;
    EXPECT_TRUE(Shows(Translated("TKO_Gameplay_006")));
    EXPECT_TRUE(IsShown(result + "/rateUsButton"));
    EXPECT_FALSE(IsShown(result + "/feedbackButton")) << "never both";
    Screenshot(result + "-won");
    // Pressed, it opens the store at once.
    Press(result + "/rateUsButton");
    Step(0.5);
    // Exactly one link, so one press must not open the store twice.
    EXPECT_THAT(Machine().OpenedLinks, testing::ElementsAre("https://store.example/ostrel"));

    // Home asks again, unforced.
    Press(result + "/homeButton");
    WaitForPanel(TKO_ScreenNames::LOBBY_SCREEN);
    WaitForPanel(TKO_PopupNames::CONFIRMATION_POPUP, 2);
    Screenshot(TKO_PopupNames::CONFIRMATION_POPUP + "-review");
    // From 100, the entry of 5 is taken and the prize of 18 added, so 113 is shown.
    EXPECT_TRUE(Shows(Rupees(100 - 5 + 18)));
}

TEST_F(CallbreakSeats, ALoserIsOfferedFeedbackAndNoReview)
{
    // The player cannot make even a bid of one.
    PlayAGameOfReviewsWithEverySpadeAt("PL2");
    const QString result = TKO_PopupNames::RESULT_POPUP_PORTRAIT;
    EXPECT_TRUE(Shows(Translated("TKO_Gameplay_007")));
    EXPECT_TRUE(IsShown(result + "/feedbackButton"));
    EXPECT_FALSE(IsShown(result + "/rateUsButton")) << "never both";
    Press(result + "/feedbackButton");
    WaitForPanel(TKO_PopupNames::FEEDBACK_POPUP);
    Screenshot(TKO_PopupNames::FEEDBACK_POPUP);
    Press(TKO_PopupNames::FEEDBACK_POPUP + "/closeButton");
    WaitUntilGone(TKO_PopupNames::FEEDBACK_POPUP);

    Press(result + "/homeButton");
    WaitForPanel(TKO_ScreenNames::LOBBY_SCREEN);
    // An absent popup gives nothing to wait for, so a fixed time passes in the lobby before
    // looking for it.
    Step(1.5);
    EXPECT_FALSE(Panels().contains(TKO_PopupNames::CONFIRMATION_POPUP)) << "a loser is not asked for a review";
    // Only the entry is gone: 100 - 5 leaves 95.
    EXPECT_TRUE(Shows(Rupees(100 - 5)));
}

} // namespace
} // namespace ostrel::test
