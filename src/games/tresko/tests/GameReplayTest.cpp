/*
 * Plays recorded and hand-written server events into the real table screen and its mediators, with
 * fakes for the services around them. An event enters through the fake connection, changes the
 * screen's table record and then, over some frames, what the seats show. The replay test compares
 * both stages with the state that the recording keeps beside an event: first the record, then the
 * cards, amounts and side pots on view. The other tests cover events that must change nothing,
 * seats filled ahead of their turn and a pot that counts through two quick bets.
 */
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketSignals.h"
#include "games/common/tables/tests/MediatedContextView.h"
#include "games/common/tables/tests/SeatedFakes.h"
#include "games/common/tables/tests/SeatedViewFixture.h"
#include "games/tresko/chat/TRO_ChatViews.h"
#include "games/tresko/match/TRO_GameSignals.h"
#include "games/tresko/match/model/TRO_IGameModel.h"
#include "games/tresko/seats/TRO_PlayerMediator.h"
#include "games/tresko/table/TRO_GameplayScreenMediator.h"
#include "platform/injection/Injector.h"
#include "platform/json/JsonFields.h"
#include "platform/text/Format.h"
#include "support/Paths.h"
#include "support/Printers.h"

#include <QFile>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace ostrel::tresko {
namespace {

/// What the server holds of a player at a turn's start.
struct HeldPlayer {
    QString playerId;
    QString amount;
    bool seen = false;
    bool packed = false;
    bool allin = false;
    bool active = false;
    QString sidepot;
    /// What the player may see face up of this hand, and at a round's end the best three of a hand shown.
    QStringList cards;
    QStringList hand;

    // The keys are those of the recording game.json, so renaming one here means changing the
    // recording too.
    void Fields(JsonFields& f)
    {
        f("playerId", playerId)("amount", amount)("seen", seen)("packed", packed)("allin", allin)("active", active);
        f("sidepot", sidepot)("cards", cards)("hand", hand);
    }
};

// The server's view of the table as recorded beside an event, the yardstick for the screen.
struct HeldTable {
    QString potAmount;
    QString chaalAmount;
    QString limitAmount;
    QString currentTurn;
    QString gameStatus;
    /// Empty while it lies face down.
    QString commonCard;
    QStringList winners;
    QList<HeldPlayer> players;

    void Fields(JsonFields& f)
    {
        f("potAmount", potAmount)("chaalAmount", chaalAmount)("limitAmount", limitAmount);
        f("currentTurn", currentTurn)("gameStatus", gameStatus)("commonCard", commonCard)("winners", winners);
        f("players", players);
    }
};

/// One event of a game that the sandbox played, with its table where it stands still.
struct GameEvent {
    QString event;
    Json payload;
    // Absent while the table is in motion; such an event is still delivered but nothing is
    // compared after it.
    std::optional<HeldTable> table;

