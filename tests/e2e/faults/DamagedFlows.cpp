/*
 * Holds the table of flows that are walked against a damaged server, and the player who walks
 * them. A flow is a route in text: its approach must succeed undamaged, while its steps may stop
 * anywhere. Begin and Again prepare the sandbox and walk the approach, TakeSteps walks the steps
 * through Take, and GoHome looks for a way back to HomeScreen, where the next approach starts.
 * Take hands a step such as play or rummy to a loop that acts for the player in that game. A
 * control is pressed only after IsReachable has accepted it.
 */
#include "e2e/faults/DamagedFlows.h"

#include "driver/DriverError.h"
#include "driver/Finder.h"
#include "driver/Pointer.h"
#include "games/callbreak/TKO_Constants.h"
#include "games/callbreak/bid/TKO_HandBidSelectionPopupView.h"
#include "games/callbreak/cards/TKO_CardView.h"
#include "games/callbreak/model/TKO_IGameModel.h"
#include "games/common/board/input/DiceChooser.h"
#include "games/handcricket/model/HC_Constants.h"
#include "games/ludo/match/model/KDO_IBoardModel.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"
#include "games/ludo/tournament/list/KDO_TournamentCardView.h"
#include "games/megatournament/game/model/MT_GameplayModel.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "games/rummy/protocol/MYO_AssetConstants.h"
#include "games/rummy/seats/MYO_TableModel.h"
#include "games/rummy/table/MYO_GameplayScreenView.h"
#include "games/snakesandladders/board/SNL_PawnView.h"
#include "games/snakesandladders/model/SNL_Constants.h"
#include "games/tresko/match/TRO_Constants.h"
#include "games/tresko/table/TRO_GameplayScreenView.h"
#include "platform/scene/Stage.h"

#include <QQuickWindow>
#include <iostream>

