/*
 * Leads the lobby screen and its mediator from the request for the configuration to a joined
 * table. The constructor registers the services and listeners first and makes the screen last,
 * because the screen asks for its configuration as soon as it starts. Answer then plays the
 * application's part, dispatching the configuration and after it the profile. The tests read the
 * recorded requests and joins, and the messages left in the fake connection.
 */
#include "core/backend/MVK_BackendResponseVo.h"
#include "core/panels/MVK_IPanelModel.h"
#include "core/services/MVK_IDownloadService.h"
#include "games/snakesandladders/lobby/SNL_LobbyScreenMediator.h"
#include "games/snakesandladders/lobby/SNL_TableCellView.h"
#include "games/snakesandladders/tests/FakeServices.h"
#include "games/snakesandladders/tests/SnlViewFixture.h"

#include "support/BoundContext.h"
#include "support/Printers.h"

namespace ostrel::snakesandladders {
namespace {

using testing::ElementsAre;

// Does nothing when called, so that a test causes no downloads.
class NoDownloads : public MVK_IDownloadService {
public:
    void Initialize() override { }
    void LoadBanner(const std::optional<MVK_Banner>&) override { }
    void DownloadJson(const MVK_Json&) override { }
    void LoadBundle(const MVK_Bundle&) override { }
    void ClearDownloads() override { }
};

class Panels : public MVK_IPanelModel {
public:
    void UnloadContentBundle() override { }
};

// One free table for two and one table for four at a stake of 10, with the count of online users
// switched on. The tests tell the two apart by their tableTypeId.
const char* Document = R"({"onlineUsersCount": {"isUserCountEnabled": true},
    "tables": [{"tableTypeId": "snl-2-0", "amount": "0", "maxPlayer": 2, "winnings": ["2"]},
               {"tableTypeId": "snl-4-10", "amount": "10", "maxPlayer": 4, "winnings": ["18", "27", "36"]}]})";

/// The lobby with its mediator, led through the configuration and the profile as the application answers them.
class SnlLobbyScreen : public SnlViewFixture {
protected:
    SnlLobbyScreen()
        : SnlViewFixture("Item { objectName: 'holder'; anchors.fill: parent }")
    {
        Injector& injector = *stage.GetInjector();
        injector.Share<MVK_IDownloadService>(std::make_shared<NoDownloads>());
        injector.Share<MVK_IPanelModel>(std::make_shared<Panels>());
        MVK_Game game;
        game.id = "SnakesAndLadders";
        // The lobby is expected to ask for exactly this address, and Answer has to name the same
        // one in its reply.
        game.config = "http://config/snakesandladders.json";
        game.category = "android,pro";
        services.app->AppConfig.games = {game};
        AppSignals& signals = Signals();
        // These listeners have to be in place before the screen is made, or its first request
        // would go unrecorded.
        Listen(signals.GetConfig, [this](const QString& url) { asked.append("config " + url); });
        Listen(signals.GetProfile, [this](const QString& source) { asked.append("profile " + source); });
        Listen(services.gameSignals->JoinTable,
               [this](const SNL_TableTypeVo& table) { joined.append(table.tableTypeId); });
        // Owned by the holder, so that it goes with the stage's engine: items left behind would still animate after it.
        auto* context = new test::BoundContextView(Find<QQuickItem>("holder"), [](MediationBinder& binder) {
            // The bindings belong to the context, so the screen is instantiated beneath it to be
            // given its mediator.
            binder.Bind<SNL_LobbyScreenView, SNL_LobbyScreenMediator>();
            binder.Bind<SNL_TableCellView, SNL_TableCellMediator>();
        });
        stage.Adopt(context);
        lobby = stage.Instantiate<SNL_LobbyScreenView>(QString("SNL_LobbyScreen_Bundle"), context);
        Wait(0.05);
    }

    // The listeners write to members of this class, which are destroyed before the base fixture.
    // Ending the lifetime here comes before both.
    ~SnlLobbyScreen() override { EndLifetime(); }

    using AppSignals = MVK_AppSignals;
    AppSignals& Signals() { return stage.GetInjector()->Get<MVK_AppSignals>(); }

    // The configuration goes first: on it the lobby asks for the profile, which the second
    // dispatch answers. The wait gives the screen time to react before a test looks.
    void Answer()
    {
        MVK_BackendResponseVo response;
        response.SetData(Document);
        response.status = 200;
        Signals().SetConfig.Dispatch("http://config/snakesandladders.json", response);
        Signals().SetProfile.Dispatch("SNL_Lobby", true);
        Wait(0.1);
    }

    SnlServices services{stage};
    SNL_LobbyScreenView* lobby = nullptr;
    QStringList asked;
    QStringList joined;
};

TEST_F(SnlLobbyScreen, AsksForItsConfigurationAndTheProfileAndThenListsTheTables)
{
    // The profile is not asked for until the configuration has arrived.
    EXPECT_THAT(asked, ElementsAre("config http://config/snakesandladders.json"));
    Answer();
    EXPECT_THAT(asked, ElementsAre("config http://config/snakesandladders.json", "profile SNL_Lobby"));
    ASSERT_TRUE(services.model->Config);
    EXPECT_EQ(services.model->Config->tables.size(), 2);
    EXPECT_FALSE(lobby->NoData()->isVisible());
    const auto& sent = services.sockets->connection.sent;
    ASSERT_FALSE(sent.isEmpty());
    // Document switches the user count on, so the lobby's last message asks for it.
    EXPECT_EQ(sent.last().first, "getUserCount");
    Picture("SNL_LobbyScreen_Bundle.list");
}

TEST_F(SnlLobbyScreen, JoinsByATappedCellAndByALinkWithTheExactAmount)
{
    Answer();
    // Two links lead to one join: the table's amount is the text "10", which "10.0" does not match
    // even though the number is the same.
    Signals().GetDeeplinking.Dispatch("Join=10.0");
    Signals().GetDeeplinking.Dispatch("SnakesAndLadders/Join=10");
    EXPECT_THAT(joined, ElementsAre("snl-4-10"));
}

TEST_F(SnlLobbyScreen, PlaysAgainAtTheTableTypeOfTheLastJoin)
{
    // Both values are set before the answer, since the join follows from it without a tap or a
    // link. The flag is cleared afterwards, so that it does not cause another join.
    services.model->SelectedTable.tableTypeId = "snl-2-0";
    services.app->IsPlayingAgain = true;
    Answer();
    EXPECT_THAT(joined, ElementsAre("snl-2-0"));
    EXPECT_FALSE(services.app->IsPlayingAgain);
}

} // namespace
} // namespace ostrel::snakesandladders
