/*
 * Plays a match on the table screen from the server's JSON events and checks what seats, buttons,
 * texts, sounds and requested panels make of them. SnlTableScreen holds a bare screen, so its
 * tests call the setters themselves in the order of a match: join, start, then turns.
 * SnlTableMediator adds a second screen under a context that gives it a mediator; there the events
 * come in through a fake connection, and the requests that go out are read back from it. Both
 * fixtures gather requested panels in one list. Much of the screen's work is put off to a later
 * frame or runs on a timer, so the place of each Wait is part of what a test checks.
 */
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/ReadEvent.h"
#include "games/common/chat/QuickMessages.h"
#include "games/snakesandladders/results/SNL_ResultPopupView.h"
#include "games/snakesandladders/results/SNL_ResultPopupVo.h"
#include "games/snakesandladders/settings/SNL_SettingsView.h"
#include "games/snakesandladders/table/SNL_GameplayScreenMediator.h"
#include "games/snakesandladders/table/SNL_GameplayScreenView.h"
#include "games/snakesandladders/tests/FakeServices.h"
#include "games/snakesandladders/tests/SnlViewFixture.h"
#include "platform/injection/Context.h"
#include "platform/injection/Injector.h"
#include "platform/routines/Clock.h"
#include "platform/scene/ContextView.h"
#include "platform/scene/Transform.h"

#include "support/Printers.h"

#include <QtTest/QTest>

namespace ostrel::snakesandladders {
namespace {

using testing::ElementsAre;

/// The table screen with its mediator, as the game's binder pairs them.
class TableContext : public Context {
public:
    using Context::Context;

protected:
    void SetUpBindings() override
    {
        mediationBinder.Bind<SNL_GameplayScreenView, SNL_GameplayScreenMediator>();
        // The result popup is paired as well, because the play-again test creates it under the
        // same context view as the screen.
        mediationBinder.Bind<SNL_ResultPopupView, SNL_ResultPopupMediator>();
    }
};

// A screen created below this item gets its mediator from TableContext. One put straight into the
// holder, as SnlTableScreen does, stays without, which is why the mediator tests see only one
// joinTable request although two screens exist.
class TableContextView : public ContextView {
public:
    using ContextView::ContextView;

protected:
    std::unique_ptr<Context> CreateContext(std::shared_ptr<Injector> parent) override
    {
        return std::make_unique<TableContext>(std::move(parent));
    }
};

/// The table screen, fed with the events of a match as the server sends them.
class SnlTableScreen : public SnlViewFixture {
protected:
    // The base fills the table with nothing but an empty holder. The screen itself is made in the
    // body, when the services member already exists.
    SnlTableScreen()
        : SnlViewFixture("Item { objectName: 'holder'; anchors.fill: parent }")
    {
        screen =
            stage.Instantiate<SNL_GameplayScreenView>(QString("SNL_GameplayScreen_Bundle"), Find<QQuickItem>("holder"));
        // Snakes come first as head and tail, then ladders as foot and top: 17 leads down to 7,
        // and 4 leads up to 14.
        screen->SetSnakesAndLaddersPosFromConfig({{{17, 7}, {54, 34}, {98, 79}}, {{4, 14}, {28, 84}}});
        // The list shares ownership of each request, so a test can look into a popup, or press its
        // button, long after the signal has been dispatched.
        Listen(stage.GetInjector()->Get<MVK_PanelSignals>().OpenPanel,
               [this](const std::shared_ptr<MVK_IPanelVo>& panel) { panels.append(panel); });
        Wait(0.02);
    }

    // What the listeners record goes before the views, which may still report as they end.
    ~SnlTableScreen() override { EndLifetime(); }

    // The result is unwrapped without a check, so the json has to be readable as the Record.
    // Events that cannot be read are tested through the connection instead.
    template <class Record>
    Record Read(const QString& json)
    {
        return ReadEvent<Record>(MVK_SocketVo("SnakesAndLadders", json)).value();
    }

