#include "core/requests/MVK_PanelSignals.h"
#include "e2e/callbreak/CallbreakPlayer.h"
#include "e2e/handcricket/HandCricketPlayer.h"
#include "e2e/jinsor/JinsorPlayer.h"
#include "e2e/ludo/LudoPlayer.h"
#include "e2e/megatournament/MegaGame.h"
#include "e2e/rummy/RummyPlayer.h"
#include "e2e/snakesandladders/SnakesAndLaddersPlayer.h"
#include "e2e/tresko/TreskoPlayer.h"
#include "games/callbreak/TKO_GameSignals.h"
#include "games/handcricket/model/HC_GameSignals.h"
#include "games/jinsor/model/JNS_GameSignals.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/megatournament/MT_GameSignals.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "games/snakesandladders/model/SNL_GameSignals.h"
#include "scenarios/FrameMeter.h"

namespace ostrel::bench {
namespace {

constexpr int FramesPerDrawing = 120;
constexpr int WarmMatches = 5;
constexpr int AllMatches = 25;
/// For the plot of memory over matches, which run.js leaves out unless asked.
constexpr int PlottedMatches = 50;

/// Samples the work of each frame in which an event arrives, or is taken from the game's queue: its events, the clock's
/// step, and its layout and drawing; and apart, the first two alone. Every frame is drawn, so that each draws only its
/// own change.
class EventFrames : public FrameMeter {
public:
    EventFrames(const std::string& game, const NetworkTraffic& traffic)
        : received(traffic.framesReceived)
    {
        Listen(Measured, [this, game, &traffic](double work) {
            const double drawing = CpuMilliseconds(Draw);
            const bool hasArrived = std::exchange(received, traffic.framesReceived) != traffic.framesReceived;
            const bool isAfter = framesAfter > 0 || Clock::Get().Time() < measuredUntil;
            framesAfter = std::max(framesAfter - 1, std::exchange(framesAsked, 0));
            if (!std::exchange(isPlaying, false) && !hasArrived && !isAfter)
                return;
            Sample("frame_ms/" + game, work + drawing);
            Sample("frame_events_ms/" + game, work);
        });
    }

    template <class... Signals>
    void Watch(Signals&... signals)
    {
        (Listen(signals, [this] { isPlaying = true; }), ...);
    }

    /// Also the `frames` frames after the one in which any of these is heard, for work that it hands on to them: a
    /// panel that opens a frame later, texts laid out after a layer clears.
    template <class... Signals>
    void WatchWithFramesAfter(int frames, Signals&... signals)
    {
        (Listen(signals,
                [this, frames] {
                    isPlaying = true;
                    framesAsked = std::max(framesAsked, frames);
                }),
         ...);
    }

    /// Also every frame for `seconds` of the clock after any of these, for work spread over that time, as a deal's.
    template <class... Signals>
    void WatchForSeconds(double seconds, Signals&... signals)
    {
        (Listen(signals,
                [this, seconds] {
                    isPlaying = true;
                    measuredUntil = std::max(measuredUntil, Clock::Get().Time() + seconds);
                }),
         ...);
    }

private:
    qint64 received;
    bool isPlaying = false;
    double measuredUntil = 0;
    /// Those still to be measured after an event's frame, and those that the present frame's events ask for.
    int framesAfter = 0;
    int framesAsked = 0;
};

class Ludo : public test::LudoPlayer {
protected:
    static inline const std::string Game = "Ludo";

    void Begin() { StartMatch("quick-4-20"); }
    void WatchEvents(EventFrames& meter)
    {
        auto& game = Get<ludo::KDO_GameSignals>();
        meter.Watch(game.Next, game.RollDice, game.MovePawn);
    }
    void Play() { won = PlayToTheEnd(); }
    void AwaitResult()
    {
        WaitForPanel(won ? ludo::KDO_ScreenNames::WINNER_SCREEN : ludo::KDO_ScreenNames::LOST_SCREEN);
    }
    void BeginAgain()
    {
        Press("playAgainButton");
        WaitForMatch();
    }
    void ShowEndings()
    {
        for (const bool isWon : {true, false}) {
            FinishMatch(isWon);
            won = isWon;
            AwaitResult();
            Draw();
            BeginAgain();
        }
    }

private:
    bool won = false;
};

/// A match is a round with a bet, whose flight goes far enough up the scale to scroll it.
class Jinsor : public test::JinsorPlayer {
protected:
    static inline const std::string Game = "Jinsor";