namespace ostrel::test {
namespace {

using namespace ludo;

// Time given to the application after a press, a typed text or a link, so that what it set off can
// show before the next look.
constexpr double SecondsPerStep = 0.5;
/// A control that damage has hidden or covered stays so.
constexpr double ControlPatience = 5;
/// A tournament's call to its round comes this long before the start.
constexpr double PanelPatience = 60;
/// How long a screen may hold its way out back, as the identity check's code does for a minute, or take to move on.
constexpr double ScreenPatience = 90;
/// Enough for the deepest stack of panels, and few enough to end a loop soon.
constexpr int MostWaysOut = 24;
/// Pressed more often than this, a control is taken for one that leads nowhere.
constexpr int MostPressesOfOne = 2;

const QString Lobby = "KDO_LobbyScreen_Bundle";
const QString Gameplay = "KDO_GameplayScreen_Bundle";
const QString ToLobby = "Ludo/gameButton";
// The number in brackets counts from zero, so this is the second match. A part before a slash, as
// in ToLobby, narrows the search to what lies inside it.
const QString ToTable = "tableButton[1]";

/// What a player presses to leave a panel, the likeliest first. A dialog's "no" comes before its "yes", which may be
/// what leaves a match.
const QStringList WaysOut{"closeButton",  "backButton", "homeButton", "okayButton",
                          "cancelButton", "noButton",   "yesButton"};
/// Screens that a player leaves by filling them in.
const QHash<QString, QStringList> WaysThrough{
    {"LoginScreen", {"phoneInput=" + Sandbox::MobileNumber, "loginButton"}},
    {"OtpScreen", {"otpInputField=" + Sandbox::OneTimePassword, "verifyOtpButton"}},
    {"LanguagePopup", {"selectButton"}},
};

/// Where the server's configuration, as the application read it, stops the player on purpose, and a new start is the
/// only way on.
const QHash<QString, QString> Gates{
    {"Confirmation_032", "an update is demanded, and nothing but the store leads past that"},
    {"Confirmation_021", "the player's region is refused"},
};

void HoldWallet(Sandbox& sandbox)
{
    // Sets the amounts rather than adding to them, so each round of keys starts with the same
    // money whatever the last one spent. The 2000 under win is above the withdrawals of 50 and
    // 1000.5 that the flows ask for.
    sandbox.SetWallet({{"main", 100}, {"win", 2000}, {"bonus", 50}});
}

void SampleHistories(Sandbox& sandbox)
{
    // The Histories flow presses viewButton[0], which needs at least one row in the list.
    sandbox.Control("sampleHistories");
}

const QString CallbreakLobby = callbreak::TKO_PanelConstants::TKO_ScreenNames::LOBBY_SCREEN;
const QString CallbreakTable = callbreak::TKO_PanelConstants::TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT;

/// With quick bots and a game of one round. A game that damage left running is left, or the next
/// round of keys would resume it rather than find the lobby.
void OpenCallbreak(Sandbox& sandbox)
{
    // The table is asked for first because leaving needs the player's seat at it. An error from
    // either call is taken to mean that there is no game to leave, and is dropped.
    try {
        const Json table = sandbox.Control("callbreakTable", sandbox.Player());
        sandbox.Control("callbreakLeave", sandbox.Player({{"seat", table["mySeat"]}}));
    } catch (const DriverError&) {
    }
    // Outside the try block, so a sandbox that refuses these settings stops the flow instead of
    // letting it run at another pace.
    sandbox.Control("callbreakSetup",
                    {{"rounds", 1},
                     {"pace", 0.3},
                     {"botsAfter", 1},
                     {"timings", Json{{"roundStart", 2}, {"deal", 2}, {"turn", 8}, {"collect", 1}}}});
}

const QString HandCricketLobby = handcricket::HC_PanelConstants::HC_ScreenNames::LOBBY_SCREEN;
const QString HandCricketTable = handcricket::HC_PanelConstants::HC_ScreenNames::GAMEPLAY_SCREEN;
const QString HandCricketResult = handcricket::HC_PanelConstants::HC_PopupNames::RESULT_POPUP;

/// With a quick bot and short pauses, so that a match ends while the flow lasts. A match that damage left running is
/// ended, or the next round of keys would resume it rather than find the lobby.
void OpenHandCricket(Sandbox& sandbox)
{
    // No seat is needed here, since the match is ended by its result, a loss for the player. An
    // error is taken to mean that no match was running.
    try {
        sandbox.Control("hcFinish", sandbox.Player({{"won", false}}));
    } catch (const DriverError&) {
    }
    // PlayRuns looks four times a second, so a turn of 4 seconds is seen about sixteen times
    // before it runs out.
    sandbox.Control("hcSetup",
                    {{"botsAfter", 1},
                     {"pace", 0.5},
                     {"turnSeconds", 4},
                     {"tossSeconds", 3},
                     {"startSeconds", 1},
                     {"readSeconds", 1},
                     {"breakSeconds", 1}});
}

const QString SnlLobby = snakesandladders::SNL_PanelConstants::SNL_ScreenNames::LOBBY_SCREEN;
const QString SnlTable = snakesandladders::SNL_PanelConstants::SNL_ScreenNames::GAMEPLAY_SCREEN;
const QString SnlResult = snakesandladders::SNL_PanelConstants::SNL_PopupNames::RESULT_POPUP;

/// With quick bots and a short game, so that it ends while the flow lasts. A game that damage left running is left, so
/// that no missed end greets the next round of keys in place of the lobby.
void OpenSnakesAndLadders(Sandbox& sandbox)
{
    // Both calls share one try block: if the first fails there is no seat to give to the second.
    try {
        const Json table = sandbox.Control("snlTable", sandbox.Player());
        sandbox.Control("snlLeave", sandbox.Player({{"seat", table["mySeat"]}}));
    } catch (const DriverError&) {
    }
    // The game is bounded at 40 seconds, the same time for which SnakesAndLaddersGame plays.
    sandbox.Control("snlSetup",
                    {{"botsAfter", 1}, {"pace", 0.3}, {"turnSeconds", 4}, {"startSeconds", 1}, {"gameSeconds", 40}});
}

const QString RummyLobby = rummy::MYO_PanelConstants::MYO_ScreenNames::LOBBY_SCREEN;
const QString RummyTable = rummy::MYO_PanelConstants::MYO_ScreenNames::GAMEPLAY_SCREEN;

/// Quick bots at two seats; a table that damage left running is left.
void OpenRummy(Sandbox& sandbox)
{
    try {
        const Json table = sandbox.Control("rummyTable", sandbox.Player());
        sandbox.Control("rummyLeave", sandbox.Player({{"seat", table["mySeat"]}}));
    } catch (const DriverError&) {
    }
    // A turn of 10 seconds leaves room for the three presses it takes, a draw, a choice of card
    // and a discard, each of which ActOnRummyTable makes in a look of its own.
    sandbox.Control("rummySetup",
                    {{"seat", "PL1"},
                     {"first", "PL1"},
                     {"players", 2},
                     {"pace", 0.3},
                     {"botsAfter", 0.5},
                     {"roundStart", 2},
                     {"deal", 1},
                     {"turn", 10}});
}

const QString TreskoLobby = tresko::TRO_PanelConstants::TRO_ScreenNames::LobbyScreen;
const QString TreskoTable = tresko::TRO_PanelConstants::TRO_ScreenNames::GameplayScreen;

/// With quick bots and a game of one round. A table that damage left running is left, as with Callbreak.
void OpenTresko(Sandbox& sandbox)
{
    try {
        const Json table = sandbox.Control("treskoTable", sandbox.Player());
        sandbox.Control("treskoLeave", sandbox.Player({{"seat", table["mySeat"]}}));
    } catch (const DriverError&) {
    }
    // The buy-in and the bets cost money, so the wallet is put back before each round of keys.
    HoldWallet(sandbox);
    // The bots chaal first, so that every keyed event comes in each round.
    sandbox.Control("treskoSetup",
                    {{"rounds", 1},
                     {"pace", 0.1},
                     {"botsAfter", 0.5},
                     {"joinSeconds", 0.2},
                     {"gapSeconds", 0.2},
                     {"roundStartSeconds", 1},
                     {"bootSeconds", 0.5},
                     {"dealSeconds", 0.5},
                     {"roundEndSeconds", 1},
                     {"botMoves", Json::Array({"chaal", "chaal", "chaal", "chaal"})}});
}

} // namespace

// GoogleTest finds this function by its name and argument type and uses it to print a flow, so a
// parameterised test shows the flow's name and not its bytes.
void PrintTo(const Flow& flow, std::ostream* out)
{
    *out << flow.name;
}

// The list is built at the first call and lives to the end of the program, so references to its
// flows stay valid. It reads the string constants above, so it must not be called from another
// file's static initialisation, when they may not exist yet.
const QList<Flow>& Flows()
{
    // The fields go by position: name, approach, steps, keyed, seconds, isStart, prepare,
    // restartsEachRound, alsoKeyed. Trailing ones may be left out, but to give a late one those
    // before it must be written too, which is why some entries spell out false or empty braces.
    // The language of approach and steps is the one that Take reads.
    static const QList<Flow> flows{
        {"StartUp",
         {},
         {"@HomeScreen", "walletButton", "@WalletPopup"},
         {"GET /users/me"},
         10,
         true,
         {},
         false,
         {"GET /config/app.json"}},
        {"SignIn",
         {"profileButton", "@ProfilePopup", "logoutButton", "Common_014", "@LoginScreen"},
         {"phoneInput=" + Sandbox::MobileNumber, "loginButton", "@OtpScreen",
          "otpInputField=" + Sandbox::OneTimePassword, "verifyOtpButton", "@HomeScreen"},
         {"POST /auth/init", "POST /auth/verify"}},
        {"HomeLinks",
         {},
         {"link:ostrel://ReferAndEarn", "@ReferAndEarnPopup", "link:ostrel://account", "@ProfilePopup",
          "link:ostrel://ReferAndEarn/ReferralHistory", "@ReferralHistoryPopup"},
         {"GET /promo/referral/history"},
         3,
         false,
         SampleHistories},
        {"Histories",
         {"walletButton", "@WalletPopup"},
         {"transactionHistoryButton", "@TransactionHistoryPopup", "viewButton[0]"},
         {"GET /payment/payout/history"},
         3,
         false,
         SampleHistories},
        {"Deposit",
         {"walletButton", "@WalletPopup"},
         {"addCashButton", "@DepositPopup", "amountInputField=250", "upiButton", "@DepositStatusPopup"},
         {"GET /promo/coupons", "POST /payment/deposit/create-order", "GET /payment/deposit/order-status/*"},
         6,
         false,
         HoldWallet},
        {"Withdrawal",
         {"walletButton", "@WalletPopup"},
         {"WalletPopup/withdrawButton", "@WithdrawPopup", "upiButton", "@UPITransferPopup", "enterAmountInputField=50",
          "upiInputField=asha@upi", "UPITransferPopup/withdrawButton", "@WithdrawStatusPopup"},
         {"GET /payment/payout/verified-accounts", "POST /payment/payout/create-order"},
         6,
         false,
         HoldWallet},
        {"Identity",
         {"walletButton", "@WalletPopup", "WalletPopup/withdrawButton", "@WithdrawPopup", "upiButton",
          "@UPITransferPopup"},
         {"enterAmountInputField=1000.5", "upiInputField=asha@upi", "UPITransferPopup/withdrawButton",
          "Confirmation_044", "@KYCPopup", "aadhaarCardButton", "@AadhaarPopup", "aadhaarNumberInputField=234567890123",
          "sendOtpButton", "otpInputField=" + Sandbox::OneTimePassword, "verifyButton", "@KYCStatusPopup"},
         {"POST /users/aadhaar-kyc", "POST /users/aadhaar-otp-verify"},
         3,
         false,
         [](Sandbox& sandbox) {
             // The profile has to be unverified for the steps to reach KYCPopup, and a round that
             // succeeds verifies it. This puts it back on the server, and the restart that the
             // entry asks for makes the application read it anew.
             HoldWallet(sandbox);
             sandbox.SetProfile({{"isKycVerified", false}});
         },
         true},
        {"Profile",
         {},
         {"profileButton", "@ProfilePopup", "editButton", "@EditProfilePopup", "emailInput=ravi@example.com",
          "EditProfilePopup/saveButton"},
         {"PUT /users/me"}},
        {"Leaderboards",
         {},
         {"profileButton", "@ProfilePopup", "ProfilePopup/leaderboardButton", "@LeaderboardPopup", "Leaderboard_504",
          "link:ostrel://ReferAndEarn/ReferralLeaderboard/Monthly", "@ReferralLeaderboardPopup"},
         {"GET /history/leaderboard", "GET /promo/referral/leaderboard"}},
        {"LudoLobby", {}, {ToLobby, "@" + Lobby}, {"GET /config/ludo.json"}},
        // The last chip is back once the round has crashed, so the next round begins while the flow lasts.
        {"Jinsor",
         {},
         {"Jinsor/gameButton", "@JNS_GameplayScreen_Bundle", "+ 50", "betButton", "cashoutButton", "+ 10"},
         {"GET /config/jinsor.json", "Jinsor reconnectGame", "Jinsor roundStarted", "Jinsor playerBet", "Jinsor fly",
          "Jinsor crash", "GET /jinsor/history/round"},
         15,
         false,
         [](Sandbox& sandbox) {
             // The bet in the steps is paid from the wallet, so it is filled again for each round
             // of keys.
             HoldWallet(sandbox);
             // Short flights, so that each event of a round comes while the flow lasts.
             sandbox.Control(
                 "jinsorSetup",
                 {{"windowSeconds", 4}, {"pauseSeconds", 0.4}, {"crashes", Json::Array(QList<Json>(40, 1.4))}});
         }},
        {"LudoMatch",
         {ToLobby, "@" + Lobby},
         {ToTable, "@" + Gameplay, "play"},
         {"Ludo joinTableRes", "Ludo next", "Ludo rollDiceRes", "Ludo movePawnRes"},
         60,
         false,
         // A six at once, so that a short match has a move too.
         [](Sandbox& sandbox) {
             // In Ludo a pawn needs a six to leave its yard, so with another first throw there
             // might be nothing to move.
             sandbox.Control("ludoDice", {{"mine", Json::Array({6, 3, 5})}});
         }},
        {"CallbreakLobby",
         {},
         {"Callbreak/gameButton", "@" + CallbreakLobby},
         {"GET /config/callbreak.json"},
         3,
         false,
         OpenCallbreak},
        {"CallbreakGame",
         {"Callbreak/gameButton", "@" + CallbreakLobby},
         {"tableButton[1]", "@" + CallbreakTable, "cards"},
         {"Callbreak joinTableRes", "Callbreak dealCards", "Callbreak handBidTurn", "Callbreak playerTurnRes",
          "Callbreak throwCardRes"},
         60,
         false,
         OpenCallbreak},
        {"LudoWon",
         {ToLobby, "@" + Lobby},
         {ToTable, "@" + Gameplay, "finish:won", "@KDO_WinnerScreen_Bundle"},
         {"Ludo gameFinished"}},
        {"LudoLost",
         {ToLobby, "@" + Lobby},
         {ToTable, "@" + Gameplay, "finish:lost", "@KDO_LostScreen_Bundle"},
         {"Ludo gameFinished"}},
        {"LudoTournaments",
         {ToLobby, "@" + Lobby},
         {"modeTabs/KDO_Lobby_004", "viewButton[0]", "@KDO_TournamentDetailsPopup_Bundle"},
         {"GET /ludo/tournament"},
         3,
         false,
         {},
         true},
        {"LudoTournamentPlay",
         {ToLobby, "@" + Lobby, "modeTabs/KDO_Lobby_004"},
         {"card:Test Cup", "@KDO_TournamentDetailsPopup_Bundle", "Green", "joinButton", "@ConfirmationPopup",
          "ConfirmationPopup/yesButton", "@" + Gameplay, "play"},
         {"Ludo roundWillStart"},
         20,
         false,
         [](Sandbox& sandbox) {
             HoldWallet(sandbox);
             // A fresh cup for each round of keys, and none of the last one's rounds to call the player away.
             try {
                 // Terminating fails when there is no cup yet, as in the first round, so the error
                 // is dropped.
                 sandbox.Control("ludoTournamentTerminate");
             } catch (const DriverError&) {
             }
             // The cup starts 40 seconds from here, so the approach and the joining have to be
             // done by then. The wait for the gameplay panel lasts up to PanelPatience, 60
             // seconds, and so outlasts the start.
             sandbox.Control("ludoTournament", {{"startsIn", 40}});
         },
         true},
        {"MegaTournament",
         {"ZizeDureVuzavorive/gameButton", "@MT_LobbyScreen_Bundle"},
         {"MT_TournamentLobby_002", "viewCardButton[0]", "@MT_TournamentDetailsPopup_Bundle",
          "tournamenttLeaderBoardButton", "@MT_TournamentLeaderboardPopup_Bundle"},
         {"GET /ludo/mega-tournament", "GET /ludo/mega-tournament/*"},
         3,
         false,
         {},
         false,
         {"GET /config/megatournament.json"}},
        {"MegaTournamentGame",
         {"ZizeDureVuzavorive/gameButton", "@MT_LobbyScreen_Bundle"},
         {"viewCardButton[0]", "@MT_TournamentDetailsPopup_Bundle", "playButton", "@MT_GameplayScreen_Bundle", "mega"},
         {"ZizeDureVuzavorive tournamentGameStarted", "ZizeDureVuzavorive next", "ZizeDureVuzavorive rollDiceRes",
          "ZizeDureVuzavorive movePawnRes", "ZizeDureVuzavorive gameFinished"},
         30,
         false,
         // The oldest, so the first card; a game of two moves, with a six at once. The server ends the game of a round
         // that the damage left running, as it would by its clock.
         [](Sandbox& sandbox) {
             // This comes first, or a game left from the last round could be resumed in place of
             // the new one. It stands outside a try block, so an error here stops the flow.
             sandbox.Control("megaFinish");
             sandbox.Control("megaTournament", {{"name", "Damaged Mega"}, {"perPlayer", 100}, {"age", 400000}});
             // Two moves are enough for tournamentGameStarted, a roll, a move and gameFinished all
             // to come within the 30 seconds of play.
             sandbox.Control("megaSetup", {{"totalMoves", 2}});
             sandbox.Control("megaDice", {{"dice", Json::Array({6, 3, 5})}});
         }},
        {"HandCricketLobby",
         {},
         {"HandCricket/gameButton", "@" + HandCricketLobby},
         {"GET /config/handcricket.json"},
         3,
         false,
         OpenHandCricket},
        {"HandCricketGame",
         {"HandCricket/gameButton", "@" + HandCricketLobby},
         {"tableButton[1]", "@" + HandCricketTable, "runs"},
         {"HandCricket joinTableRes", "HandCricket inningStarted", "HandCricket turnStart", "HandCricket turnEnd"},
         60,
         false,
         OpenHandCricket},
        {"HandCricketResult",
         {"HandCricket/gameButton", "@" + HandCricketLobby},
         {"tableButton[1]", "@" + HandCricketTable, "hcFinish", "@" + HandCricketResult},
         {"HandCricket gameEnd"},
         3,
         false,
         OpenHandCricket},
        {"SnakesAndLaddersLobby",
         {},
         {"SnakesAndLadders/gameButton", "@" + SnlLobby},
         {"GET /config/snakesandladders.json"},
         3,
         false,
         OpenSnakesAndLadders},
        {"SnakesAndLaddersGame",
         {"SnakesAndLadders/gameButton", "@" + SnlLobby},
         {"tableButton[2]", "@" + SnlTable, "pawns"},
         {"SnakesAndLadders joinTableRes", "SnakesAndLadders startGameRes", "SnakesAndLadders next",
          "SnakesAndLadders rollDiceRes", "SnakesAndLadders movePawnRes"},
         40,
         false,
         OpenSnakesAndLadders},
        {"SnakesAndLaddersResult",
         {"SnakesAndLadders/gameButton", "@" + SnlLobby},
         {"tableButton[2]", "@" + SnlTable, "snlFinish", "@" + SnlResult},
         {"SnakesAndLadders gameEnd"},
         3,
         false,
         OpenSnakesAndLadders},
        {"RummyLobby", {}, {"Rummy/gameButton", "@" + RummyLobby}, {"GET /config/rummy.json"}, 3, false, OpenRummy},
        {"RummyGame",
         {"Rummy/gameButton", "@" + RummyLobby},
         {"tableButton[0]", "@" + RummyTable, "rummy"},
         {"Rummy joinTableRes", "Rummy roundStarted", "Rummy dealCards", "Rummy playerTurnRes", "Rummy drawRes",
          "Rummy discardRes"},
         40,
         false,
         OpenRummy},
        {"TreskoLobby",
         {},
         {"Tresko/gameButton", "@" + TreskoLobby},
         {"GET /config/tresko.json"},
         3,
         false,
         OpenTresko},
        {"TreskoGame",
         {"Tresko/gameButton", "@" + TreskoLobby},
         {"tableButton[0]", "@" + TreskoTable, "bets"},
         {"Tresko buyInReq", "Tresko matchingTimeout", "Tresko joinTableRes", "Tresko roundStarted",
          "Tresko initialBet", "Tresko dealCards", "Tresko turnTimeout", "Tresko playerChaal", "Tresko roundEnded",
          "Tresko gameEnd"},
         60,
         false,
         OpenTresko},
    };
    return flows;
}

bool IsWiderRun()
{
    // Being set is enough: an empty value also widens the run, though SeedCount then stays at its
    // minimum.
    return qEnvironmentVariableIsSet("OSTREL_DAMAGE_SEEDS");
}

int SeedCount()
{
    // The value reads as 0 when the variable is unset or no number, so the result is at least 3:
    // unset gives 3, 2 gives 3 and 20 gives 20.
    return std::max(3, qEnvironmentVariableIntValue("OSTREL_DAMAGE_SEEDS"));
}

QList<Flow> KeyedFlows()
{
    // A copy, so that adding keys for a wider run leaves the shared list of Flows() as it is.
    QList<Flow> keyed = Flows();
    for (Flow& flow : keyed) {
        if (IsWiderRun())
            flow.keyed += flow.alsoKeyed;
    }
    // This has to follow the loop above: a flow whose keys are all in alsoKeyed is kept in a wider
    // run and dropped in a normal one.
    keyed.removeIf([](const Flow& flow) { return flow.keyed.isEmpty(); });
    return keyed;
}

// Brings a fresh application to the point where the flow's steps start. It is for the first round;
// later ones go through Again, which keeps the application running where it can.
void DamagedServer::Begin(const Flow& flow)
{
    // The server is prepared before the application starts, so that the start already reads the
    // new wallet, profile or tables.
    if (flow.prepare)
        flow.prepare(sandbox);
    RememberSignIn();
    // For a flow that is itself a start, the launch belongs to the steps and is left to TakeSteps.
    // The sign-in is remembered before this return because that launch needs it too.
    if (flow.isStart)
        return;
    StartSignedIn();
    Step(SecondsPerStep);
    Approach(flow);
}

// Expects the application to run and, unless the flow restarts, to be at HomeScreen already, since
// the approach begins there.
void DamagedServer::Again(const Flow& flow)
{
    if (flow.prepare)
        flow.prepare(sandbox);
    if (flow.restartsEachRound && !flow.isStart) {
        // The start may take the player back into a round of the last one.
        Restart();
        GoHome();
    }
    Approach(flow);
}

void DamagedServer::Approach(const Flow& flow)
{
    // A step that fails here throws, unlike one in TakeSteps: without damage the route has to
    // work, so a stop means that the flow's description or the application is wrong.
    for (const QString& step : flow.approach) {
        if (!Take(step, flow.seconds))
            throw DriverError("Undamaged, the approach of " + QString(flow.name) + " stops at " + step);
    }
}

// Returns how many steps succeeded, which equals the length of flow.steps when the route was
// walked to its end. Stopping early is a valid outcome under damage and reports no failure.
int DamagedServer::TakeSteps(const Flow& flow, double playing, double lingering)
{
    // In the first round nothing runs yet, as Begin returned before the start; in later rounds the
    // application is up and has to be restarted.
    if (flow.isStart)
        IsRunning() ? Restart() : Start();
    int taken = 0;
    for (const QString& step : flow.steps) {
        if (!Take(step, playing)) {
            // The number is that of the step that failed, counted from zero: if OtpScreen never
            // comes in SignIn, two steps were taken and the picture is stopped-SignIn-2.
            Screenshot(QString("stopped-%1-%2").arg(flow.name).arg(taken));
            break;
        }
        ++taken;
    }
    // Runs after a stop as well, so that late answers and timers still get their time.
    Step(lingering);
    return taken;
}

Json DamagedServer::StopDamage()
{
    return sandbox.Control("stopDamage");
}

// Leaves panel after panel from the top until HomeScreen is the topmost, and returns what it did,
// for use in a report. If no way is left it restarts at a known gate, or else adds a test failure
// and returns all the same, so the caller must not take a return for being home.
QStringList DamagedServer::GoHome()
{
    QStringList presses;
    // Counts presses over the whole call by panel and button. A closeButton that has been pressed
    // twice on the same panel is passed over, and the next candidate in WaysOut gets its turn.
    QHash<QString, int> pressed;
    const auto wayOutOf = [&](const QString& panel) {
        for (const QString& candidate : WaysOut) {
            const QString name = panel + "/" + candidate;
            // A dialog's "no" may keep the player where they are, so it gets one chance.
            const int most = candidate == "noButton" ? 1 : MostPressesOfOne;
            if (pressed.value(name) < most && IsReachable(name))
                return name;
        }
        return QString();
    };
    for (int move = 0; move < MostWaysOut; ++move) {
        // What was on its way settles first: a closing panel, a late answer.
        Step(SecondsPerStep);
        const QStringList panels = OwnPanels();
        // With no panel at all the index is -1, for which value() gives an empty string instead of
        // failing; the move then ends in the wait below.
        const QString top = panels.value(panels.size() - 1);
        if (top == "HomeScreen")
            return presses;

        // The attempts are counted under the panel's own name. After two of them the form is given
        // up and the panel is treated like others, by looking for a button that leaves it.
        if (const QStringList through = WaysThrough.value(top);
            !through.isEmpty() && pressed[top]++ < MostPressesOfOne) {
            // Results are ignored, because the next move looks at the screen afresh and judges by
            // what it finds. The 0 matters only to steps that play a game, and none of these does.
            for (const QString& step : through)
                Take(step, 0);
            presses.append(top + ": " + through.join(", "));
            continue;
        }
        if (const QString way = wayOutOf(top); !way.isEmpty()) {
            ++pressed[way];
            presses.append(way);
            Press(&Find(way));
            continue;
        }
        // Nothing leads away yet: the screen may move on, or show a way out, by itself.
        presses.append("(waited on " + top + ")");
        // Ends as soon as the panels change or a way out appears. Looking once a second keeps the
        // search over all candidates cheap during a wait of up to 90 seconds.
        if (!Await([&] { return OwnPanels() != panels || !wayOutOf(top).isEmpty(); }, ScreenPatience, 1))
            break;
    }
    // Looked at only when the loop has given up, so a gate that has an ordinary way out is left by
    // that way.
    for (const auto& [text, why] : Gates.asKeyValueRange()) {
        if (Shows(text)) {
            // Only a new start asks the server again.
            std::cout << "Restarted, since " << why.toStdString() << std::endl;
            presses.append("(restarted)");
            Restart();
            WaitForPanel("HomeScreen");
            return presses;
        }
    }
    Screenshot("dead-end");
    // ADD_FAILURE marks the test as failed but doesn't end it, so the list of presses still
    // reaches the caller.
    ADD_FAILURE() << "No way home from what is on the screen, after " << presses.join(", ").toStdString()
                  << "\nOn the screen, from the bottom up:\n"
                  << DescribeScreen(Stage::Get().Window().contentItem()).toStdString();
    return presses;
}

// Says whether a player could press the named control now. It isn't a pure question: it may scroll
// a list to bring the control into view.
bool DamagedServer::IsReachable(const QString& name)
{
    // Asked before Find, which expects the item to be there.
    if (!IsShown(name))
        return false;
    QQuickItem* item = &Find(name);
    // Has to come before the check, which aims at the item where it lies on the screen; a row
    // below the edge of its list would otherwise count as out of reach.
    ScrollIntoView(item);
    return IsReachable(item);
}

bool DamagedServer::IsReachable(QQuickItem* item)
{
    // The null check comes first, so callers may pass a button that a view hasn't got. The test::
    // is needed because the member IsShown, which takes a name, hides the function for items.
    return item && test::IsShown(item) && TakesInput(item) && AimAt(item, Gesture::Press).obstacle.isEmpty();
}

bool DamagedServer::Await(const std::function<bool()>& condition, double seconds, double secondsPerLook)
{
    // The condition is tested before the first step and once more after the last. With 90 seconds
    // and 1 per look that makes up to 91 looks and 90 steps; with 0 seconds it is one look and no
    // step.
    for (double waited = 0; !condition(); waited += secondsPerLook) {
        if (waited >= seconds)
            return false;
        Step(secondsPerLook);
    }
    return true;
}

// Panels from the bottom up, without the two that CoreTest shows lying above the others even at
// home. Left in, they would be the top panel for GoHome at every move.
QStringList DamagedServer::OwnPanels()
{
    QStringList panels = Panels();
    panels.removeAll("NotificationPopup");
    panels.removeAll("BlockerScreen");
    return panels;
}

// Carries out one step of a flow and returns false when the player can't get past it. An @ waits
// for a panel, link: opens a link, card: opens a tournament by its name, and a few fixed words
// play or finish a game. Anything else is a control to press, or to type into when it holds an
// equals sign. The fixed words are tested first, so a control with exactly such a name can't be
// pressed by a step.
bool DamagedServer::Take(const QString& step, double seconds)
{
    // The panel only has to be open, not on top, so a popup that damage has put over it doesn't
    // fail this step.
    if (step.startsWith('@'))
        return Await([&] { return OwnPanels().contains(step.mid(1)); }, PanelPatience);
    if (step.startsWith("link:")) {
        OpenLink(step.mid(5));
        Step(SecondsPerStep);
        return true;
    }
    if (step == "play")
        return Play(seconds);
    if (step == "cards")
        return PlayCards(seconds);
    if (step == "mega")
        return PlayMega(seconds);
    if (step == "runs")
        return PlayRuns(seconds);
    if (step == "hcFinish") {
        // Once the bot has come and the match has begun.
        return Await(
            [&] {
                // The sandbox refuses while there is no match to finish. Each refusal counts as a
                // look that found nothing, and Await tries again until ControlPatience runs out.
                try {
                    sandbox.Control("hcFinish", sandbox.Player({{"won", true}}));
                    return true;
                } catch (const DriverError&) {
                    return false;
                }
            },
            ControlPatience);
    }
    if (step == "pawns")
        return PlayPawns(seconds);
    if (step == "snlFinish") {
        // Once the bots have come and the game has begun.
        return Await(
            [&] {
                // Same retry as for hcFinish, but without naming a winner.
                try {
                    sandbox.Control("snlFinish", sandbox.Player());
                    return true;
                } catch (const DriverError&) {
                    return false;
                }
            },
            ControlPatience);
    }
    if (step == "rummy")
        return PlayRummy(seconds);
    if (step == "bets") {
        // The count steers the choice in ActOnBetTable and has to start anew, or a second round
        // would never begin with a chaal.
        betsMade = 0;
        return PlayBets(seconds);
    }
    if (step.startsWith("card:")) {
        // A card's button lies beside its summary, which is the view that holds the name.
        const QString name = step.mid(5);
        if (!Await([&] { return bool(IsShown(name)); }, ControlPatience))
            return false;
        // From the text with the name, Enclosing gives the summary around it, and the summary's
        // parent should be the card. If any link is missing the step fails rather than pressing
        // another card's button.
        const SceneObject* summary = SceneObject::Enclosing(&Find(name));
        const auto* card = summary ? qobject_cast<KDO_TournamentCardView*>(summary->parentItem()) : nullptr;
        if (!card || !IsReachable(card->viewButton))
            return false;
        Press(card->viewButton);
        Step(SecondsPerStep);
        return true;
    }
    if (step.startsWith("finish:")) {
        try {
            FinishMatch(step.endsWith("won"));
        } catch (const DriverError&) {
            return false; // the damage has already ended the match for the player
        }
        return true;
    }

    // Only the first equals sign splits the step: amountInputField=250 types 250 into
    // amountInputField, and a value may hold further equals signs. Without one, indexOf gives -1
    // and the whole step is the control's name.
    const qsizetype equals = step.indexOf(u'=');
    const QString control = equals < 0 ? step : step.left(equals);
    // Waits until the control can really be pressed, not merely until it is shown, as a closing
    // panel may still cover it for a moment.
    if (!Await([&] { return IsReachable(control); }, ControlPatience))
        return false;
    if (equals < 0)
        Press(&Find(control));
    else
        Type(control, step.mid(equals + 1));
    Step(SecondsPerStep);
    return true;
}

// Plays for the whole time given, even after the match has ended, so that the keyed events have
// time to come. With 60 seconds and a quarter for each look that is 240 looks. One act is enough
// for success; none means that the player never got to move.
bool DamagedServer::Play(double seconds)
{
    constexpr double SecondsPerTurn = 0.25;
    int acts = 0;
    for (double played = 0; played < seconds; played += SecondsPerTurn) {
        // The order matters: the turn is asked for only when the board is shown, and the act is
        // tried only in the player's turn.
        if (IsBoardShown() && IsMyTurn() && ActOnScreen())
            ++acts;
        Step(SecondsPerTurn);
    }
    return acts > 0;
}

bool DamagedServer::PlayMega(double seconds)
{
    constexpr double SecondsPerTurn = 0.25;
    int acts = 0;
    for (double played = 0; played < seconds; played += SecondsPerTurn) {
        if (ActOnMegaBoard())
            ++acts;
        Step(SecondsPerTurn);
    }
    return acts > 0;
}

// Makes at most one move on the mega tournament's board, a throw or a pawn, and says whether it
// did. The next look sees what came of it.
bool DamagedServer::ActOnMegaBoard()
{
    const auto& model = Get<megatournament::MT_IGameplayModel>();
    const auto& board = Get<megatournament::MT_IBoardModel>();
    if (!board.IsInitialised || !model.IsMyTurn())
        return false;
    if (model.CurrentState() == games::TurnState::rollDice && IsReachable("myDice")) {
        Press(&Find("myDice"));
        return true;
    }
    if (model.CurrentState() != games::TurnState::movePawn)
        return false;
    Json moves;
    // The legal moves come from the sandbox's own game, not from the damaged messages the
    // application received. An error means that there is no such game now, and the look counts as
    // idle.
    try {
        moves = sandbox.Control("megaGame")["moves"];
    } catch (const DriverError&) {
        return false;
    }
    return MovePawnOnScreen(board, moves);
}

bool DamagedServer::PlayCards(double seconds)
{
    constexpr double SecondsPerLook = 0.25;
    int acts = 0;
    for (double played = 0; played < seconds; played += SecondsPerLook) {
        if (ActOnCardTable())
            ++acts;
        Step(SecondsPerLook);
    }
    return acts > 0;
}

// Presses the first of the six number buttons that can be reached, so the player keeps choosing
// the lowest one on offer.
bool DamagedServer::PlayRuns(double seconds)
{
    constexpr double SecondsPerLook = 0.25;
    constexpr int RunsButtons = 6;
    int acts = 0;
    for (double played = 0; played < seconds; played += SecondsPerLook) {
        for (int button = 0; button < RunsButtons; ++button) {
            const QString name = "numberButtons[" + QString::number(button) + "]";
            if (IsReachable(name)) {
                Press(&Find(name));
                ++acts;
                // One press for each look: the choice may take the other buttons away.
                break;
            }
        }
        Step(SecondsPerLook);
    }
    return acts > 0;
}

// Throws when the dice can be reached and otherwise moves the first pawn that can be pressed. It
// asks no model whose turn it is, and relies on the screen to make only the player's controls
// pressable.
bool DamagedServer::PlayPawns(double seconds)
{
    constexpr double SecondsPerLook = 0.25;
    int acts = 0;
    for (double played = 0; played < seconds; played += SecondsPerLook) {
        if (IsReachable("myDiceButton")) {
            Press(&Find("myDiceButton"));
            ++acts;
        } else if (IsShown(SnlTable)) {
            // The whole item tree of the table is searched by type, since the pawns are told apart
            // from other items by their class and not by a name.
            for (QQuickItem* item : Flatten(&Find(SnlTable))) {
                auto* pawn = qobject_cast<snakesandladders::SNL_PawnView*>(item);
                if (pawn && IsReachable(pawn->pawnButton)) {
                    Press(pawn->pawnButton);
                    ++acts;
                    break;
                }
            }
        }
        Step(SecondsPerLook);
    }
    return acts > 0;
}

// Bids with the first toggle if the bid selection is open, or else plays a card. The bid is tried
// first because the table can be shown beneath it.
bool DamagedServer::ActOnCardTable()
{
    using namespace callbreak;
    if (IsReachable("bidSelectionToggles[0]")) {
        Press(&Find("bidSelectionToggles[0]"));
        return true;
    }
    if (!IsShown("TKO_GamePlayScreenView"))
        return false;
    const QString mine = Get<TKO_IGameModel>().MyPlayerID;
    for (QQuickItem* item : Flatten(&Find("TKO_GamePlayScreenView"))) {
        auto* card = qobject_cast<TKO_CardView*>(item);
        // Highlighting alone isn't enough: the card must also belong to the player, as the tree
        // holds the cards of the whole table. The first match is played.
        if (card && card->IsHighlighted() && card->PlayerId == mine && IsReachable(card)) {
            Press(card);
            return true;
        }
    }
    return false;
}

bool DamagedServer::PlayRummy(double seconds)
{
    constexpr double SecondsPerLook = 0.25;
    int acts = 0;
    for (double played = 0; played < seconds; played += SecondsPerLook) {
        if (ActOnRummyTable())
            ++acts;
        Step(SecondsPerLook);
    }
    return acts > 0;
}

// Takes one part of a rummy turn at each look: a draw from the closed deck, then the choice of a
// card, then the discard. A whole turn therefore needs at least three looks.
bool DamagedServer::ActOnRummyTable()
{
    using namespace rummy;
    if (!IsShown("MYO_GameplayScreenView"))
        return false;
    const MYO_IGameModel& model = Get<MYO_IGameModel>();
    auto& screen = Find<MYO_GameplayScreenView>("MYO_GameplayScreenView");
    if (!model.IsMyTurn())
        return false;
    if (model.TurnStatus() == MYO_TurnStatus::DRAW && IsReachable(screen.CloseDeckCardCell()->mButton)) {
        Press(screen.CloseDeckCardCell()->mButton);
        return true;
    }
    MYO_PlayerSeatView* seat = Get<MYO_ITableModel>().GetMyPlayerSeat();
    // The seat is null while the player isn't seated; the empty list then ends the look below.
    const QList<MYO_PlayerCardCell*> cells = seat ? seat->GetCellCards() : QList<MYO_PlayerCardCell*>();
    if (model.TurnStatus() != MYO_TurnStatus::DISCARD || cells.isEmpty())
        return false;
    // The last card is pressed only while none is selected, as a second press could undo the
    // choice. With one selected, the next look goes on to the discard button.
    if (model.SelectedCards.isEmpty() && IsReachable(cells.last()->CardView())) {
        Press(cells.last()->CardView());
        return true;
    }
    if (IsReachable(screen.GamePlayInputView()->discardButtonRef)) {
        Press(screen.GamePlayInputView()->discardButtonRef);
        return true;
    }
    return false;
}

bool DamagedServer::PlayBets(double seconds)
{
    constexpr double SecondsPerLook = 0.25;
    int acts = 0;
    for (double played = 0; played < seconds; played += SecondsPerLook) {
        if (ActOnBetTable())
            ++acts;
        Step(SecondsPerLook);
    }
    return acts > 0;
}

// Places one bet, or accepts the buy-in, and says whether it pressed anything. Only real bets
// raise betsMade, so a buy-in doesn't use up the opening chaal.
bool DamagedServer::ActOnBetTable()
{
    using namespace tresko;
    const QString buy = TRO_PanelConstants::TRO_PopupNames::BuyInPopup + "/buyButton";
    // The buy-in is tried before the table is looked for, since the popup can stand where no table
    // is shown yet.
    if (IsReachable(buy)) {
        Press(&Find(buy));
        return true;
    }
    if (!IsShown("TRO_GameplayScreenView"))
        return false;
    const TRO_GameplayButtonsView* bar = Find<TRO_GameplayScreenView>("TRO_GameplayScreenView").Bar();
    QList<TRO_BarButton> offered = bar->CurrentButtons();
    // A chaal first, so that one is heard, and then a pack, which ends the round and the game of one round.
    const TRO_BarButton first = betsMade == 0 ? TRO_BarButton::Chaal : TRO_BarButton::Pack;
    // Moves the preferred bet to the front and keeps the others in order: Pack, Chaal becomes
    // Chaal, Pack for the opening bet. If the preferred one isn't offered, the list stays as it
    // was and another bet is made, so the turn isn't lost.
    std::ranges::stable_partition(offered, [first](TRO_BarButton bet) { return bet == first; });
    for (const TRO_BarButton bet : offered) {
        Button* button = bar->ButtonFor(bet);
        // RaisePopup is left out because pressing it would open a popup instead of placing a bet.
        if (bet != TRO_BarButton::RaisePopup && button->IsInteractable() && IsReachable(button)) {
            Press(button);
            ++betsMade;
            return true;
        }
    }
    return false;
}

// The Ludo counterpart of ActOnMegaBoard, for use in the player's turn only, which Play has
// checked. In each state but rollDice it looks for a pawn to move.
bool DamagedServer::ActOnScreen()
{
    if (Get<KDO_IGameplayModel>().CurrentState() == KDO_GameState::rollDice) {
        if (!IsReachable("myDice"))
            return false;
        Press(&Find("myDice"));
        return true;
    }
    Json moves;
    try {
        // Table() throws when the server has no table for the player, for instance after the match
        // has ended; that is no failure, only nothing to do.
        moves = Table()["moves"];
    } catch (const DriverError&) {
        return false;
    }
    return MovePawnOnScreen(Get<KDO_IBoardModel>(), moves);
}

// Presses the first pawn among the legal moves that the player can reach, and returns false if
// there is none. Both Ludo boards share it, so it takes the board as an argument.
bool DamagedServer::MovePawnOnScreen(const games::BoardRegistry& board, const Json& moves)
{
    for (const Json& move : moves.Items()) {
        const games::Pawn* pawn = board.FindPawn(move["pawn"].AsText());
        // Damage can leave the screen behind the server, with a pawn that the board doesn't know
        // or that is covered; the next move is tried instead.
        if (!pawn || !IsReachable(pawn->pawnButton))
            continue;
        Press(pawn->pawnButton);
        // When the board asks which dice value to use, the pawn moves only after a choice, so the
        // first option in reach is taken.
        if (board.DiceValueContainer->isVisible()) {
            for (games::DiceOption* option : std::as_const(board.DiceValueContainer->options)) {
                if (IsReachable(option))
                    return Press(option), true;
            }
        }
        // The pawn was pressed, so this counts as an act even when no option could be reached.
        return true;
    }
    return false;
}

} // namespace ostrel::test