    void Fields(JsonFields& f) { f("event", event)("payload", payload)("table", table); }
};

// Puts the table into one line for failure messages, such as "pot 3.00, chaal 1.00, turn PL1: PL1
// 99.00 seen, PL2 48.00 packed".
std::string Describe(const TRO_JoinTableResponseVo& table)
{
    QStringList seats;
    for (const TRO_PlayerVo& player : table.players)
        seats.append(Format("{0} {1}{2}{3}{4}", player.playerId, player.amount, player.seen ? " seen" : "",
                            player.packed ? " packed" : "", player.allin ? " all in" : ""));
    return Format("pot {0}, chaal {1}, turn {2}: {3}", table.potAmount, table.chaalAmount, table.currentTurn,
                  seats.join(", "))
        .toStdString();
}

// Works on its own copy and leaves the caller's list as it was. Sorting both sides makes a
// comparison ignore the order of the cards but still notice a missing or doubled one.
QStringList Sorted(QStringList cards)
{
    cards.sort();
    return cards;
}

/// Compares the cards on show with those the server lets the player see: each seat's face-up cards, the common card,
/// and at a round's end the weak card of each hand in play grey and the winners' best three bordered. Tells how many
/// seats it compared.
int ExpectCardsAsHeld(const TRO_GameplayScreenView& screen, const HeldTable& held)
{
    // A card counts as face up only if the item is visible, its face is turned up and it has a
    // value. An empty slot or a card's back therefore counts as not shown.
    const auto isFaceUp = [](const TRO_CardView& card) {
        return card.isVisible() && card.IsCardVisible() && !card.Card().isEmpty();
    };
    const TRO_CardView& centre = *screen.commonCardView;
    // A card lying face down becomes an empty text, which is how the recording writes it too.
    EXPECT_EQ(isFaceUp(centre) ? centre.Card() : "", held.commonCard) << "the common card";
    const bool isOver = held.gameStatus == u"roundEnded";
    // Collected over all seats, since one winner who uses the common card is enough for it to be
    // bordered.
    bool commonIsBest = false;
    int compared = 0;
    for (const HeldPlayer& theirs : held.players) {
        const TRO_PlayerView* seat = screen.GetPlayerView(theirs.playerId);
        // The seat found must really belong to this player, and it must have four cards because
        // slot 3 is read below.
        if (!seat || seat->GetPlayerId() != theirs.playerId || seat->cardViews.size() != 4) {
            // Reports and moves on to the next player. The fatal ASSERT macros cannot be used in a
            // function that returns a value.
            ADD_FAILURE() << "no seat shows " << theirs.playerId.toStdString();
            continue;
        }
        ++compared;
        const std::string who = theirs.playerId.toStdString();
        QStringList faceUp;
        // Only the first three slots are the player's own cards; the fourth holds a copy of the
        // common card and is checked apart.
        for (int slot = 0; slot < 3; ++slot)
            if (isFaceUp(*seat->cardViews[slot]))
                faceUp.append(seat->cardViews[slot]->Card());
        EXPECT_EQ(Sorted(faceUp), Sorted(theirs.cards)) << who << "'s cards face up";
        // The copy may be hidden, but if it lies face up it has to match the card in the centre.
        if (isFaceUp(*seat->cardViews[3])) {
            EXPECT_EQ(seat->cardViews[3]->Card(), held.commonCard) << who << "'s copy of the common card";
        }
        // Best and weak cards can be told only at a round's end, for a player who has not packed,
        // whose best three are recorded, and with the common card known.
        if (!isOver || theirs.packed || theirs.hand.size() != 3 || held.commonCard.isEmpty())
            continue;
        const bool isWinner = held.winners.contains(theirs.playerId);
        // If the common card is D and a winner's best three are A, B and D, the card in the centre
        // has to be bordered as well.
        commonIsBest = commonIsBest || (isWinner && theirs.hand.contains(held.commonCard));
        // Counts the cards outside the best three. With A, B, C in hand, D in common and A, B, D
        // as the best, only C is weak.
        int weak = 0;
        for (const Ref<TRO_CardView>& card : seat->cardViews) {
            if (!card->isVisible() || card->Card().isEmpty())
                continue;
            const std::string text = card->Card().toStdString();
            const bool isBest = theirs.hand.contains(card->Card());
            weak += isBest ? 0 : 1;
            // Brightness depends on the best three alone, while the border also needs a win: a
            // loser's best three are bright without a border.
            EXPECT_EQ(card->IsBright(), isBest) << who << "'s " << text << " bright";
            EXPECT_EQ(card->IsWinner(), isBest && isWinner) << who << "'s " << text << " bordered";
        }
        // Three cards out of four make the hand, so exactly one has to remain. This also catches a
        // seat that shows too few cards.
        EXPECT_EQ(weak, 1) << who << "'s weak card";
    }
    if (isOver) {
        EXPECT_EQ(centre.IsWinner(), commonIsBest) << "the common card bordered";
    }
    // Returned so that the caller can make sure that seats were compared at all.
    return compared;
}

using TableContextView = games::MediatedContextView<games::Mediated<TRO_GameplayScreenView, TRO_GameplayScreenMediator>,
                                                    games::Mediated<TRO_PlayerView, TRO_PlayerMediator>>;

// Satisfies the analytics interface with methods that do nothing, so the screen can be built
// without reporting anywhere.
class SilentAnalytics : public MVK_IAnalyticsService {
public:
    void Initialize() override { }
    void Login(const QString&, const QString&, const QString&, const QString&) override { }
    void RegistrationCompleted() override { }
    void BonusClaimed() override { }
    void TutorialCompleted() override { }
    void Shared() override { }
    void Invited() override { }
    void LevelAchieved() override { }
    void Purchased(const QString&, const QString&) override { }
    void LogEvent(const QString&, const QString&) override { }
    void InstallRegistered(const QString&, const QString&, const QString&) override { }
};

/// The table screen with its mediator, fed over the connection with the events that the sandbox sent.
class TreskoReplay : public games::SeatedViewFixture {
protected:
    // Fills the injector with fakes and singletons first, then creates the context and the screen
    // inside it, because the views and mediators look for their services when they come up.
    TreskoReplay()
        : SeatedViewFixture("Ostrel.Tresko", "Item { objectName: 'holder'; anchors.fill: parent }")
    {
        Injector& injector = *stage.GetInjector();
        sockets->connection.id = "Tresko";
        injector.Share<MVK_ISocketService>(sockets);
        injector.Share<MVK_ILocalizationService>(std::make_shared<games::FakeTexts>());
        injector.Share<MVK_IAudioService>(std::make_shared<games::FakeAudio>());
        injector.Share<MVK_IAppModel>(std::make_shared<games::FakeAppModel>());
        injector.Share<MVK_IAnalyticsService>(std::make_shared<SilentAnalytics>());
        injector.Share<MVK_ICoroutineService>(std::make_shared<MVK_ICoroutineService>());
        injector.Share<TRO_IGameModel>(model);
        injector.Share<TRO_GameSignals>(std::make_shared<TRO_GameSignals>());
        injector.BindSingleton<TRO_ChatTable>().CrossContext();
        injector.BindSingleton<MVK_SocketSignals>().CrossContext();
        injector.BindSingleton<MVK_PanelSignals>().CrossContext();
        injector.BindSingleton<MVK_AppSignals>().CrossContext();
        auto* context = new TableContextView(Find<QQuickItem>("holder"));
        stage.Adopt(context);
        // Created under the context, which pairs the screen and its seats with their mediators.
        screen = stage.Instantiate<TRO_GameplayScreenView>(QString("QX_GameplayScreen_Bundle"), context);
        Wait(0.02);
    }