    void Begin()
    {
        ScriptRounds(QList<double>(PlottedMatches + 2, 4.5));
        sandbox.Control("jinsorSetup", {{"bots", 6}});
        OpenGame();
    }
    void WatchEvents(EventFrames& meter)
    {
        auto& game = Get<jinsor::JNS_GameSignals>();
        meter.Watch(game.Fly, game.PlayerBet, game.Cashout, game.Crash);
    }
    void Play()
    {
        WaitForNextRound();
        Bet(50);
        WaitForPhase("crashed");
    }
    void AwaitResult() { Step(0.5); }
    void BeginAgain() { }
    /// A cash-out; a bet that rides to the crash is every match's.
    void ShowEndings()
    {
        WaitForNextRound();
        Bet(50);
        WaitForMultiplier(1.5);
        Press("cashoutButton");
        WaitForPhase("crashed");
        AwaitResult();
        Draw();
        Play();
        AwaitResult();
        Draw();
    }
};

/// Frames: a game of the table's own three rounds, so that one odd frame is not the figure. Memory and growth: one
/// whole game of a one-round table a match, the same for both, to fit the bench's time.
class Callbreak : public test::CallbreakPlayer {
protected:
    static inline const std::string Game = "Callbreak";
    /// The deal's cards are placed and their faces laid out over its time, and shown a little after.
    static constexpr double DealSeconds = 2;

    void Begin()
    {
        const bool isFrames =
            std::string_view(testing::UnitTest::GetInstance()->current_test_info()->name()) == "Frames";
        SetUpTables({{"pace", 0.3},
                     {"botsAfter", 1},
                     {"timings", Json{{"roundStart", 2}, {"deal", DealSeconds}, {"turn", 8}, {"collect", 1}}}});
        OpenLobby();
        PressTable(isFrames ? "callbreak-10" : "callbreak-5");
        WaitForPanel(callbreak::TKO_PanelConstants::TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT);
    }
    void WatchEvents(EventFrames& meter)
    {
        auto& game = Get<callbreak::TKO_GameSignals>();
        auto& panels = Get<MVK_PanelSignals>();
        // A seat's picture, the round's countdown and points, the seats' points after a scoreboard and its popup are
        // shown in the frames after their events, the own turn's cards are lit in the frame after it, and the deal
        // places its cards over its time: those frames are measured too, the deal's to the first frame after it.
        meter.Watch(game.OnHandCompleted);
        meter.WatchWithFramesAfter(3, game.OnNewPlayerJoined, game.OnRoundStarted, game.OnRoundEnded, panels.OpenPanel,
                                   panels.ClearLayer);
        meter.WatchWithFramesAfter(2, game.OnGameEventReceived);
        meter.WatchForSeconds(DealSeconds + 1.0 / test::AppRun::FrameRate, game.OnDealCards);
    }
    void Play() { PlayToTheResult(); }
    /// The result popup settles before memory is read.
    void AwaitResult() { Step(1); }
    void BeginAgain()
    {
        Press("playAgainButton");
        WaitUntil([this] {
            return !Panels().contains(callbreak::TKO_PanelConstants::TKO_PopupNames::RESULT_POPUP_PORTRAIT);
        });
    }
    /// The game under way is dealt already, and ends as it may; then a deal that the player cannot lose and one that
    /// he cannot win, at tables where he sits first after the dealer.
    void ShowEndings()
    {
        SetUpTables({{"seat", "PL1"}, {"dealer", "PL4"}});
        PlayToTheResult();
        AwaitResult();
        Draw();
        for (const bool isWon : {true, false}) {
            sandbox.Control("callbreakDeck", {{"deck", DeckWhere(isWon)}});
            BeginAgain();
            PlayToTheResult();
            AwaitResult();
            Draw();
            EXPECT_EQ(Table()["winners"].Items().contains(Table()["mySeat"]), isWon);
        }
        SetUpTables({{"seat", nullptr}, {"dealer", nullptr}});
        BeginAgain();
    }

private:
    /// Dealt one by one from PL1: every spade to PL1 (all thirteen tricks), or to PL2 while PL1 holds the lowest
    /// cards of the other suits (no trick: each of his is the least of its suit).
    static Json DeckWhere(bool isWon)
    {
        QStringList others;
        for (int value = 2; value <= 14; ++value) {
            for (const char* suit : {"H", "C", "D"})
                others.append(QString("%1,%2").arg(suit).arg(value));
        }
        QList<QStringList> hands(4);
        for (int value = 2; value <= 14; ++value)
            hands[isWon ? 0 : 1].append(QString("S,%1").arg(value));
        const QList<int> rest = isWon ? QList<int>{1, 2, 3} : QList<int>{2, 3};
        if (!isWon)
            hands[0] = others.sliced(0, 13);
        for (qsizetype index = isWon ? 0 : 13; index < others.size(); ++index)
            hands[rest[index % rest.size()]].append(others[index]);
        QList<Json> deck;
        for (int index = 0; index < 52; ++index)
            deck.append(Json(hands[index % 4][index / 4]));
        return Json::Array(deck);
    }
};

class HandCricket : public test::HandCricketPlayer {
protected:
    static inline const std::string Game = "HandCricket";