    // The server sends moments, not durations, so a test states how far ahead of the fake server
    // clock a deadline lies. In(95.5) is 95500 ms ahead, and the format with milliseconds keeps
    // the half second.
    QString In(double seconds) const
    {
        return services.app->ServerTime.Now().addMSecs(qint64(seconds * 1000)).toString(Qt::ISODateWithMs);
    }

    /// A two-player game in which the local player is PL2.
    void Start()
    {
        // The opponent is listed first although PL2 is the local player, so the seat checks can
        // tell the server's order from the order round the table.
        screen->SetJoinTable(Read<SNL_JoinTableResVo>(QString(R"({"myPlayerId": "PL2", "matchingTimeout": "%1",
            "players": [{"playerId": "PL1", "playerInfo": {"name": "Ravi Kumar", "avatar": 3}},
                        {"playerId": "PL2", "playerInfo": {"name": "Asha", "avatar": 2}}]})")
                                                          .arg(In(20))));
        // The game's end is set half a second past a whole one. After the short wait below about
        // 95.4 seconds are left, which the clock shows as 1:35, and a slow run has some room
        // before the text changes.
        screen->SetStartGame(Read<SNL_StartGameResVo>(
            QString(R"({"tableId": "T1", "winAmount": "18", "myPlayerId": "PL2", "startGameTimeOut": "%1",
                        "gameDurationTimeout": "%2"})")
                .arg(In(3), In(95.5))));
        Wait(0.1);
    }

    // The extra text is pasted in right after the timeout, so it must start with a comma and hold
    // further JSON fields, as in `, "killPawnId": "PW2-2"`; left empty, the object is still
    // complete. The table is the T1 that Start() opened, since a turn of another table is dropped.
    SNL_NextTurnResVo Next(const QString& playerId, const QString& action, const QString& extra = {})
    {
        return Read<SNL_NextTurnResVo>(QString(R"({"tableId": "T1", "playerId": "%1", "action": "%2",
                                                   "turnTimeout": "%3" %4})")
                                           .arg(playerId, action, In(10), extra));
    }

    bool Interactable(const Ref<Button>& button) const { return button->IsInteractable(); }

    // Constructed after the base, whose stage it needs, and before the constructor's body creates
    // the screen.
    SnlServices services{stage};
    SNL_GameplayScreenView* screen = nullptr;
    QList<std::shared_ptr<MVK_IPanelVo>> panels;
};

// Seats are counted from the local player: PL2 takes seat 0 and the only opponent seat 2, with
// seat 1 left empty. Pawn ids follow the player's number and not the seat, so the first pawn on
// seat 0 is PW2-1.
TEST_F(SnlTableScreen, SeatsThePlayersAndShowsTheRoomThePrizeAndTheClock)
{
    Start();
    EXPECT_EQ(screen->playersView[0]->PlayerId(), "PL2");
    EXPECT_EQ(screen->playersView[2]->PlayerId(), "PL1") << "a lone opponent sits across";
    EXPECT_FALSE(screen->playersView[1]->IsSeated());
    EXPECT_EQ(screen->roomCodeText->Text(), "T1");
    EXPECT_EQ(screen->gameDurationText->Text(), "1:35");
    EXPECT_EQ(screen->playersView[0]->pawns[0]->PawnId(), "PW2-1");
    EXPECT_EQ(services.audio->music, "GameplayBGM");
    EXPECT_TRUE(services.app->IsPlaying);
}

