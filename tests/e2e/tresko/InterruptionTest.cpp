#include "core/model/MVK_IAppModel.h"
#include "driver/DriverError.h"
#include "driver/Finder.h"
#include "e2e/tresko/TreskoPlayer.h"
#include "games/tresko/bets/TRO_GameplayButtonsView.h"
#include "games/tresko/cards/TRO_CardView.h"
#include "games/tresko/seats/TRO_PlayerView.h"
#include "games/tresko/sideshow/TRO_SideshowView.h"
#include "games/tresko/table/TRO_GameplayScreenView.h"
#include "platform/scene/Transform.h"

#include <QPointer>

namespace ostrel::test {
namespace {

using namespace tresko;
using namespace TRO_PanelConstants;

/// A moment of the game, told by the last event that the player was sent.
struct Moment {
    const char* name;
    const char* event;
    const char* tableType;
};

const Moment Moments[]{
    {"Matching", "matchingTimeout", "pvp-1"},       {"Boot", "initialBet", "pvp-1"}, {"Deal", "dealCards", "pvp-1"},
    {"Sideshow", "sideshowStart", "multiplayer-1"}, {"Rebuy", "rebuyReq", "pvp-1"},
};

struct TreskoInterruption : TreskoPlayer, testing::WithParamInterface<std::tuple<Moment, bool>> {
    QString LastEvent()
    {
        const QList<Message> sent = sandbox.Sent("Tresko *");
        return sent.isEmpty() ? QString() : sent.last().name;
    }

