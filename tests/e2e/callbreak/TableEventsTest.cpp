#include "driver/Finder.h"
#include "e2e/callbreak/CallbreakPlayer.h"
#include "games/callbreak/TKO_GameSignals.h"
#include "games/callbreak/cards/TKO_CardView.h"
#include "games/callbreak/model/TKO_IGameModel.h"
#include "games/callbreak/rules/TKO_TableRules.h"
#include "games/common/results/ResultPlayerData.h"
#include "platform/scene/Transform.h"

#include <QLineF>
#include <QPointer>

namespace ostrel::test {
namespace {

using namespace callbreak;
using namespace TKO_PanelConstants;

/// Slow enough that each event is shown before the next one comes.
const Json Timings{{"roundStart", 2}, {"deal", 2}, {"turn", 8}, {"collect", 1}, {"betweenRounds", 3}};
constexpr double Pace = 0.3;

struct CallbreakTableEvents : CallbreakPlayer {
    /// The last event that the sandbox sent to the table, and how many it has sent.
    std::pair<Message, int> LastEvent()
    {
        const QList<Message> sent = sandbox.Sent("Callbreak *");
        return {sent.isEmpty() ? Message() : sent.last(), int(sent.size())};
    }

    bool IsOver() { return Panels().contains(TKO_PopupNames::RESULT_POPUP_PORTRAIT); }

    /// With the bots waiting, the screen comes to show the sandbox's table before the next event: the phases' times
    /// leave it room, and a later table cannot stand in for this one.
    void ExpectTheTableBeforeTheNextEvent(int count, double pace)
    {
        SetUpTables({{"pace", 1000}});
        Json shown;
        Json meant;
        for (double waited = 0; waited < 1.5 && LastEvent().second == count; waited += 0.1) {
            shown = ShownTable();
            meant = SandboxTable();
            if (shown == meant)
                break;
            Step(0.1);
        }
        EXPECT_EQ(shown, meant);
        EXPECT_EQ(LastEvent().second, count) << "the next event came first";
        SetUpTables({{"pace", pace}});
    }

    /// A one-round table at which the player sits after the dealer and so leads the first trick: bid made, and the
    /// whole hand lit. Gives the player's seat.
    QString LeadTheFirstTrick(const Json& timings)
    {
        SetUpTables({{"seat", "PL1"},
                     {"dealer", "PL4"},
                     {"rounds", 1},
                     {"pace", Pace},
                     {"botsAfter", 1},
                     {"timings", timings}});
        OpenLobby();
        PressTable("callbreak-10");
        WaitUntil([this] { return IsBidAsked(); }, 60);
        Act();
        WaitUntil([this] { return PlayableCards().size() == 13; }, 60);
        return Table()["mySeat"].AsText();
    }