// Being seated and being shown are two states. A player who joins in the same frame as the start
// is seated with pawns at once, but the layout appears a frame later, and only if the player is
// still there by then.
TEST_F(SnlTableScreen, ThoseWhoJoinWithTheStartAreShownAFrameLaterUnlessTheyLeaveMeanwhile)
{
    screen->SetJoinTable(Read<SNL_JoinTableResVo>(QString(R"({"myPlayerId": "PL1", "matchingTimeout": "%1",
        "players": [{"playerId": "PL1", "playerInfo": {"name": "Asha", "avatar": 2}}]})")
                                                      .arg(In(20))));
    // Gives the own seat its frame before the others join. From here to the next Wait everything
    // happens within one frame.
    Wait(0.05);
    screen->SetPlayerJoined(Read<SNL_PlayerVo>(R"({"playerId": "PL2", "playerInfo": {"name": "Ravi", "avatar": 3}})"));
    screen->SetPlayerJoined(Read<SNL_PlayerVo>(R"({"playerId": "PL3", "playerInfo": {"name": "Meera", "avatar": 4}})"));
    screen->SetStartGame(Read<SNL_StartGameResVo>(
        QString(R"({"tableId": "T1", "myPlayerId": "PL1", "startGameTimeOut": "%1"})").arg(In(3))));
    // The seats are looked up while all three players hold one, because the last checks look at
    // Meera's seat after she has been removed.
    SNL_PlayerView* own = screen->GetPlayerView("PL1");
    SNL_PlayerView* ravi = screen->GetPlayerView("PL2");
    SNL_PlayerView* meera = screen->GetPlayerView("PL3");
    const auto shown = [](SNL_PlayerView* seat) { return seat->playerLayoutObject->isVisible(); };
    EXPECT_TRUE(shown(own)) << "filled while the table filled";
    EXPECT_FALSE(shown(ravi));
    EXPECT_TRUE(ravi->IsSeated());
    EXPECT_EQ(ravi->pawns[0]->PawnId(), "PW2-1") << "what comes meanwhile finds the pawns";
    // The removal falls between seating and showing, so the step that was put off must not bring
    // the seat back.
    screen->RemovePlayer("PL3");

    Wait(0.05);
    EXPECT_TRUE(shown(ravi));
    EXPECT_EQ(ravi->card->usernameText->PlainText(), "Ravi");
    EXPECT_FALSE(shown(meera)) << "left before the frame";
    EXPECT_FALSE(meera->IsSeated());
}

// Only the start takes the back button away, and does so at once: no Wait stands between the event
// and the check. A second player alone changes nothing.
TEST_F(SnlTableScreen, TheWaitCanBeQuitUntilTheGameStartsAlsoWithOthersWaiting)
{
    const auto back = [this] { return screen->matchingView->backButton->isVisible(); };
    screen->SetJoinTable(Read<SNL_JoinTableResVo>(
        QString(R"({"myPlayerId": "PL1", "matchingTimeout": "%1", "players": [{"playerId": "PL1"}]})").arg(In(20))));
    EXPECT_TRUE(back());
    screen->SetPlayerJoined(Read<SNL_PlayerVo>(R"({"playerId": "PL2"})"));
    EXPECT_TRUE(back()) << "a table of four may wait for long";
    screen->SetStartGame(
        Read<SNL_StartGameResVo>(QString(R"({"tableId": "T1", "startGameTimeOut": "%1"})").arg(In(3))));
    EXPECT_FALSE(back());
}

// A local turn opens dice and skip together, and the tap closes both straight away without waiting
// for the server's answer, so one turn cannot send two rolls.
TEST_F(SnlTableScreen, OpensTheButtonsOnTheLocalTurnAndClosesThemOnTheTap)
{
    Start();
    int rolls = 0;
    Listen(screen->MyDiceClickEvent, [&] { ++rolls; });
    screen->SetTurn(Next("PL2", "rollDice"));
    EXPECT_TRUE(Interactable(screen->myDiceButton));
    EXPECT_TRUE(Interactable(screen->mySkipButton));
    EXPECT_EQ(services.audio->vibrations, 1);

    // A real click at the button's middle in window coordinates, so it also fails if another item
    // lies on top and takes the press.
    QTest::mouseClick(&stage.Window(), Qt::LeftButton, {},
                      screen->myDiceButton->mapToScene(screen->myDiceButton->boundingRect().center()).toPoint());
    EXPECT_EQ(rolls, 1);
    EXPECT_FALSE(Interactable(screen->myDiceButton));
    EXPECT_FALSE(Interactable(screen->mySkipButton));

    // Both buttons are closed by now, and a rollDice turn for PL2 would open them again. Only the
    // foreign table id keeps them shut.
    SNL_NextTurnResVo other = Next("PL2", "rollDice");
    other.tableId = "T9";
    screen->SetTurn(other);
    EXPECT_FALSE(Interactable(screen->myDiceButton)) << "another table's turn is dropped";
    screen->SetTurn(Next("PL1", "rollDice"));
    EXPECT_FALSE(Interactable(screen->myDiceButton));
}

