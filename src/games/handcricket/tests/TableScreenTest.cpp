/*
 * Runs the table screen together with its mediator against a fake connection. Tests push server
 * events in with Deliver and its wrappers Innings and Ball, act through real mouse clicks or the
 * back button's signal, and read the outcome from the messages the connection recorded, from the
 * game model and from the panels that were opened. The screen, the model and the tests share the
 * state set up in the fixture's constructor. The order of events matters throughout: a join answer
 * names the own player, an innings gives out the roles, and a ball opens the runs for a pick.
 */
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketSignals.h"
#include "games/common/tables/tests/SeatedFakes.h"
#include "games/common/tables/tests/SeatedViewFixture.h"
#include "games/handcricket/table/HC_GameplayScreenMediator.h"
#include "platform/injection/Context.h"
#include "platform/injection/Injector.h"
#include "platform/scene/ContextView.h"
#include "platform/scene/Stage.h"

#include "support/Printers.h"

#include <QtTest/QTest>

namespace ostrel::handcricket {
namespace {

using testing::ElementsAre;

// A context with a single binding, which pairs the table screen's view with its mediator.
class TableContext : public Context {
public:
    using Context::Context;

protected:
    void SetUpBindings() override { mediationBinder.Bind<HC_GameplayScreenView, HC_GameplayScreenMediator>(); }
};

class TableContextView : public ContextView {
public:
    using ContextView::ContextView;

protected:
    // The parent injector is handed on to the new context, so the mediator can be given the fakes
    // that the fixture shared on the stage.
    std::unique_ptr<Context> CreateContext(std::shared_ptr<Injector> parent) override
    {
        return std::make_unique<TableContext>(std::move(parent));
    }
};

/// The table screen with its mediator, fed over the connection as the server would.
class HcTableScreen : public games::SeatedViewFixture {
protected:
    HcTableScreen()
        : SeatedViewFixture("Ostrel.HandCricket", "Item { objectName: 'holder'; anchors.fill: parent }")
    {
        Injector& injector = *stage.GetInjector();
        sockets->connection.id = "HandCricket";
        injector.Share<MVK_ISocketService>(sockets);
        injector.Share<MVK_ILocalizationService>(std::make_shared<games::FakeTexts>());
        injector.Share<MVK_IAudioService>(std::make_shared<games::FakeAudio>());
        injector.Share<MVK_IAppModel>(app);
        injector.Share<HC_IGameModel>(model);
        injector.Share<HC_GameSignals>(std::make_shared<HC_GameSignals>());
        injector.BindSingleton<HC_ChatTable>().CrossContext();
        injector.BindSingleton<MVK_SocketSignals>().CrossContext();
        injector.BindSingleton<MVK_PanelSignals>().CrossContext();
        injector.BindSingleton<MVK_AppSignals>().CrossContext();
        // Set before the screen exists, because the screen joins by itself: its first message
        // carries this id as tableTypeId "hc-10".
        model->SelectedTable = {"hc-10", "10", "18", "3", 0};
        // Connected before the screen is created, so that a panel opened during its start is
        // recorded too.
        Listen(injector.Get<MVK_PanelSignals>().OpenPanel,
               [this](const std::shared_ptr<MVK_IPanelVo>& panel) { panels.append(panel); });
        context = new TableContextView(Find<QQuickItem>("holder"));
        stage.Adopt(context);
        // Created under the context view rather than the plain holder, so that the binding in
        // TableContext gives it a mediator.
        screen = stage.Instantiate<HC_GameplayScreenView>(QString("HC_GameplayScreen_Bundle"), context);
        Wait(0.02);
    }

    ~HcTableScreen() override { EndLifetime(); }

    // Writes a moment relative to the app model's server time, in the form the events carry. In(8)
    // is 8000 milliseconds from now, and In(0) is a time that has just been reached.
    QString In(double seconds) const
    {
        return app->ServerTime.Now().addMSecs(qint64(seconds * 1000)).toString(Qt::ISODateWithMs);
    }

    void Deliver(const QString& event, const QString& json) { sockets->connection.Deliver(event, json); }

    QStringList Sent() const
    {
        QStringList events;
        for (const auto& [event, json] : sockets->connection.sent)
            events.append(event + ' ' + json);
        return events;
    }