    /// The result's rows, and the sandbox's seats with the winnings it sent, as "name: total, winnings", sorted.
    QStringList ResultStandings()
    {
        QStringList rows;
        for (QQuickItem* item : Flatten(&Find(TKO_PopupNames::RESULT_POPUP_PORTRAIT)))
            if (auto* row = qobject_cast<games::ResultPlayerData*>(item))
                rows.append(row->PlayerName->PlainText() + ": " + row->TotalScore->PlainText() + ", "
                            + row->TotalWinnings->PlainText());
        rows.sort();
        return rows;
    }
    QStringList SandboxStandings()
    {
        const Json table = Table();
        // The server's amount as it is sent, and 0 for the others.
        QMap<QString, QString> winnings;
        const QList<Message> ended = sandbox.Sent("Callbreak gameEnded");
        for (const Json& player : ended.last().body["players"].Items())
            winnings[player["playerId"].AsText()] = player["isWinner"].AsBool() ? player["winAmount"].AsText() : "0";
        QStringList rows;
        for (const auto& [seat, name] : table["names"].Members())
            rows.append(name.AsText() + ": " + table["totals"][seat].AsText() + ", ₹ " + winnings.value(seat));
        rows.sort();
        return rows;
    }
};

TEST_F(CallbreakTableEvents, AfterEveryEventOfASeededGameTheScreenShowsTheSandboxsTable)
{
    SetUpTables({{"seat", "PL3"},
                 {"dealer", "PL1"},
                 {"rounds", 2},
                 {"pace", Pace},
                 {"botsAfter", 1},
                 // A trick can end during the press of its last card, the own: its collection outlasts the press.
                 {"timings", Json{{"roundStart", 2}, {"deal", 2}, {"turn", 8}, {"collect", 2}, {"betweenRounds", 3}}}});
    OpenLobby();
    PressTable("callbreak-10");
    WaitForPanel(TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT);
    int seen = 0;
    int checks = 0;
    while (!IsOver()) {
        const auto [last, count] = LastEvent();
        if (count > seen) {
            seen = count;
            ++checks;
            SCOPED_TRACE(("after \"" + last.name + "\", event " + QString::number(count)).toStdString());
            ExpectTheTableBeforeTheNextEvent(count, Pace);
            if (HasFailure())
                return;
        }
        Act();
        Step();
    }
    // Events that come together are shown together: the screen was held against the table after each batch, through
    // two deals, every bid and trick, and the end.
    QStringList events;
    for (const Message& event : sandbox.Sent("Callbreak *"))
        events.append(event.name);
    EXPECT_EQ(events.count("dealCards"), 2);
    EXPECT_EQ(events.count("handBidRes"), 8);
    EXPECT_EQ(events.count("handEnded"), 26);
    EXPECT_EQ(events.count("gameEnded"), 1);
    EXPECT_GT(checks, 26 * 4);
    // The result stands as the sandbox's table ended.
    WaitForPanel(TKO_PopupNames::RESULT_POPUP_PORTRAIT);
    EXPECT_EQ(ResultStandings(), SandboxStandings());
    EXPECT_EQ(ResultStandings().size(), 4);
}

TEST_F(CallbreakTableEvents, AnotherPlayersCardFliesFromTheirSeatToTheTrick)
{
    SetUpTables({{"seat", "PL3"}, {"rounds", 1}, {"pace", 0.3}, {"botsAfter", 1}, {"timings", Timings}});
    OpenLobby();
    PressTable("callbreak-5");
    WaitForPanel(TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT);
    WaitUntil([this] { return Get<TKO_IGameModel>().CurrentTable(); });
    const QString mine = Get<TKO_IGameModel>().MyPlayerID;
    std::optional<std::pair<QString, QPointer<TKO_CardView>>> thrown;
    // The trick's last card lands at once when the trick ends with it.
    bool isTrickOver = false;
    Owner watcher;
    watcher.Listen(Get<TKO_GameSignals>().OnThrowCard,
                   [&](const QString& player, TKO_CardView* card, double seconds, bool) {
                       if (player != mine && seconds > 0) {
                           thrown.emplace(player, card);
                           isTrickOver = false;
                       }
                   });
    watcher.Listen(Get<TKO_GameSignals>().OnHandCompleted, [&] { isTrickOver = true; });
    // A frame into its flight, each is still nearer the seat it left than the trick's slot.
    int checked = 0;
    while (checked < 6 && !IsOver()) {
        Act();
        Step();
        if (!thrown)
            continue;
        const auto [player, card] = *std::exchange(thrown, std::nullopt);
        Step();
        if (std::exchange(isTrickOver, false))
            continue;
        ASSERT_TRUE(card);
        SCOPED_TRACE((player + " throws " + card->CardText()).toStdString());
        const TKO_PlayerSeatView& seat = SeatOf(player);
        const QPointF at = Transform::WorldPosition(card);
        const QPointF from = Transform::WorldPosition(seat.property("throwCardContainer").value<QQuickItem*>());
        const QPointF to = Transform::WorldPosition(seat.property("trickCardCell").value<QQuickItem*>());
        EXPECT_GT(QLineF(from, to).length(), 50);
        EXPECT_LT(QLineF(at, from).length(), QLineF(at, to).length());
        ++checked;
    }
    EXPECT_EQ(checked, 6);
    // And it comes to rest on the slot.
    Step(1);
    ExpectTheSandboxsTable();
}

TEST_F(CallbreakTableEvents, TheSecondRoundIsDealtWithTheFirstRoundsCardsLookingNew)
{
    SetUpTables(
        {{"seat", "PL3"},
         {"dealer", "PL1"},
         {"rounds", 2},
         {"pace", 0.1},
         {"botsAfter", 1},
         {"timings", Json{{"roundStart", 1}, {"deal", 1}, {"turn", 8}, {"collect", 0.5}, {"betweenRounds", 1}}}});
    OpenLobby();
    PressTable("callbreak-10");
    WaitForPanel(TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT);
    // Each view is marked the first time it is seen, so a new one at a freed address still counts as new.
    int built = 0;
    const auto cards = [&] {
        QList<TKO_CardView*> all;
        for (QQuickItem* item : Flatten(&Find(Name("TKO_GamePlayScreenView")), false))
            if (auto* card = qobject_cast<TKO_CardView*>(item); card && !card->IsDestroyed()) {
                if (!card->property("seen").isValid())
                    card->setProperty("seen", ++built);
                all.append(card);
            }
        return all;
    };
    // Seen after each trick, before its cards are collected.
    int builtInTheFirstRound = 0;
    for (int tricks = -1, deals = 0; !(deals >= 2 && IsBidAsked()); Step()) {
        deals = int(sandbox.Sent("Callbreak dealCards").size());
        if (const int now = int(sandbox.Sent("Callbreak handEnded").size()); now != tricks) {
            tricks = now;
            cards();
            if (deals < 2)
                builtInTheFirstRound = built;
        }
        Act();
    }
    // The deal's last moves end before the cards are looked at.
    Step(1);
    ExpectTheSandboxsTable();
    // The second deal built none: it took the first round's cards back from the spares, and fewer than it dealt, as
    // the other seats' cards went back as they landed.
    const QList<TKO_CardView*> now = cards();
    EXPECT_EQ(built, builtInTheFirstRound);
    EXPECT_LE(builtInTheFirstRound, TKO_TableRules::DealViewsAtOnce(4, 13));
    const QString mine = Get<TKO_IGameModel>().MyPlayerID;
    int inHand = 0;
    for (TKO_CardView* card : now) {
        if (!card->isVisible())
            continue;
        SCOPED_TRACE(card->CardText().toStdString());
        EXPECT_EQ(Transform::Scale(card), QPointF(1, 1));
        EXPECT_EQ(card->rotation(), 0);
        EXPECT_EQ(Transform::Flip(card->face), QPointF(0, 0));
        EXPECT_EQ(card->opacity(), 1);
        EXPECT_FALSE(card->IsHighlighted());
        EXPECT_EQ(card->IsCardVisible(), card->PlayerId == mine);
        inHand += card->PlayerId == mine;
    }
    EXPECT_EQ(inHand, 13);
}

TEST_F(CallbreakTableEvents, ADealOfMoreCardsThanSlotsKeepsThoseThatFitAlsoAfterACut)
{
    SetUpTables({{"seat", "PL3"},
                 {"rounds", 1},
                 {"pace", 0.3},
                 {"botsAfter", 1},
                 {"timings", Json{{"roundStart", 1}, {"deal", 2}, {"turn", 60}}}});
    // Fifteen cards for thirteen slots, in the server's order.
    QStringList dealt;
    for (const QString suit : {"H", "S"})
        for (int value = 14; value >= 7; --value)
            dealt.append(suit + "," + QString::number(value));
    dealt.resize(15);
    const auto toJson = [](const QStringList& texts) {
        Json list = Json::Array();
        for (const QString& text : texts)
            list.Append(text);
        return list;
    };
    const Json cards = toJson(dealt);
    QStringList kept = dealt.mid(0, 13);
    kept.sort();
    const auto expectTheFirstThirteen = [&](const QString& logged) {
        QStringList held;
        for (const TKO_CardVo& card : Get<TKO_IGameModel>().MyPlayerCards)
            held.append(card.ToString());
        EXPECT_EQ(held, dealt.mid(0, 13)) << "the game holds the cards on screen";
        const Json shown = ShownTable();
        EXPECT_EQ(shown["hand"], toJson(kept));
        EXPECT_EQ(shown["loose"], Json::Array());
        EXPECT_EQ(Log().filter(logged).size(), 1) << logged.toStdString();
    };

    sandbox.Intercept("Callbreak dealCards", {.patch = Json{{"cards", cards}}, .times = 1});
    OpenLobby();
    PressTable("callbreak-10");
    WaitUntil([this] { return !sandbox.Sent("Callbreak dealCards").isEmpty(); }, 30);
    // The deal's last flight has landed and the hand is face up.
    Step(2.5);
    {
        SCOPED_TRACE("dealt");
        expectTheFirstThirteen("<TKO_GamePlayScreenMediator/OnDealCards> 15 cards for 13 slots");
    }

    // The hand is dealt again, at once, from what the reconnection brings.
    sandbox.Intercept("Callbreak reconnectGame", {.patch = Json{{"cards", cards}}, .times = 1});
    const auto reconnections = [this] { return sandbox.Sent("Callbreak reconnectGame").size(); };
    const auto before = reconnections();
    sandbox.Drop("Callbreak");
    WaitUntil([&] { return reconnections() > before; });
    Step(0.5);
    {
        SCOPED_TRACE("after a cut");
        expectTheFirstThirteen("<TKO_GamePlayScreenMediator/ReconnectGame> 15 cards for 13 slots");
    }
}

TEST_F(CallbreakTableEvents, ADealThatComesAgainMidwayLeavesOneHandAndAShortScoreboardShowsWhatItHas)
{
    SetUpTables({{"seat", "PL2"},
                 {"rounds", 1},
                 {"pace", 0.3},
                 {"botsAfter", 1},
                 {"timings", Json{{"roundStart", 1}, {"deal", 3}, {"turn", 60}}}});
    OpenLobby();
    PressTable("callbreak-10");
    WaitUntil([this] { return !sandbox.Sent("Callbreak dealCards").isEmpty(); }, 30);
    Step(0.8);
    sandbox.Push("Callbreak", "dealCards", sandbox.Sent("Callbreak dealCards").last().body);
    Step(3);
    const Json shown = ShownTable();
    EXPECT_EQ(shown["loose"], Json::Array());
    EXPECT_EQ(shown["hand"], SandboxTable()["hand"]);
    // The others' cards went back to the spares as they landed behind their seats.
    const QString mine = Table()["mySeat"].AsText();
    for (const QString id : {"PL1", "PL3", "PL4"}) {
        ASSERT_NE(id, mine);
        for (const TKO_PlayerCardCell* cell : SeatOf(id).CardCells)
            EXPECT_FALSE(cell->CardView()) << id.toStdString() << " keeps a card behind its seat";
    }

    // Three lines, one shorter: shown as far as they go, and logged.
    Json lines = Json::Array();
    for (const QString id : {"PL1", "PL2", "PL3"})
        lines.Append({{"playerId", id},
                      {"name", id},
                      {"scores", id == "PL3" ? Json::Array({"2"}) : Json::Array({"2", "3"})},
                      {"totalScore", "5"}});
    sandbox.Push("Callbreak", "scoreboardRes", {{"tableId", Table()["tableId"]}, {"scoreboard", lines}});
    WaitForPanel(TKO_PopupNames::SCOREBOARD_POPUP_PORTRAIT);
    EXPECT_EQ(Log().filter("<TKO_ScoreboardPopupMediator/OnSetScoreboard> 3 lines for 4 seats; rounds shown: 1").size(),
              1);
}

TEST_F(CallbreakTableEvents, AnotherTablesEventsChangeNothingAndAreLoggedByTheirHandler)
{
    SetUpTables({{"botsAfter", 30}});
    OpenLobby();
    PressTable("callbreak-10");
    WaitUntil([this] { return Get<TKO_IGameModel>().CurrentTable(); });
    const QString mine = Get<TKO_IGameModel>().MyPlayerID;
    const Json shown = ShownTable();
    const QString table = Table()["tableId"].AsText();
    const QString other = "OTHER";
    struct Case {
        QString event;
        Json payload;
        QString logged;
    };
    const QList<Case> cases{
        {"handBidTurn",
         {{"playerId", mine}, {"gameStatus", "handBid"}, {"timeout", "2099-01-01T00:00:00.000Z"}},
         "<TKO_GamePlayScreenMediator/OnHandBidTurn> Table is mismatch :: Details current table id " + table
             + " Event table id " + other},
        {"dealCards",
         {{"cards", Json::Array({"S,14", "H,2"})}, {"gameStatus", "dealCards"}},
         "<TKO_GamePlayScreenMediator/OnDealCards> Current table id " + table
             + " is different with OnDealCardssocket event table id " + other},
        {"roundEnded",
         {{"roundNo", 0}},
         "<TKO_GamePlayScreenMediator/OnRoundEnded> Current table id " + table
             + " is different with RoundEnded socket event table id " + other},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.event.toStdString());
        Json payload = each.payload;
        payload.Set("tableId", other);
        sandbox.Push("Callbreak", each.event, payload);
        Step(1);
        EXPECT_FALSE(IsBidAsked());
        EXPECT_EQ(ShownTable(), shown);
        EXPECT_TRUE(Log().filter(each.logged).size() == 1) << each.logged.toStdString();
    }
}

TEST_F(CallbreakTableEvents, ACardTheServerPlaysForALatePlayerReplacesTheShownOne)
{
    // The server would play the first card when the turn runs out.
    const QString mine = LeadTheFirstTrick({{"roundStart", 2}, {"deal", 2}, {"turn", 3}, {"collect", 1}});

    // The throw is lost on the way, so the turn runs out on the server.
    sandbox.Intercept("Callbreak throwCard", {.drop = true, .times = 1});
    auto* thrown = qobject_cast<TKO_CardView*>(PlayableCards().last());
    const QString chosen = thrown->CardText();
    Press(thrown);
    Step(0.5);
    EXPECT_EQ(ShownTable()["trick"][mine].AsText(), chosen) << "the own throw shows at once";
    EXPECT_EQ(ShownTable()["hand"].Items().size(), 12);

    WaitUntil([&] { return !Table()["trick"].Items().isEmpty(); });
    const QString played = Table()["trick"].At(0)["card"].AsText();
    ASSERT_NE(played, chosen);
    ExpectTheSandboxsTable();
    EXPECT_TRUE(ShownTable()["hand"].Dump().contains('"' + chosen + '"')) << "the thrown card went back to the hand";
    // Laid out again for twelve: every card on its slot, the fan even about the upright.
    const TKO_PlayerSeatView& seat = SeatOf(mine);
    ASSERT_EQ(seat.CardCells.size(), 12);
    for (const TKO_PlayerCardCell* cell : seat.CardCells) {
        const TKO_CardView* held = cell->CardView();
        ASSERT_TRUE(held);
        EXPECT_LT(QLineF(Transform::WorldPosition(held), Transform::WorldPosition(cell)).length(), 1)
            << held->CardText().toStdString();
    }
    EXPECT_NEAR(Transform::Rotation(seat.CardCells.first()), -Transform::Rotation(seat.CardCells.last()), 0.01);
    const double step = Transform::Rotation(seat.CardCells[0]) - Transform::Rotation(seat.CardCells[1]);
    for (int slot = 1; slot + 1 < seat.CardCells.size(); ++slot)
        EXPECT_NEAR(Transform::Rotation(seat.CardCells[slot]) - Transform::Rotation(seat.CardCells[slot + 1]), step,
                    0.01)
            << "no gap and no overlap at " << slot;
    Screenshot(TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT + "-serverPlayed");
    PlayToTheResult();
}

TEST_F(CallbreakTableEvents, TheServersOtherCardDuringTheOwnThrowsFlightLeavesOneCardOnTheTrick)
{
    const QString mine = LeadTheFirstTrick({{"roundStart", 1}, {"deal", 1}, {"turn", 30}});

    // The answer names another card while the tapped one still flies to the trick.
    sandbox.Intercept("Callbreak throwCard", {.drop = true, .times = 1});
    const QList<QQuickItem*> playable = PlayableCards();
    const QString other = qobject_cast<TKO_CardView*>(playable.first())->CardText();
    Press(playable.last());
    sandbox.Push("Callbreak", "throwCardRes",
                 {{"tableId", Table()["tableId"]},
                  {"gameStatus", "playing"},
                  {"playerId", mine},
                  {"card", other},
                  {"myPlayerId", mine}});
    Step(1);
    EXPECT_EQ(ShownTable()["trick"][mine].AsText(), other);
    EXPECT_EQ(LooseCards(), QStringList());
}

/// A moment of the game, told by the last event and the sandbox's turn.
struct Moment {
    const char* name;
    const char* event;
    /// Whether the turn is the player's own, where it matters.
    std::optional<bool> isOwnTurn;
};

const Moment Moments[]{
    {"Waiting", "joinTableRes", {}},          {"RoundStart", "roundStarted", {}},    {"Dealing", "dealCards", {}},
    {"OwnBid", "handBidTurn", true},          {"AnothersBid", "handBidTurn", false}, {"OwnTurn", "playerTurnRes", true},
    {"AnothersTurn", "playerTurnRes", false}, {"Collection", "handEnded", {}},       {"End", "gameEnded", {}},
};

struct CallbreakInterruption : CallbreakTableEvents, testing::WithParamInterface<std::tuple<Moment, bool>> { };

TEST_P(CallbreakInterruption, ShowsTheSandboxsTableAgainAndPlaysOn)
{
    const auto& [moment, isKill] = GetParam();
    SetUpTables(
        {{"seat", "PL2"}, {"dealer", "PL4"}, {"rounds", 1}, {"pace", 0.3}, {"botsAfter", 2}, {"timings", Timings}});
    OpenLobby();
    PressTable("callbreak-10");
    WaitForPanel(TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT);
    const auto isThere = [&] {
        const Message last = LastEvent().first;
        if (last.name != moment.event)
            return false;
        const Json table = Table();
        return !moment.isOwnTurn || (table["turn"] == table["mySeat"]) == *moment.isOwnTurn;
    };
    for (int actions = 0; !isThere(); ++actions) {
        ASSERT_LT(actions, 5000) << "the game never came to the moment";
        ASSERT_FALSE(IsOver()) << "the game never came to the moment";
        // In the own turn the player waits for the cut.
        if (!moment.isOwnTurn.value_or(false))
            Act();
        Step();
    }

    if (isKill) {
        Kill();
        Start();
    } else {
        // The hand is laid out again from what the reconnection brings.
        const auto reconnections = [this] { return sandbox.Sent("Callbreak reconnectGame").size(); };
        const auto before = reconnections();
        sandbox.Drop("Callbreak");
        WaitUntil([&] { return reconnections() > before; });
        Step(0.5);
    }
    if (QString(moment.event) == "gameEnded") {
        // There is no table to come back to: a new start goes home, and after a cut the lobby says that the game
        // ended, in place of a result that would come too late.
        if (isKill) {
            WaitForPanel("HomeScreen");
            return;
        }
        WaitForPanel(TKO_PopupNames::CONFIRMATION_POPUP);
        EXPECT_TRUE(Shows(Translated("Confirmation_041")));
        EXPECT_FALSE(IsOver());
        Press("Common_003");
        WaitForPanel(TKO_ScreenNames::LOBBY_SCREEN);
        EXPECT_FALSE(Panels().contains(TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT));
        EXPECT_FALSE(Panels().contains(TKO_PopupNames::CONFIRMATION_POPUP));
        return;
    }
    WaitForPanel(TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT);
    ExpectTheSandboxsTable(10);
    PlayToTheResult();
    EXPECT_EQ(Table()["status"].AsText(), "gameEnd");
}

INSTANTIATE_TEST_SUITE_P(Moments, CallbreakInterruption, testing::Combine(testing::ValuesIn(Moments), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name)
                                 + (std::get<1>(info.param) ? "Killed" : "Cut");
                         });

} // namespace
} // namespace ostrel::test