// The local player picks the pawn, but it moves only when the server's event comes: the tap merely
// reports the id through MovePawnEvent.
TEST_F(SnlTableScreen, MovesAPawnAndSendsItHomeWhenItIsKilled)
{
    Start();
    screen->SetTurn(Next("PL2", "rollDice"));
    screen->SetRolledDice(Read<SNL_RolledDiceResVo>(R"({"tableId": "T1", "playerId": "PL2", "dice": 5})"));
    screen->SetTurn(Next("PL2", "movePawn", R"(, "canMovePawns": ["PW2-1", "PW2-2"])"));
    EXPECT_TRUE(Interactable(screen->mySkipButton));
    QStringList moved;
    Listen(screen->MovePawnEvent, [&](const QString& pawn) { moved.append(pawn); });
    SNL_PawnView* pawn = screen->playersView[0]->pawns[1];
    Wait(0.1);
    QTest::mouseClick(&stage.Window(), Qt::LeftButton, {}, pawn->mapToScene(pawn->boundingRect().center()).toPoint());
    EXPECT_THAT(moved, ElementsAre("PW2-2"));

    // The position starts with the tile the pawn leaves and ends with the one it reaches, so "0,5"
    // puts it on tile 5. The skip button closes with the event itself, while the pawn is given a
    // second to arrive.
    screen->SetMovePawn(Read<SNL_MovePawnResVo>(R"({"playerId": "PL2", "pawnId": "PW2-2", "position": "0,5",
                                                    "score": "5"})"));
    EXPECT_FALSE(Interactable(screen->mySkipButton));
    Wait(1);
    EXPECT_EQ(pawn->CurrentTile(), 5);
    EXPECT_EQ(screen->playersView[0]->scoreText->Text(), "5");

    // A kill comes as a turn of its own. The scores are in the order of the players' numbers, not
    // of the seats: "9" belongs to PL1 on seat 2 and "0" to PL2 on seat 0.
    screen->SetTurn(Next("PL1", "pawnKill", R"(, "killPawnId": "PW2-2", "scores": ["9", "0"])"));
    Wait(1);
    EXPECT_EQ(pawn->CurrentTile(), 0);
    EXPECT_EQ(screen->playersView[0]->scoreText->Text(), "0");
    EXPECT_EQ(screen->playersView[2]->scoreText->Text(), "9");
    Picture("SNL_Gameplay");
}

TEST_F(SnlTableScreen, ShowsLivesLostAndOpensTheResultAtTheEnd)
{
    Start();
    // The event carries the lives that are left, not those lost: with 1, the first mark stays and
    // the other two go.
    screen->SetTurnSkipped(Read<SNL_TurnSkippedResVo>(R"({"playerId": "PL1", "lives": 1})"));
    const auto& lives = screen->playersView[2]->card->lives;
    EXPECT_THAT((QList<bool>{lives[0]->isVisible(), lives[1]->isVisible(), lives[2]->isVisible()}),
                ElementsAre(true, false, false));
    screen->SetGameEnded(Read<SNL_GameEndedResVo>(R"({"tableId": "T1", "players": [{"playerId": "PL2"}]})"));
    EXPECT_TRUE(panels.isEmpty()) << "not in the end's own frame";
    Wait(0.02);
    ASSERT_EQ(panels.size(), 1);
    // The cast gives null for a panel of another kind, so the assertion below also checks that the
    // request is the result popup. It carries the whole end event along.
    const auto result = std::dynamic_pointer_cast<SNL_ResultPopupVo>(panels[0]);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->gameEndedResVo.players[0].playerId, "PL2");
}