    void Begin()
    {
        SetUpTables({{"botsAfter", 1},
                     {"pace", 0.3},
                     {"tossSeconds", 2},
                     {"startSeconds", 1},
                     {"readSeconds", 1},
                     {"breakSeconds", 1}});
        OpenLobby();
        PressTable("hc-10");
        WaitForPanel(handcricket::HC_PanelConstants::HC_ScreenNames::GAMEPLAY_SCREEN);
    }
    void WatchEvents(EventFrames& meter)
    {
        auto& game = Get<handcricket::HC_GameSignals>();
        // The result popup opens a frame after the end arrives and fills its rows after that, and an innings lays out
        // its texts two frames after it starts (both clear the dialogs first): those frames are measured too.
        auto& panels = Get<MVK_PanelSignals>();
        meter.Watch(game.CompleteTweens, game.ShowOut, game.ShowConfetti, game.OnInningsStartDone);
        meter.WatchWithFramesAfter(3, panels.OpenPanel, panels.ClearLayer);
    }
    void Play() { PlayToTheResult(); }
    void AwaitResult() { }
    void BeginAgain()
    {
        Press("playAgainButton");
        WaitUntil([this] { return !Panels().contains(handcricket::HC_PanelConstants::HC_PopupNames::RESULT_POPUP); });
    }
    void ShowEndings()
    {
        for (const bool isWon : {true, false}) {
            // The sandbox knows no table until the opponent has come.
            WaitUntil([this] { return !PickableRuns().isEmpty(); }, 60);
            sandbox.Control("hcFinish", sandbox.Player({{"won", isWon}}));
            WaitForPanel(handcricket::HC_PanelConstants::HC_PopupNames::RESULT_POPUP);
            AwaitResult();
            Draw();
            BeginAgain();
        }
    }
};

/// A match is a round at a table of two with a bot: six turns each of drawing the closed deck and throwing, then a
/// win by declaration, to its result. The next starts at the same table.
class Rummy : public test::RummyPlayer {
protected:
    static inline const std::string Game = "Rummy";
    static constexpr int OwnTurns = 6;