    // Called here rather than left to the base, since the members below are gone by the time the
    // base destructor runs.
    ~TreskoReplay() override { EndLifetime(); }

    // Initialized before the constructor's body, which shares this same object with the screen;
    // the tests later deliver their events through it.
    std::shared_ptr<games::FakeSocketService> sockets = std::make_shared<games::FakeSocketService>();
    std::shared_ptr<TRO_IGameModel> model = std::make_shared<TRO_GameModel>();
    TRO_GameplayScreenView* screen = nullptr;
};

// The table on screen is what the server holds after every event that the connection hands to the screen.
TEST_F(TreskoReplay, AWholeGameLeavesTheTableOnScreenAsTheServerHoldsItAtEveryTurn)
{
    QFile file(test::SourcePath("src/games/tresko/tests/game.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto events = FromJson<QList<GameEvent>>(QString::fromUtf8(file.readAll()));
    // Stops the test before the first event is read from an empty list, and refuses a recording
    // too short to mean much.
    ASSERT_GE(events.size(), 50);
    // As the lobby's join leaves it: the table type chooses the seats.
    model->SelectedTable = FromJson<TRO_TableTypeVo>(events.first().payload["tableType"].Dump());
    ASSERT_EQ(model->SelectedTable.GetTableType(), TRO_TableType::Multiplayer);
    // These counters show at the end that the comparisons really took place.
    int compared = 0;
    int seatsCompared = 0;
    int sidepotsShown = 0;
    int cardsCompared = 0;
    for (qsizetype index = 0; index < events.size(); ++index) {
        const GameEvent& each = events[index];
        // Names the event in each failure below, as a mismatch alone would not tell where in the
        // game it arose.
        SCOPED_TRACE(Format("event {0}, {1}", index, each.event).toStdString());
        // The payload is turned back into text, so it takes the same way through parsing as a
        // message from the connection.
        sockets->connection.Deliver(each.event, each.payload.Dump());
        Wait(0.02);
        if (!each.table)
            continue;
        ++compared;
        const TRO_JoinTableResponseVo& table = screen->TableVo();
        const HeldTable& held = *each.table;
        SCOPED_TRACE(Describe(table));
        EXPECT_EQ(table.gameStatus, held.gameStatus);
        // At a round's end the screen counts the pot away and opens the hands shown, where the server still holds
        // the pot that was won; the next round's table replaces both.
        const bool isTurn = held.gameStatus == u"playing";
        if (isTurn) {
            // Amounts are compared as numbers, so "3.0" and "3.00" are equal.
            EXPECT_FLOAT_EQ(ToFloat(table.potAmount), ToFloat(held.potAmount));
            EXPECT_FLOAT_EQ(ToFloat(table.chaalAmount), ToFloat(held.chaalAmount));
            EXPECT_FLOAT_EQ(ToFloat(table.limitAmount), ToFloat(held.limitAmount));
            EXPECT_EQ(table.currentTurn, held.currentTurn);
        }
        // Fatal, because the loop below uses one index for both lists.
        ASSERT_EQ(table.players.size(), held.players.size());
        for (qsizetype seat = 0; seat < held.players.size(); ++seat) {
            const TRO_PlayerVo& mine = table.players[seat];
            const HeldPlayer& theirs = held.players[seat];
            // Seats have to come in the server's order too, not just name the same players.
            EXPECT_EQ(mine.playerId, theirs.playerId);
            EXPECT_FLOAT_EQ(ToFloat(mine.amount), ToFloat(theirs.amount)) << theirs.playerId.toStdString();
            // Compared as one tuple, so a failure prints all three flags side by side.
            EXPECT_EQ(std::tuple(mine.packed, mine.allin, mine.active),
                      std::tuple(theirs.packed, theirs.allin, theirs.active))
                << theirs.playerId.toStdString();
            if (isTurn) {
                EXPECT_EQ(mine.seen, theirs.seen) << theirs.playerId.toStdString();
            }
            // The side pot is compared only for a player who is all in at a turn.
            if (isTurn && theirs.allin) {
                EXPECT_FLOAT_EQ(ToFloat(mine.sidepot), ToFloat(theirs.sidepot)) << theirs.playerId.toStdString();
            }
        }
        // Other states end here: their records were compared above, but the seats are looked at
        // only during a turn or at a round's end.
        if (!isTurn && held.gameStatus != u"roundEnded")
            continue;
        // What the seats show, once their counts and cards have run.
        Wait(1.5);
        // Done at a round's end as well as at a turn, while the amounts and states below are
        // checked at turns only.
        cardsCompared += ExpectCardsAsHeld(*screen, held);
        if (!isTurn)
            continue;
        for (const HeldPlayer& theirs : held.players) {
            const TRO_PlayerView* seat = screen->GetPlayerView(theirs.playerId);
            if (!seat || seat->GetPlayerId() != theirs.playerId) {
                ADD_FAILURE() << "no seat shows " << theirs.playerId.toStdString();
                continue;
            }
            ++seatsCompared;
            // Looks for the amount within the text, because the same label also shows the player's
            // name.
            EXPECT_THAT(seat->playerInfoText->Text().toStdString(),
                        testing::HasSubstr(ToCurrency(ToFloat(theirs.amount)).toStdString()))
                << theirs.playerId.toStdString();
            // All in takes precedence over packed. For anyone else the expected state is empty and
            // the check is skipped, so other texts on a seat are no failure.
            const QString state = theirs.allin ? "All In" : theirs.packed ? "Packed" : "";
            if (!state.isEmpty()) {
                EXPECT_EQ(seat->State(), state) << theirs.playerId.toStdString();
            }
            if (theirs.allin) {
                ++sidepotsShown;
                EXPECT_TRUE(seat->sidePotRect->isVisible()) << theirs.playerId.toStdString();
                EXPECT_THAT(seat->sidePotInfoText->Text().toStdString(),
                            testing::HasSubstr(ToCurrency(ToFloat(theirs.sidepot)).toStdString()));
            }
        }
    }
    // Lower bounds keep the test from passing without having looked: if the events carried no
    // tables, or no turn was reached, the loop would compare nothing and still succeed.
    EXPECT_GE(compared, 40);
    EXPECT_GE(seatsCompared, 40);
    EXPECT_GE(sidepotsShown, 1) << "the game goes all in";
    EXPECT_GE(cardsCompared, 40);
}

// Covers an event that comes too early, one that names a stranger and one whose fields have the
// wrong type.
TEST_F(TreskoReplay, AnEventBeforeAnyTableAboutNobodyOrUnreadableChangesNothing)
{
    sockets->connection.Deliver("turnTimeout", R"({"playerId": "PL1", "gameStatus": "playing"})");
    sockets->connection.Deliver("initialBet", "{}");
    EXPECT_FALSE(screen->HasTable());
    // The event before said "playing", so an empty status shows that it left no trace in the
    // record.
    EXPECT_EQ(screen->TableVo().gameStatus, "");

    sockets->connection.Deliver("roundStarted", R"({"tableId": "T1", "myPlayerId": "PL2", "gameStatus": "roundStarted",
        "potAmount": "0.00", "chaalAmount": "1.00", "limitAmount": "500.00", "hidden": true,
        "players": [{"playerId": "PL1", "userId": "bot", "amount": "100.00", "active": true},
                    {"playerId": "PL2", "userId": "me", "amount": "50.00", "active": true}]})");
    ASSERT_TRUE(screen->HasTable());
    // A copy, not a reference: TableVo gives access to the live record, and a reference would
    // change along with it and always compare equal.
    const TRO_JoinTableResponseVo before = screen->TableVo();
    // PL9 does not sit at this table.
    sockets->connection.Deliver("playerPack", R"({"playerId": "PL9"})");
    // The id is an object here where a text is expected.
    sockets->connection.Deliver("playerPack", R"({"playerId": {"nested": 1}})");
    sockets->connection.Deliver("playerChaal", R"({"playerId": "PL9", "playerAmount": "1", "amount": "1",
        "potAmount": "2", "chaalAmount": "1"})");
    Wait(0.1);
    const TRO_JoinTableResponseVo& after = screen->TableVo();
    // Fatal, because the loop below reads both seats by index.
    ASSERT_EQ(after.players.size(), 2);
    for (qsizetype seat = 0; seat < 2; ++seat) {
        EXPECT_TRUE(after.players[seat].active);
        EXPECT_EQ(after.players[seat].amount, before.players[seat].amount);
    }
}

// The first answer seats the own player at once and the others in the frames after it; an event that speaks of one of
// them before then finds him seated.
TEST_F(TreskoReplay, TheFirstTableAnswerSeatsTheOwnPlayerAtOnceAndAnotherAsSoonAsAnEventSpeaksOfHim)
{
    const QString waiting = R"({"tableId": "T1", "myPlayerId": "PL2", "gameStatus": "waiting", "potAmount": "0.00",
        "chaalAmount": "1.00", "limitAmount": "500.00", "hidden": true,
        "players": [{"playerId": "PL1", "userId": "bot", "amount": "100.00", "playerInfo": {"name": "Vikram"}},
                    {"playerId": "PL2", "userId": "me", "amount": "50.00", "playerInfo": {"name": "Asha"}}]})";
    sockets->connection.Deliver("joinTableRes", waiting);
    ASSERT_TRUE(screen->HasTable());
    // Checked without any wait in between, so the own seat must have been filled while the answer
    // was being handled.
    EXPECT_EQ(screen->GetPlayerView("PL2")->GetPlayerId(), "PL2");
    EXPECT_TRUE(screen->GetPlayerView("PL2")->playerInfoText->PlainText().contains("Asha"));
    // Comes before any frame has passed, so handling it has to seat PL1 first and then mark him as
    // packed.
    sockets->connection.Deliver("playerPack", R"({"playerId": "PL1"})");
    TRO_PlayerView* other = screen->GetPlayerView("PL1");
    EXPECT_EQ(other->GetPlayerId(), "PL1");
    EXPECT_EQ(other->State(), "Packed");
    // Leaves time for the frames in which the remaining seats are filled. Filling this one a
    // second time from the first answer would wipe out "Packed".
    Wait(0.1);
    EXPECT_EQ(other->State(), "Packed") << "filled again afterwards";
    EXPECT_TRUE(other->playerInfoText->PlainText().contains("Vikram"));
}