TEST_F(SnlTableScreen, OpensItsSettingsFromTheirButton)
{
    // The settings panel belongs to the screen and is only shown and hidden, so the test looks at
    // its visibility and not at the list of requested panels.
    auto* view = Find<SNL_SettingsView>("settings");
    EXPECT_FALSE(view->settings->settingsPanel->isVisible());
    const Ref<Button>& gear = view->settingsButton;
    QTest::mouseClick(&stage.Window(), Qt::LeftButton, {}, gear->mapToScene(gear->boundingRect().center()).toPoint());
    Wait(0.5);
    EXPECT_TRUE(view->settings->settingsPanel->isVisible());
    Picture("SNL_Settings");
}

/// The screen with its mediator, which hears the connection and answers for the player.
class SnlTableMediator : public SnlTableScreen {
protected:
    SnlTableMediator()
    {
        // Filled in before the mediated screen is created. A test that calls emplace() again
        // starts a fresh config, in which this board is gone.
        services.model->Config.emplace().board = {{{17, 7}}, {{4, 14}}};
        // Where the review after a chosen leave waits.
        stage.GetInjector()->Share<MVK_ICoroutineService>(std::make_shared<MVK_ICoroutineService>());
        // Owned by the holder, so that it goes with the stage's engine: items left behind would still animate after it.
        auto* context = new TableContextView(Find<QQuickItem>("holder"));
        stage.Adopt(context);
        mediated = stage.Instantiate<SNL_GameplayScreenView>(QString("SNL_GameplayScreen_Bundle"), context);
        // Gives the mediator time to start and ask for a table, so every test begins with one
        // joinTable already sent.
        Wait(0.02);
    }

    FakeConnection& Connection() { return services.sockets->connection; }
    QStringList Sent() const
    {
        // Event and payload are joined into one text in the order of sending, so a single
        // comparison covers name, content and sequence.
        QStringList events;
        for (const auto& [event, json] : services.sockets->connection.sent)
            events.append(event + ' ' + json);
        return events;
    }

    // The tests read this screen and not the inherited one, which has no mediator and so hears
    // nothing of the connection.
    SNL_GameplayScreenView* mediated = nullptr;
};

// The table id is learnt from the start event, kept in the model as the current table, and comes
// back in the roll request.
TEST_F(SnlTableMediator, JoinsAndPlaysOverTheConnection)
{
    EXPECT_THAT(Sent(), ElementsAre(R"(joinTable {"tableTypeId":"snl-4-10"})"));
    Connection().Deliver("joinTableRes",
                         QString(R"({"myPlayerId": "PL1", "matchingTimeout": "%1",
        "players": [{"playerId": "PL1"}, {"playerId": "PL2"}]})")
                             .arg(In(20)));
    Connection().Deliver("startGameRes",
                         QString(R"({"tableId": "T7", "myPlayerId": "PL1", "startGameTimeOut": "%1",
                                                     "gameDurationTimeout": "%2"})")
                             .arg(In(1), In(300)));
    EXPECT_EQ(services.model->CurrentTable.tableId, "T7");
    // The turn arrives while the start's one second is still running, and a tap 0.1 seconds later
    // already counts.
    Connection().Deliver("next",
                         QString(R"({"tableId": "T7", "playerId": "PL1", "action": "rollDice",
                                             "turnTimeout": "%1"})")
                             .arg(In(10)));
    Wait(0.1);
    QTest::mouseClick(&stage.Window(), Qt::LeftButton, {},
                      mediated->myDiceButton->mapToScene(mediated->myDiceButton->boundingRect().center()).toPoint());
    EXPECT_EQ(Sent().last(), R"(rollDice {"tableId":"T7"})");
}