    void Begin()
    {
        SetUpTables({{"seat", "PL1"},
                     {"first", "PL1"},
                     {"players", 2},
                     {"pace", 0.3},
                     {"botsAfter", 0.5},
                     {"roundStart", 2},
                     {"deal", 1},
                     {"turn", 40},
                     {"declare", 1},
                     {"result", 3}});
        StackDeck(WinningDeck(OwnTurns));
        OpenLobby();
        PressTable("point-2-0.1");
        WaitForPanel(rummy::MYO_PanelConstants::MYO_ScreenNames::GAMEPLAY_SCREEN);
    }
    void WatchEvents(EventFrames& meter)
    {
        auto& game = Get<rummy::MYO_GameSignals>();
        // A move leaves work to the frames after it (the turn's ring, the groups' request, the labels): measured too.
        meter.WatchWithFramesAfter(2, game.OnTurnChanged, game.OnDrawCard, game.OnThrowCard, game.OnRoundStarted);
        // The result's rows take their card views one a frame, a row's hand in some fifteen frames.
        meter.WatchWithFramesAfter(16, game.RefreshResultView);
    }
    void Play()
    {
        PlayTurnsAndDeclare(OwnTurns);
        WaitUntil([this] { return HasResult(); });
        // The frames in which the result's rows fill.
        Step(0.5);
    }
    void AwaitResult()
    {
        WaitUntil([this] { return HasResult(); });
    }
    void BeginAgain()
    {
        WaitUntil([this] { return !HasResult(); }, 30);
    }
    /// The round under way is won, as every match's; in the next a bot declares after the player's first turn.
    void ShowEndings()
    {
        Play();
        Draw();
        StackDeck(BotWinsDeck());
        sandbox.Control("rummyBots", {{"moves", BotDeclares()}});
        BeginAgain();
        const rummy::MYO_IGameModel& model = Model();
        WaitUntil([&] { return model.IsMyTurn() && model.TurnStatus() == rummy::MYO_TurnStatus::DRAW; }, 60);
        Act();
        WaitUntil([&] { return model.TurnStatus() == rummy::MYO_TurnStatus::DISCARD; });
        Act();
        AwaitResult();
        Step(0.5);
        Draw();
        StackDeck(WinningDeck(OwnTurns));
        BeginAgain();
    }
};

/// A game of two rounds at a table of two, bought in at the least; the frames of each event's arrival are sampled.
class Tresko : public test::TreskoPlayer {
protected:
    static inline const std::string Game = "Tresko";

    void Begin()
    {
        SetUpTables({{"rounds", 2}, {"pace", 0.3}, {"botsAfter", 1}, {"roundStartSeconds", 2}});
        JoinTable("pvp-1");
    }
    void WatchEvents(EventFrames&) { }
    void Play() { PlayToTheEnd(); }
    void AwaitResult() { }
    void BeginAgain()
    {
        Press("homeButton");
        WaitForPanel(tresko::TRO_PanelConstants::TRO_ScreenNames::LobbyScreen);
        JoinTable("pvp-1");
    }
    /// A game won as the opponent leaves, and a round lost by packing.
    void ShowEndings()
    {
        WaitUntil([this] { return !OfferedBets().isEmpty(); }, 120);
        const QString own = Table()["mySeat"].AsText();
        sandbox.Control("treskoLeave", sandbox.Player({{"seat", own == "PL1" ? "PL2" : "PL1"}}));
        PlayToTheEnd();
        Draw();
        BeginAgain();
        PlayToTheEnd("pack");
        Draw();
        BeginAgain();
    }
};

/// An entry of a tournament with room for every match, the first card of the lobby; each plays again from its
/// game-over. It lasts a day of the sandbox's clock: an hour would end it near the 40th match. A budget of 48 moves
/// gives some two hundred event frames, every one of them an own action, so that its 99th percentile is not merely its
/// slowest frame.
class MegaTournament : public test::MegaGame {
protected:
    static inline const std::string Game = "MegaTournament";