    /// Nothing before the player sits at a table.
    QString Status()
    {
        try {
            return Table()["status"].AsText();
        } catch (const DriverError&) {
            return {};
        }
    }
};

TEST_P(TreskoInterruption, ShowsTheSandboxsTableAgainAndPlaysOn)
{
    const auto& [moment, isKill] = GetParam();
    const QString name = moment.name;
    sandbox.SetWallet({{"main", 500}, {"win", 0}, {"bonus", 0}});
    Json settings{{"seat", 1}, {"rounds", 2}, {"pace", 0.3}, {"rebuySeconds", 30}, {"turnSeconds", 40}};
    if (name == "Matching")
        settings.Set("botsAfter", 20);
    if (name == "Sideshow") {
        // The bots see at once, so that the player may ask the one before him; the answer takes a while.
        settings.Set("players", 3);
        settings.Set("pace", 3);
        settings.Set("botMoves", Json::Array({"see", "chaal", "see", "chaal"}));
    }
    SetUpTables(settings);
    JoinTable(moment.tableType);

    bool stackShortened = false;
    for (int steps = 0; LastEvent() != moment.event; ++steps) {
        ASSERT_LT(steps, 20000) << "the game never came to the moment";
        ASSERT_NE(Status(), "gameEnd") << "the game never came to the moment";
        if (name == "Sideshow" && !OfferedBets().isEmpty()) {
            if (!Screen().TableVo().GetMyPlayer()->seen)
                Press("see");
            else
                Act(OfferedBets().contains("sideshow") ? "sideshow" : "chaal");
        } else if (name == "Rebuy" && !stackShortened && OfferedBets().contains("pack")) {
            sandbox.Control("treskoStack", sandbox.Player({{"stack", 0.5}}));
            stackShortened = Act("pack");
        }
        Step();
    }

    if (isKill) {
        Kill();
        Start();
    } else {
        // The connection comes back with the table, which opens the screen anew.
        const QPointer<TRO_GameplayScreenView> before = &Screen();
        sandbox.Drop("Tresko");
        WaitUntil([&] { return before.isNull(); }, 60);
    }
    WaitForPanel(TRO_ScreenNames::GameplayScreen, 60);
    if (name == "Matching") {
        // The search goes on where it stood.
        EXPECT_FALSE(Screen().HasTable());
        WaitUntil([this] { return Screen().HasTable(); }, 60);
    } else if (name == "Rebuy") {
        // The offer is made again with what is left of its time.
        WaitForPanel(TRO_PopupNames::BuyInPopup, 30);
        ExpectTableAsSandbox();
        Press(TRO_PopupNames::BuyInPopup + "/buyButton");
        WaitUntil([this] { return sandbox.Count("Tresko rebuyRes") == 1; });
    } else {
        WaitUntil([this] { return Screen().HasTable(); }, 30);
        ExpectTableAsSandbox();
        // A side show is shown again at the step it stood at: asked, refused or compared.
        const Json table = Table();
        if (table["status"].AsText() == "sideshow") {
            const Json accepted = table["record"]["sideshowAccepted"];
            const SideshowState step = accepted.IsNull() ? SideshowState::INITIATE
                : accepted.AsBool()                      ? SideshowState::ACCEPT
                                                         : SideshowState::REJECT;
            EXPECT_EQ(Screen().Sideshow()->CurrentState(), step);
            QStringList pair({table["sideshow"]["start"].AsText(), table["sideshow"]["receive"].AsText()});
            pair.sort();
            EXPECT_EQ(LiftedSeats(), pair);
        }
    }
    WaitUntil([this] { return !OfferedBets().isEmpty(); }, 120);
    ExpectTableAsSandbox();
    PlayToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Moments, TreskoInterruption, testing::Combine(testing::ValuesIn(Moments), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name)
                                 + (std::get<1>(info.param) ? "Killed" : "Cut");
                         });

/// At a table of three the player has seen, and the seat after him sees and asks him for a side show once he plays
/// chaal, as his last move here.
struct AskedForASideshow : TreskoPlayer {
    [[nodiscard]] bool ChaalBeforeTheNextSeatAsks(const Json& moreSettings = Json::Object())
    {
        sandbox.SetWallet({{"main", 500}, {"win", 0}, {"bonus", 0}});
        // The bots chaal until the player has seen.
        SetUpTables({{"seat", 1},
                     {"players", 3},
                     {"rounds", 1},
                     {"pace", 0.3},
                     {"turnSeconds", 40},
                     {"sideshowSeconds", 20},
                     {"botMoves", Json::Array({"chaal", "chaal"})}});
        SetUpTables(moreSettings);
        JoinTable("multiplayer-1");
        WaitUntil([this] { return !OfferedBets().isEmpty(); }, 120);
        Press("see");
        WaitUntil([this] { return Screen().TableVo().GetMyPlayer()->seen && !OfferedBets().isEmpty(); });
        SetUpTables({{"botMoves", Json::Array({"see", "sideshow"})}});
        return Act("chaal");
    }
};

using TreskoSideshowCut = AskedForASideshow;

// The seat after the player asks him for a side show, and the connection drops before he answers: the answer comes
// back with what is left of its time, and it still counts.
TEST_F(TreskoSideshowCut, AnUnansweredSideShowAskedOfThePlayerComesBackWithItsTimeLeft)
{
    ASSERT_TRUE(ChaalBeforeTheNextSeatAsks());

    const auto isAsked = [this] {
        TRO_GameplayButtonsView* bar = Screen().Bar();
        return bar->CurrentButtons().contains(TRO_BarButton::Accept)
            && bar->ButtonFor(TRO_BarButton::Accept)->IsInteractable()
            && bar->ButtonFor(TRO_BarButton::Reject)->IsInteractable();
    };
    WaitUntil(isAsked, 60);
    ASSERT_EQ(Table()["record"]["receivePlayerId"].AsText(), "PL1");
    Step(6);

    const QPointer<TRO_GameplayScreenView> before = &Screen();
    sandbox.Drop("Tresko");
    WaitUntil([&] { return before.isNull(); }, 60);
    WaitForPanel(TRO_ScreenNames::GameplayScreen, 60);
    WaitUntil([this] { return Screen().HasTable(); }, 30);
    WaitUntil(isAsked, 10);
    EXPECT_NE(Screen().Sideshow()->CurrentState(), SideshowState::NONE);
    const TRO_PlayerView* own = Screen().GetPlayerView("PL1");
    ASSERT_TRUE(own->turnTimerFillerImage->isVisible()) << "the answer's ring";

    // The ring runs down to the sandbox's deadline, not a fresh twenty seconds.
    const double left = Get<MVK_IAppModel>().ServerTime.GetTimeSpan(Table()["record"]["timeout"].AsText());
    ASSERT_LT(left, 15);
    ASSERT_GT(left, 4);
    Step(left - 2);
    EXPECT_TRUE(own->turnTimerFillerImage->isVisible());
    EXPECT_LT(own->turnTimerFillerImage->FillAmount(), 0.3);
    ASSERT_TRUE(isAsked());
    Press(Screen().Bar()->ButtonFor(TRO_BarButton::Accept));
    WaitUntil([this] { return sandbox.Count("Tresko sideshowRes") == 1; });
    EXPECT_TRUE(sandbox.Last("Tresko sideshowRes").body["accepted"].AsBool());
    Step(0.5);
    EXPECT_TRUE(sandbox.Sent("Tresko exception").isEmpty()) << "the answer came too late";
    PlayToTheEnd();
}

/// The player's answer to a side show asked of him, and the step that the table shows for it.
struct Answer {
    const char* name;
    bool isAccepted;
    SideshowState step;
};

const Answer Answers[]{{"Accepted", true, SideshowState::ACCEPT}, {"Rejected", false, SideshowState::REJECT}};

struct TreskoAnsweredSideshowCut : AskedForASideshow, testing::WithParamInterface<Answer> {
    /// The own hand lies as its best three and the weak card, which is grey.
    void ExpectOwnWeakCardGrey(const char* when)
    {
        SCOPED_TRACE(when);
        const Json table = Table();
        QStringList best;
        for (const Json& player : table["record"]["players"].Items())
            if (player["playerId"].AsText() == "PL1")
                for (const Json& card : player["playerCardsInfo"]["cards"].Items())
                    best.append(card.AsText());
        ASSERT_EQ(best.size(), 3);
        int weak = 0;
        for (const Ref<TRO_CardView>& card : Screen().GetPlayerView("PL1")->cardViews) {
            if (!card->isVisible() || card->Card().isEmpty())
                continue;
            EXPECT_EQ(card->IsBright(), best.contains(card->Card())) << card->Card().toStdString();
            weak += best.contains(card->Card()) ? 0 : 1;
        }
        EXPECT_EQ(weak, 1);
    }
};

// The player answers the side show that the seat after him asks, and the connection drops while the outcome shows:
// the new screen shows that outcome for what is left of its time, and then plays on.
TEST_P(TreskoAnsweredSideshowCut, ComesBackWithItsOutcomeUntilItsDeadline)
{
    const Answer& answer = GetParam();
    ASSERT_TRUE(ChaalBeforeTheNextSeatAsks({{"resultSeconds", 12}, {"rejectSeconds", 12}}));
    TRO_GameplayButtonsView* bar = Screen().Bar();
    WaitUntil([&] { return bar->CurrentButtons().contains(TRO_BarButton::Accept); }, 60);
    // The bots take their time once the side show is over, so that the screen may be seen to catch up.
    SetUpTables({{"pace", 3}});
    Step(0.5);
    Press(bar->ButtonFor(answer.isAccepted ? TRO_BarButton::Accept : TRO_BarButton::Reject));
    WaitUntil([&] { return Screen().Sideshow()->CurrentState() == answer.step; });
    Step(1);
    ExpectOwnWeakCardGrey("before the cut");

    const QPointer<TRO_GameplayScreenView> before = &Screen();
    sandbox.Drop("Tresko");
    WaitUntil([&] { return before.isNull(); }, 60);
    WaitForPanel(TRO_ScreenNames::GameplayScreen, 60);
    WaitUntil([this] { return Screen().HasTable(); }, 30);
    Step(0.5);

    const Json table = Table();
    const Json& record = table["record"];
    ASSERT_EQ(table["status"].AsText(), "sideshow");
    ASSERT_EQ(record["sideshowAccepted"].AsBool(), answer.isAccepted);
    const QString asker = record["startPlayerId"].AsText();
    ASSERT_EQ(record["receivePlayerId"].AsText(), "PL1");
    const TRO_SideshowView& sideshow = *Screen().Sideshow();
    EXPECT_EQ(sideshow.CurrentState(), answer.step);
    EXPECT_TRUE(sideshow.sideshowBar->isVisible());
    EXPECT_EQ(sideshow.sideshowBar->State(), static_cast<int>(answer.step));
    QStringList pair({asker, "PL1"});
    pair.sort();
    EXPECT_EQ(LiftedSeats(), pair);
    for (const TRO_BarButton button : {TRO_BarButton::Accept, TRO_BarButton::Reject})
        EXPECT_FALSE(Screen().Bar()->CurrentButtons().contains(button)) << "an answer is asked again";
    EXPECT_FALSE(Screen().GetPlayerView("PL1")->turnTimerFillerImage->isVisible()) << "the answer's ring";
    EXPECT_TRUE(sideshow.sideshowBar->timerText->PlainText().isEmpty()) << "the answer's time";
    // The tag leaves the names of the hands on show and the common card in sight.
    Step(1);
    const QRectF tag = Transform::WorldBounds(&Find("sideshowTag"));
    EXPECT_FALSE(tag.intersects(Transform::WorldBounds(&Find("commonCard"))));
    for (const Ref<TRO_PlayerView>& seat : Screen().PlayerViews())
        for (const QRectF& hand : seat->HandBounds())
            EXPECT_FALSE(tag.intersects(hand)) << seat->GetPlayerId().toStdString() << "'s hand";
    Screenshot(TRO_ScreenNames::GameplayScreen + "-sideshow" + answer.name + "Reconnected");
    ExpectOwnWeakCardGrey("after the cut");
    if (answer.isAccepted) {
        // The two see each other's hand, and the better one is framed.
        QStringList shown;
        for (int slot = 0; slot < 3; ++slot) {
            const TRO_CardView& card = *Screen().GetPlayerView(asker)->cardViews.value(slot);
            if (card.isVisible() && card.IsCardVisible())
                shown.append(card.Card());
        }
        shown.sort();
        QStringList cards;
        for (const Json& card : record["cards"].Items())
            cards.append(card.AsText());
        cards.sort();
        EXPECT_EQ(shown, cards) << "the asker's cards";
        const QString winner = record["winner"].AsText();
        for (const QString& id : pair)
            EXPECT_EQ(Screen().GetPlayerView(id)->Frame() == static_cast<int>(TRO_SeatFrame::Winner), id == winner)
                << id.toStdString() << "'s frame";
    }
    ExpectTableAsSandbox();

    // The outcome stays up to the sandbox's deadline, not a fresh twelve seconds, and then everything goes back.
    const double left = Get<MVK_IAppModel>().ServerTime.GetTimeSpan(record["timeout"].AsText());
    ASSERT_GT(left, 2);
    ASSERT_LT(left, 11);
    Step(left - 1);
    EXPECT_EQ(LiftedSeats(), pair) << "put back before the deadline";
    Step(1.5);
    EXPECT_TRUE(LiftedSeats().isEmpty());
    EXPECT_FALSE(sideshow.sideshowBar->isVisible());
    for (const QString& id : pair)
        EXPECT_NE(Screen().GetPlayerView(id)->Frame(), static_cast<int>(TRO_SeatFrame::Winner)) << id.toStdString();

    const auto isPlaying = [this] {
        const Json now = Table();
        return now["status"].AsText() == "playing" && Screen().TableVo().currentTurn == now["turn"].AsText();
    };
    WaitUntil(isPlaying, 30);
    ExpectTableAsSandbox();
    ExpectSeatsAsSandbox();
    PlayToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Answers, TreskoAnsweredSideshowCut, testing::ValuesIn(Answers),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ostrel::test