// A message travels as its index in the configured list, written as text: "0" is Hello!, "1" is
// Good luck!, and "7" is beyond the list, so it shows no bubble and plays no sound. That leaves
// two sounds at the end.
TEST_F(SnlTableMediator, ShowsAQuickMessageInTheSendersBubbleForItsWholeTime)
{
    services.model->Config.emplace().messages = {"Hello!", "Good luck!"};
    Connection().Deliver("joinTableRes",
                         R"({"myPlayerId": "PL1", "players": [{"playerId": "PL1"}, {"playerId": "PL2"}]})");
    Connection().Deliver("startGameRes", QString(R"({"tableId": "T7", "startGameTimeOut": "%1"})").arg(In(0)));
    SNL_PlayerView* sender = mediated->playersView[2];
    Connection().Deliver("deliverMessage", R"({"tableId": "T7", "sender": "PL2", "message": "7"})");
    EXPECT_FALSE(sender->messageBubble->IsShowing()) << "no such message";
    Connection().Deliver("deliverMessage", R"({"tableId": "T7", "sender": "PL2", "message": "0"})");
    EXPECT_TRUE(sender->messageBubble->IsShowing());
    // The first bubble starts at 0 s and would end at 5 s. The second replaces it at 3 s, so at 7
    // s only a restarted timer still shows it, and at 9 s its own five seconds are over too.
    Wait(3);
    Connection().Deliver("deliverMessage", R"({"tableId": "T7", "sender": "PL2", "message": "1"})");
    EXPECT_EQ(sender->messageBubble->messageText->PlainText(), games::QuickMessageText(*services.texts, "Good luck!"));
    Wait(4);
    EXPECT_TRUE(sender->messageBubble->IsShowing()) << "the new one has its own five seconds";
    Picture("SNL_Message");
    Wait(2);
    EXPECT_FALSE(sender->messageBubble->IsShowing());
    EXPECT_EQ(services.audio->played.count("MessageSFX"), 2);
}

// The same view is used for every emoji of a seat, so a new one has to undo how far the last one
// had grown.
TEST_F(SnlTableMediator, PopsAnEmojiOnTheSendersSeatAndStartsANewOneAfresh)
{
    Connection().Deliver("joinTableRes",
                         R"({"myPlayerId": "PL1", "players": [{"playerId": "PL1"}, {"playerId": "PL2"}]})");
    Connection().Deliver("startGameRes", QString(R"({"tableId": "T7", "startGameTimeOut": "%1"})").arg(In(0)));
    games::EmojiView* emoji = mediated->playersView[0]->emoticonsView->Emoji();
    Connection().Deliver("deliverEmoji", R"({"sender": "PL1", "emojiIndex": 21})");
    EXPECT_FALSE(emoji->isVisible()) << "there are twenty";
    Connection().Deliver("deliverEmoji", R"({"sender": "PL1", "emojiIndex": 9})");
    EXPECT_EQ(emoji->emojiImage->Source(), games::Emoticons::Picture(9));
    Wait(1);
    EXPECT_DOUBLE_EQ(Transform::Scale(emoji).x(), 1) << "grown in a second, to its own size";
    Picture("SNL_Emoji");
    // Sent while the first emoji stands at full size. The scale is checked without a Wait, so the
    // reset must happen in the event itself, before the growing starts over.
    Connection().Deliver("deliverEmoji", R"({"sender": "PL1", "emojiIndex": 12})");
    EXPECT_EQ(Transform::Scale(emoji).x(), 0) << "the new one starts from nothing";
    Wait(2.1);
    EXPECT_FALSE(emoji->isVisible());
}

// The id in playerLeft decides: PL2 leaving asks for no panel, while the own id leads out of the
// table. The lobby is requested first and the notice after it, and the checks rely on that order.
TEST_F(SnlTableMediator, ReturnsToTheLobbyWhenThePlayerIsRemovedOrLeaves)
{
    Connection().Deliver("joinTableRes",
                         R"({"myPlayerId": "PL1", "players": [{"playerId": "PL1"}, {"playerId": "PL2"}]})");
    Connection().Deliver("playerLeft", R"({"tableId": "T7", "playerId": "PL2"})");
    EXPECT_TRUE(panels.isEmpty()) << "another player leaves the table, not the player";
    Connection().Deliver("playerLeft", R"({"tableId": "T7", "playerId": "PL1"})");
    ASSERT_EQ(panels.size(), 2);
    EXPECT_EQ(panels[0]->Name, "SNL_LobbyScreen_Bundle");
    auto* inactivity = dynamic_cast<MVK_ConfirmationPopupVo*>(panels[1].get());
    ASSERT_TRUE(inactivity);
    EXPECT_EQ(inactivity->Message, "Confirmation_115");
}