    void Begin()
    {
        sandbox.Control(
            "megaTournament",
            {{"name", "Bench Mega"}, {"perPlayer", PlottedMatches + 2}, {"age", 400000}, {"endsIn", 86400}});
        SetUpGames({{"totalMoves", 48}});
        StartEntry("Bench Mega");
    }
    void WatchEvents(EventFrames& meter)
    {
        auto& game = Get<megatournament::MT_GameSignals>();
        meter.Watch(game.Next, game.RollDice, game.MovePawn);
    }
    void Play() { PlayToTheEnd(); }
    void AwaitResult() { WaitForPanel(Gameover); }
    void BeginAgain()
    {
        Press("playAgainButton");
        WaitForGame();
    }
};

/// A timed game of four at a paid table, every own turn played; the next begins from the result's button. 80 s
/// give it some two hundred event frames, so that its 99th percentile is not merely its start or its end. Growth
/// wants whole games rather than frames: 15 s keep its 25 within the bench's patience.
class SnakesAndLadders : public test::SnakesAndLaddersPlayer {
protected:
    static inline const std::string Game = "SnakesAndLadders";

    void Begin()
    {
        const bool isGrowth =
            std::string_view(testing::UnitTest::GetInstance()->current_test_info()->name()) == "Growth";
        SetUpTables({{"botsAfter", 1}, {"pace", 0.3}, {"startSeconds", 1}, {"gameSeconds", isGrowth ? 15 : 80}});
        OpenLobby();
        PressTable("snl-4-10");
        WaitForPanel(snakesandladders::SNL_PanelConstants::SNL_ScreenNames::GAMEPLAY_SCREEN);
    }
    void WatchEvents(EventFrames& meter)
    {
        auto& game = Get<snakesandladders::SNL_GameSignals>();
        // The start and the result clear the dialogs, and leave work to the frames after (the last joiner's card, the
        // popup): those are measured too.
        meter.Watch(game.CompleteTweens);
        meter.WatchWithFramesAfter(3, Get<MVK_PanelSignals>().ClearLayer);
    }
    void Play() { PlayToTheResult(); }
    void AwaitResult() { }
    void BeginAgain()
    {
        Press("playAgainButton");
        WaitUntil(
            [this] { return !Panels().contains(snakesandladders::SNL_PanelConstants::SNL_PopupNames::RESULT_POPUP); });
    }
    /// The best score wins: a pawn of the player's, or of another seat's, put near the end, and the clock ended.
    void ShowEndings()
    {
        for (const bool isWon : {true, false}) {
            WaitUntil([this] { return CanRoll(); }, 30);
            const Json table = Table();
            const QString own = "PW" + table["mySeat"].AsText().mid(2) + "-";
            QString pawn;
            for (const auto& [id, tile] : table["pawns"].Members()) {
                if (pawn.isEmpty() && id.startsWith(own) == isWon)
                    pawn = id;
            }
            sandbox.Control("snlPawns", sandbox.Player({{"pawns", {{pawn, 80}}}}));
            Step(0.5);
            sandbox.Control("snlFinish", sandbox.Player());
            WaitForPanel(snakesandladders::SNL_PanelConstants::SNL_PopupNames::RESULT_POPUP);
            EXPECT_EQ(Table()["winners"].Items().contains(table["mySeat"]), isWon);
            AwaitResult();
            Draw();
            BeginAgain();
        }
    }
};

using Games = testing::Types<Ludo, Jinsor, Callbreak, HandCricket, Rummy, Tresko, MegaTournament, SnakesAndLadders>;

template <class Player>
class Matches : public Scenario<Player> {
protected:
    /// Draws now and then, so that the caches of drawing fill as they do in real use, and checks then that the home
    /// screen keeps no spare panel while the game's scene is loaded. With `isEveryScreenDrawn`, also a frame after each
    /// panel opens, a layer clears or a scene loads: else a screen that shows for less than a drawing's interval is
    /// first drawn at a match that chance picks, and its pictures land in the caches there, a step of megabytes.
    void BeginDrawn(bool isEveryScreenDrawn = false)
    {
        this->sandbox.SetWallet({{"main", 5000}});
        this->StartSignedIn();
        Stage& stage = Stage::Get();
        painter.Listen(stage.SceneLoaded, [this](const QString& scene) { scenes.insert(scene); });
        if (isEveryScreenDrawn) {
            auto& panels = this->template Get<MVK_PanelSignals>();
            const auto drawSoon = [this] { isChanged = true; };
            painter.Listen(panels.OpenPanel, [drawSoon](const auto&) { drawSoon(); });
            painter.Listen(panels.ClearLayer, [drawSoon](int) { drawSoon(); });
            painter.Listen(stage.SceneLoaded, [drawSoon](const QString&) { drawSoon(); });
        }
        painter.Listen(test::AppRun::Stepping, [this, &stage] {
            if (!std::exchange(isChanged, false) && Clock::Get().Frame() % FramesPerDrawing != 0)
                return;
            Draw();
            mostResident = std::max(mostResident, ResidentMegabytes());
            const bool isInGame =
                std::ranges::any_of(scenes, [&stage](const QString& scene) { return stage.IsSceneLoaded(scene); });
            if (isInGame && stage.CountSpares().forMainScene > 0 && !std::exchange(isSpareSeen, true))
                ADD_FAILURE() << "The home screen's spare panels are kept in a match";
        });
        this->Begin();
    }