    // Starts an innings at table T1 in which PL1 has the given role and PL2 the opposite one. The
    // role is the player's own only while the player's id is PL1, so a test that joins as PL2 must
    // be renumbered first.
    void Innings(int number, const QString& myRole)
    {
        const QString other = myRole == "batsman" ? "bowler" : "batsman";
        Deliver("inningStarted",
                QString(R"({"tableId": "T1", "innings": %1, "totalWickets": 2, "targetScore": "9",
            "startGameTimeout": "%2", "players": [{"playerId": "PL1", "role": "%3"}, {"playerId": "PL2", "role": "%4"}]})")
                    .arg(number)
                    .arg(In(0), myRole, other));
    }

    // Starts a ball that can be answered for 8 seconds. The batsman may still pick each number,
    // while the bowler's second limit is "0", so a bowler finds the button for 2 locked. The table
    // id can be changed to imitate an event meant for another table.
    void Ball(int turnNo, const QString& role, const QString& tableId = "T1")
    {
        Deliver("turnStart",
                QString(R"({"tableId": "%1", "timeout": "%2", "playerRole": "%3", "turnNo": %4,
            "batsmanRunsLimit": ["2","2","2","2","2","2"], "bowlersRunsLimit": ["2","0","2","2","2","2"]})")
                    .arg(tableId, In(8), role)
                    .arg(turnNo));
    }

    /// Answers yes to the back button's question; whether "leaveTable" went out.
    bool ConfirmLeaving(HC_GameplayScreenView* on)
    {
        // Emptied first, so that the last panel can only be one opened by this press of the back
        // button.
        panels.clear();
        const qsizetype before = sockets->connection.sent.size();
        on->BackButtonClickEvent.Dispatch();
        // Null when no panel was opened and also when the last one is not a confirmation. The raw
        // pointer stays valid below because the list keeps its shared pointer.
        auto* question = panels.isEmpty() ? nullptr : dynamic_cast<MVK_ConfirmationPopupVo*>(panels.last().get());
        if (!question) {
            ADD_FAILURE() << "no question asked";
            // The recorded failure fails the test even where the caller expects false, so a
            // missing question cannot pass for a refusal to leave.
            return false;
        }
        question->OnYesButtonClicked();
        const auto& sent = sockets->connection.sent;
        // The count must have grown as well, or a "leaveTable" left over from an earlier call
        // would be taken for a new one.
        return sent.size() > before && sent.last().first == "leaveTable";
    }

    // Clicks the middle of the button in the window instead of dispatching its signal, so a locked
    // button or one that is covered does not pass as a pick. Runs count from 1 and the buttons
    // from 0: 4 runs is numberButtons[3].
    void PressRuns(int runs)
    {
        Button* button = screen->runsPad->numberButtons[runs - 1];
        QTest::mouseClick(&stage.Window(), Qt::LeftButton, {},
                          button->mapToScene(button->boundingRect().center()).toPoint());
    }

    // These initialisers run before the constructor's body, which is why the body can already use
    // sockets, app and model.
    std::shared_ptr<games::FakeSocketService> sockets = std::make_shared<games::FakeSocketService>();
    std::shared_ptr<games::FakeAppModel> app = std::make_shared<games::FakeAppModel>();
    std::shared_ptr<HC_IGameModel> model = std::make_shared<HC_GameModel>();
    TableContextView* context = nullptr;
    HC_GameplayScreenView* screen = nullptr;
    QList<std::shared_ptr<MVK_IPanelVo>> panels;
};

TEST_F(HcTableScreen, ARenumberedPlayerStillPicksAsItsOwnPart)
{
    EXPECT_THAT(Sent(), ElementsAre(R"(joinTable {"tableTypeId":"hc-10"})"));
    Deliver("joinTableRes",
            QString(R"({"myPlayerId": "PL2", "matchingTimeout": "%1",
        "players": [{"playerId": "PL1"}, {"playerId": "PL2"}]})")
                .arg(In(20)));
    // The first player left the waiting table, and the server renumbered the player.
    Deliver("leaveWaitingTableRes", R"({"status": true, "leftPlayerId": "PL1", "oldMyPlayerId": "PL2",
        "newMyPlayerId": "PL1", "players": [{"playerId": "PL1"}]})");
    EXPECT_EQ(model->MyPlayerId, "PL1");
    Deliver("playerJoined", R"({"playerId": "PL2"})");
    // Under the new id PL1 the player bats. Under the old id PL2 this same event would make the
    // player the bowler.
    Innings(1, "batsman");
    Ball(1, "batsman");
    Wait(0.1);
    PressRuns(4);
    EXPECT_EQ(Sent().last(), R"(bat {"tableId":"T1","runs":4,"turnNo":1})");

    // The roles swap and the ball count starts again at 1, so the next pick must go out as "bowl"
    // with turnNo 1.
    Innings(2, "bowler");
    Ball(1, "bowler");
    Wait(0.1);
    EXPECT_FALSE(screen->runsPad->numberButtons[1]->IsInteractable()) << "its picks are used up";
    PressRuns(3);
    EXPECT_EQ(Sent().last(), R"(bowl {"tableId":"T1","runs":3,"turnNo":1})");
}