// A bet made while the pot still waits to count the last one counts on from what the pot shows, up to the new pot.
TEST_F(TreskoReplay, BetsInQuickSuccessionCountThePotOnFromWhatItShowsToTheLastAmount)
{
    sockets->connection.Deliver("roundStarted", R"({"tableId": "T1", "myPlayerId": "PL2", "gameStatus": "roundStarted",
        "potAmount": "2.00", "chaalAmount": "1.00", "limitAmount": "500.00", "hidden": true,
        "players": [{"playerId": "PL1", "userId": "bot", "amount": "100.00", "active": true},
                    {"playerId": "PL2", "userId": "me", "amount": "50.00", "active": true}]})");
    Label* pot = screen->potText;
    QList<double> shown;
    // Records each text the pot shows as a number. Everything but digits and points is dropped, so
    // "$1,250.50" is recorded as 1250.5.
    QObject::connect(pot, &Label::textChanged, pot,
                     [&] { shown.append(pot->PlainText().remove(QRegularExpression("[^0-9.]")).toDouble()); });
    sockets->connection.Deliver("playerChaal", R"({"playerId": "PL1", "playerAmount": "99.00", "amount": "1.00",
        "potAmount": "3.00", "chaalAmount": "1.00"})");
    // Short enough that the pot has not finished with the first bet when the second arrives.
    Wait(0.5);
    sockets->connection.Deliver("playerChaal", R"({"playerId": "PL2", "playerAmount": "48.00", "amount": "2.00",
        "potAmount": "5.00", "chaalAmount": "1.00"})");
    // Long enough for the count to reach the last amount.
    Wait(3);
    ASSERT_FALSE(shown.isEmpty());
    // The pot stood at 2.00, so the first change has to go beyond it; starting again from zero or
    // repeating 2 would fail.
    EXPECT_GT(shown.first(), 2);
    // Equal neighbours are allowed but no step down: 2.4, 3, 3, 5 passes, while 3, 2.5, 5 does
    // not.
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << "the pot counted back";
    // The count must end on the second bet's pot exactly, not stop at the 3.00 of the first.
    EXPECT_EQ(shown.last(), 5);
}

} // namespace
} // namespace ostrel::tresko