// Without an own id in the join, the seats can be settled only by the start: PL2 then takes seat 0
// although PL1 comes first in the list.
TEST_F(SnlTableMediator, SeatsByTheStartsIdAfterAJoinWithoutItAndLeavesWhenTheServerDoesNotAnswer)
{
    Connection().Deliver("joinTableRes", R"({"players": [{"playerId": "PL1"}, {"playerId": "PL2"}]})");
    Connection().Deliver("startGameRes",
                         QString(R"({"tableId": "T7", "myPlayerId": "PL2", "startGameTimeOut": "%1"})").arg(In(1)));
    EXPECT_EQ(mediated->playersView[0]->PlayerId(), "PL2");
    EXPECT_EQ(mediated->playersView[2]->PlayerId(), "PL1");

    mediated->BackButtonClickEvent.Dispatch();
    ASSERT_FALSE(panels.isEmpty());
    auto* question = dynamic_cast<MVK_ConfirmationPopupVo*>(panels.last().get());
    ASSERT_TRUE(question);
    question->OnYesButtonClicked();
    EXPECT_EQ(Sent().last(), R"(leaveTable {"tableId":"T7"})");
    // Drops the popup that `question` points to, so that pointer is done with here. The emptied
    // list then shows whether the five-second limit brings the lobby: nothing at 4.9 s, the lobby
    // by 5.1 s.
    panels.clear();
    Wait(4.9);
    EXPECT_TRUE(panels.isEmpty()) << "the answer may still come";
    Wait(0.2);
    ASSERT_FALSE(panels.isEmpty());
    EXPECT_EQ(panels[0]->Name, "SNL_LobbyScreen_Bundle");
}

TEST_F(SnlTableMediator, AnEndThatCannotBeReadSaysThatTheGameIsOverAndLeadsToTheLobby)
{
    Connection().Deliver("joinTableRes",
                         R"({"myPlayerId": "PL1", "players": [{"playerId": "PL1"}, {"playerId": "PL2"}]})");
    // The players field holds a text where a list is expected, so the event cannot be read as a
    // result. The mediator still has to lead the player out.
    Connection().Deliver("gameEnd", R"({"tableId": "T7", "players": "none"})");
    ASSERT_FALSE(panels.isEmpty());
    auto* over = dynamic_cast<MVK_ConfirmationPopupVo*>(panels.last().get());
    ASSERT_TRUE(over);
    EXPECT_EQ(over->Message, "SNL_Result_504");
    // The handler adds the lobby request to the list, which goes on holding this popup, so the raw
    // pointer stays good during the call.
    over->OnYesButtonClicked();
    EXPECT_EQ(panels.last()->Name, "SNL_LobbyScreen_Bundle");
}