TEST_F(HcTableScreen, AStrayBallOfAnotherTableChangesNeitherTheScreenNorTheNextPick)
{
    Deliver("joinTableRes", R"({"myPlayerId": "PL1", "players": [{"playerId": "PL1"}, {"playerId": "PL2"}]})");
    Innings(1, "bowler");
    Ball(2, "bowler");
    // Differs from the ball before in both table and number, so a screen that took it in would
    // send "T9" or turnNo 5 with the pick.
    Ball(5, "bowler", "T9");
    Wait(0.1);
    PressRuns(1);
    EXPECT_EQ(Sent().last(), R"(bowl {"tableId":"T1","runs":1,"turnNo":2})");
}

TEST_F(HcTableScreen, WithoutAJoinAnswerTellsTheOwnLeaveOnlyOnceABallHasNamedTheOwnPart)
{
    // Both fields have the wrong type, an array for the id and a number for the list, so this
    // answer leaves the own id unknown.
    Deliver("joinTableRes", R"({"myPlayerId": ["PL1"], "players": 5})");
    Innings(1, "bowler");
    Deliver("playerLeft", R"({"tableId": "T1", "playerId": "PL2"})");
    Wait(0.05);
    EXPECT_TRUE(panels.isEmpty()) << "the opponent's leave, or the player's own: no telling yet";

    // The ball is addressed to the bowler and the innings listed PL1 as bowler, so the two
    // together show that the own id is PL1.
    Ball(1, "bowler");
    EXPECT_EQ(model->MyPlayerId, "PL1");
    Deliver("playerLeft", R"({"tableId": "T1", "playerId": "PL1"})");
    // An assertion that ends the test here, since first() must not be called on an empty list.
    ASSERT_FALSE(panels.isEmpty());
    EXPECT_EQ(panels.first()->Name, "HC_LobbyScreen_Bundle");
}

TEST_F(HcTableScreen, LeavesOnlyAStartedMatchThatListsBothPlayers)
{
    // The conditions for leaving are met one at a time: first a second player, then an innings.
    // Then the second player is taken away again, so each refusal has a single cause.
    Deliver("joinTableRes", R"({"myPlayerId": "PL1", "players": [{"playerId": "PL1"}]})");
    EXPECT_FALSE(ConfirmLeaving(screen)) << "alone at the table";
    Deliver("playerJoined", R"({"playerId": "PL2"})");
    EXPECT_FALSE(ConfirmLeaving(screen)) << "no innings yet";
    Innings(1, "batsman");
    Deliver("playerLeft", R"({"tableId": "T1", "playerId": "PL2"})");
    EXPECT_FALSE(ConfirmLeaving(screen)) << "the other player has left";

    // A replay that holds an innings but no join answer.
    model->ReconnectedTable = MVK_SocketVo("HandCricket",
                                           QString(R"({"isReconnected": true, "status": "started",
        "inningStartRes": {"tableId": "T2", "innings": 1, "totalWickets": 2, "targetScore": "9",
            "startGameTimeout": "%1", "players": [{"playerId": "PL1", "role": "batsman"},
                                                  {"playerId": "PL2", "role": "bowler"}]}})")
                                               .arg(In(0)));
    // The replay has to be in the model before this second screen is created. It supplies an
    // innings that lists both players, which leaves the join answer as the one thing lacking.
    auto* replayed = stage.Instantiate<HC_GameplayScreenView>(QString("HC_GameplayScreen_Bundle"), context);
    Wait(0.02);
    EXPECT_FALSE(ConfirmLeaving(replayed)) << "no join answer";
    EXPECT_FALSE(Sent().join('\n').contains("leaveTable"));

    Deliver("joinTableRes", R"({"myPlayerId": "PL1", "players": [{"playerId": "PL1"}, {"playerId": "PL2"}]})");
    EXPECT_TRUE(ConfirmLeaving(replayed));
    // The table id comes from the replayed innings, T2, and not from the T1 events delivered
    // earlier.
    EXPECT_EQ(Sent().last(), R"(leaveTable {"tableId":"T2"})");
}

} // namespace
} // namespace ostrel::handcricket