    Owner painter;
    QSet<QString> scenes;
    bool isChanged = false;
    bool isSpareSeen = false;
    double mostResident = 0;
};
TYPED_TEST_SUITE(Matches, Games);

TYPED_TEST(Matches, Frames)
{
    this->BeginDrawn();
    EventFrames meter(this->Game, this->template Get<NetworkTraffic>());
    this->WatchEvents(meter);
    this->Play();
    Sample("match_rss_mb/" + this->Game, this->mostResident);
}

/// After each match, the heap in use by the allocator's own count (and of it the chunks mapped apart) and the resident
/// memory, anonymous and file-backed, to tell a leak (a heap that keeps growing) from a cache that fills and stops, and
/// both from memory that the allocator keeps but does not use, or from pages of files touched for the first time.
/// The result is drawn first, as a player sees it: else a reading holds its pictures or not by where the last drawing
/// fell, a step of some 4 MB for a screen's ground and its copy.
TYPED_TEST(Matches, Memory)
{
    this->BeginDrawn(true);
    for (int match = 1; match <= PlottedMatches; ++match) {
        if (match > 1)
            this->BeginAgain();
        this->Play();
        this->AwaitResult();
        Draw();
        Sample("heap_mb/" + this->Game, HeapMegabytes());
        Sample("mapped_mb/" + this->Game, MappedChunkMegabytes());
        const Resident parts = ResidentParts();
        Sample("rss_mb/" + this->Game, ResidentMegabytes());
        Sample("rss_anon_mb/" + this->Game, parts.anonymous);
        Sample("rss_file_mb/" + this->Game, parts.fileBacked);
    }
}

/// The same readings of resident memory, drawn first. Before them each ending that the sandbox can be told is shown
/// once, so that the growth read is what further matches add: a result screen's pictures cached at its first showing
/// (a first win's, of some megabytes) count as what a longer warm-up would hold anyway.
TYPED_TEST(Matches, Growth)
{
    this->BeginDrawn(true);
    if constexpr (requires { this->ShowEndings(); })
        this->ShowEndings();
    double warm = 0;
    Resident warmParts;
    for (int match = 1; match <= AllMatches; ++match) {
        if (match > 1)
            this->BeginAgain();
        this->Play();
        this->AwaitResult();
        Draw();
        if (match == WarmMatches) {
            warm = ResidentMegabytes();
            warmParts = ResidentParts();
        }
    }
    Sample("growth_mb/" + this->Game, ResidentMegabytes() - warm);
    // Apart, so that pages of files that the kernel takes back or touches are told from memory that the program holds.
    const Resident parts = ResidentParts();
    Sample("growth_anon_mb/" + this->Game, parts.anonymous - warmParts.anonymous);
    Sample("growth_file_mb/" + this->Game, parts.fileBacked - warmParts.fileBacked);
}

} // namespace
} // namespace ostrel::bench