TEST_F(SnlTableMediator, ReplaysAFinishedGameWithTheOwnIdOfTheReplay)
{
    // The replay must be in the model before the screen is created, because the new mediator takes
    // it up as it starts, in place of asking for a table.
    services.model->ReconnectedTable = MVK_SocketVo("SnakesAndLadders", R"({"isReconnected": true, "status": "gameEnd",
        "joinTableRes": {"myPlayerId": "PL2", "players": [{"playerId": "PL1"}, {"playerId": "PL2"}]},
        "gameEndedResVo": {"tableId": "T7", "players": [{"playerId": "PL2", "isWinner": true}]}})");
    auto* again =
        stage.Instantiate<SNL_GameplayScreenView>(QString("SNL_GameplayScreen_Bundle"), mediated->parentItem());
    Wait(0.02);
    EXPECT_EQ(services.model->CurrentTable.myPlayerId, "PL2") << "so that the winner sees the banner";
    // Taking up the replay also clears it, so a later screen does not play the same end again.
    EXPECT_FALSE(services.model->ReconnectedTable);
    ASSERT_FALSE(panels.isEmpty());
    EXPECT_TRUE(std::dynamic_pointer_cast<SNL_ResultPopupVo>(panels.last()));
    // The one request is the joinTable of the fixture's own screen.
    EXPECT_EQ(Sent().size(), 1) << "a replay joins nothing";
    Destroy(again);

    // A replay of the end alone, after a cut, keeps the id that the player already has.
    services.model->ReconnectedTable = MVK_SocketVo("SnakesAndLadders", R"({"isReconnected": true, "status": "gameEnd",
        "gameEndedResVo": {"tableId": "T7", "players": [{"playerId": "PL2", "isWinner": true}]}})");
    // This replay has no joinTableRes, so no id comes with it. PL2 is still in the model from the
    // first replay and must not be overwritten by an empty one.
    auto* afterCut =
        stage.Instantiate<SNL_GameplayScreenView>(QString("SNL_GameplayScreen_Bundle"), mediated->parentItem());
    Wait(0.02);
    EXPECT_EQ(services.model->CurrentTable.myPlayerId, "PL2");
    Destroy(afterCut);
}

TEST_F(SnlTableMediator, ShowsTheResultAndPlaysAgainByItsCountdown)
{
    services.model->Config.emplace().features.playAgainTimer = 10;
    services.model->CurrentTable.myPlayerId = "PL1";
    auto* result = stage.Instantiate<SNL_ResultPopupView>(QString("SNL_ResultPopup_Bundle"), mediated->parentItem());
    // Started without a request, before the test fills it.
    Wait(0.02);
    // Rows follow the order of the list, and names are cut to twelve characters: "Venkataraghavan
    // S" becomes "Venkataragha". The id passed last decides between the won and the lost banner.
    result->SetPlayerResultData(Read<SNL_GameEndedResVo>(R"({"tableId": "T7", "players": [
        {"playerId": "PL1", "name": "Asha", "totalScore": "180", "winAmount": "18", "isWinner": true},
        {"playerId": "PL2", "name": "Venkataraghavan S", "totalScore": "95", "winAmount": "0"}]})"),
                                "PL1");
    EXPECT_TRUE(result->winObject->isVisible());
    EXPECT_FALSE(result->lostObject->isVisible());
    EXPECT_EQ(result->resultPlayersData[1]->PlayerName->Text(), "Venkataragha");
    for (int row : {0, 1}) {
        const bool isWinner = row == 0;
        EXPECT_EQ(result->resultPlayersData[row]->WinnerTag->isVisible(), isWinner) << row;
        EXPECT_EQ(result->resultPlayersData[row]->LeadingPlayerStrip->isVisible(), isWinner) << row;
    }
    EXPECT_FALSE(result->resultPlayersData[2]->isVisible()) << "rows beyond the players stay hidden";
    EXPECT_TRUE(services.audio->played.contains("GameWon"));
    Wait(0.5);
    Picture("SNL_ResultPopup_Bundle.rows");

    // A result that a reconnection reports after a restart must not seat the player at a new paid table by itself.
    games::PlayedTables played;
    // No table is recorded as played yet, so T7 counts as unknown. Even after 20 seconds, twice
    // the countdown, nothing starts by itself, but the button still works.
    result->BeginPlayAgain(10, played);
    Wait(20);
    EXPECT_FALSE(services.app->IsPlayingAgain) << "a result of a table not played in this run waits";
    EXPECT_TRUE(result->playAgain->playAgainButton->IsInteractable());
    // With T7 recorded, the same call counts down, and half a second past the ten the player is on
    // the way to a new table through the lobby.
    played.Add("T7");
    result->BeginPlayAgain(10, played);
    Wait(10.5);
    EXPECT_TRUE(services.app->IsPlayingAgain) << "the countdown's end plays again";
    ASSERT_FALSE(panels.isEmpty());
    EXPECT_EQ(panels.last()->Name, "SNL_LobbyScreen_Bundle");
}

} // namespace
} // namespace ostrel::snakesandladders
