/*
 * Keeps the state of the running round and turns its events into calls on the graph, timer,
 * footer, bet list and history. The player's state starts at GAME_END, becomes PLAYING with the
 * own bet or WAITING when the timer ends without one, and returns to GAME_END at the crash.
 * ReconnectGame rebuilds a round by replaying the handlers that live events use. These handlers
 * share the round number and the stake, so the order in which the two are reset and set matters.
 */
#include "games/jinsor/round/JNS_GameplayScreenView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/jinsor/bets/JNS_AllBetsView.h"
#include "games/jinsor/footer/JNS_FooterView.h"
#include "games/jinsor/graph/JNS_GraphView.h"
#include "games/jinsor/graph/JNS_TimerView.h"
#include "games/jinsor/history/JNS_RoundHistoryView.h"
#include "games/jinsor/model/JNS_IGameModel.h"
#include "games/jinsor/protocol/JNS_SocketConstants.h"
#include "platform/text/Format.h"

namespace ostrel::jinsor {

using namespace JNS_GameplayConstants;

namespace {

constexpr double OnlineBadgePadding = 75;
constexpr double WalletPadding = 120;

} // namespace

void JNS_GameplayScreenView::OnEnable()
{
    // The reconnect command reads this flag to decide whether a lost round deserves a notice, so
    // it has to be cleared again in OnDisable.
    appModel->IsPlaying = true;
    ListenToClick(closeButton->Clicked, CloseClickAction);
    ListenToClick(walletButton->Clicked, WalletClickAction);
    Listen(appSignals->SetWallet, &JNS_GameplayScreenView::SetWallet);
}

void JNS_GameplayScreenView::OnDisable()
{
    appModel->IsPlaying = false;
    StopListening(closeButton->Clicked);
    StopListening(walletButton->Clicked);
    StopListening(appSignals->SetWallet);
}

void JNS_GameplayScreenView::ResetData(bool resetFooter)
{
    allBetsView->ResetData();
    graphView->Initialize();
    SetRoundData(0);
    MyPlayerBetAmount = 0;
    roundNumber = 0;
    // Callers that pass false set the footer themselves later or leave it as it is.
    if (resetFooter)
        footerView->SetFooter(false);
}

// Shows the round's number and player count, or hides both for 0. The count is read from the bet
// list at the time of the call, so call this again after the list has changed, as OnBet does.
void JNS_GameplayScreenView::SetRoundData(int number)
{
    roundNumber = number;
    if (number > 0) {
        roundNumberText->SetText(localizationService->GetText("JNS_Gameplay_022") + QString::number(number));
        playerCountText->SetText(localizationService->GetText("JNS_Gameplay_023")
                                 + QString::number(allBetsView->GetTotalPlayerCount()));
    }
    roundDataRect->setVisible(number > 0);
}

void JNS_GameplayScreenView::SetPlayerState(const QString& state)
{
    // A player with a bet in the round can't leave by the close button; it returns with the next
    // state other than PLAYING.
    closeButton->setVisible(state != JNS_PlayerStatus::PLAYING);
    newBetHint->setVisible(state == JNS_PlayerStatus::GAME_END);
    gameModel->PlayerState = state;
}

void JNS_GameplayScreenView::OnRoundStarted(double timeout)
{
    ResetData(false);
    roundHistoryView->RefreshData();
    SetPlayerState(JNS_PlayerStatus::GAME_END);
    // The timer gets one second less than the time to the start: with 8 seconds left it is set to
    // 7. Its end moves a player without a bet to WAITING.
    timerView->SetTimer(timeout - 1, Guard(&JNS_GameplayScreenView::OnTimerEnd));
    // SetPlayerState has just shown the hint for GAME_END, so hiding it must come after that call.
    newBetHint->setVisible(false);
    graphView->PlayAirplaneAnimation(false, true);
}

// Handles the bets of all players. With addData false a bet is being replayed after a
// reconnection: it is not logged a second time, and the rows of others come from the record's own
// list.
void JNS_GameplayScreenView::OnBet(const JNS_PlayerBetResponseVo& record, bool addData)
{
    const bool isMine = record.IsMyPlayer(appModel->Profile.userId);
    if (isMine) {
        allBetsView->SetMyBet(record);
        SetPlayerState(JNS_PlayerStatus::PLAYING);
        footerView->SetFooter(false);
        MyPlayerBetAmount = record.betAmount;
        footerView->SetInfoText(WithAmount("JNS_Gameplay_013", record.betAmount, "JNS_Gameplay_014"));
        appSignals->GetWallet.Dispatch();
    }
    if (addData) {
        if (isMine)
            analyticsService->LogEvent("jinsor_total_bets", ToText(record.betAmount));
        else
            allBetsView->SetData(record);
    }
    SetRoundData(roundNumber);
}

void JNS_GameplayScreenView::OnTimerEnd()
{
    // A player who has bet is already PLAYING and stays so; only GAME_END turns into WAITING.
    const QString state =
        gameModel->PlayerState == JNS_PlayerStatus::GAME_END ? JNS_PlayerStatus::WAITING : gameModel->PlayerState;
    SetPlayerState(state);
    footerView->SetFooter(false);
}

void JNS_GameplayScreenView::OnFly(float value)
{
    graphView->ModifyScaleMultiplier(value, true);
    // What a cash-out would pay now: a stake of 100 at a multiplier of 2.5 gives 250, and no stake
    // gives 0.
    footerView->SetCashoutMessage(MyPlayerBetAmount * double(value));
    // A flight tick means the round has begun, so a countdown still running is cut short.
    if (timerView->GetTimeout() > 0)
        timerView->StopTimer(true);
}

void JNS_GameplayScreenView::OnCashout(double amount)
{
    // After a crash the number is 0. A cash-out heard that late must not put the player back to
    // PLAYING, but the wallet is still fetched.
    if (roundNumber > 0) {
        SetPlayerState(JNS_PlayerStatus::PLAYING);
        footerView->SetFooter(true);
        footerView->SetInfoText(WithAmount("JNS_Gameplay_016", amount, "JNS_Gameplay_017"));
    }
    appSignals->GetWallet.Dispatch();
}

void JNS_GameplayScreenView::OnCrash(float value)
{
    // Set directly and not through SetRoundData, so the label of the crashed round stays visible
    // until the next reset.
    roundNumber = 0;
    SetPlayerState(JNS_PlayerStatus::GAME_END);
    timerView->StopTimer(false);
    footerView->SetFooter(false);
    // A crash the graph cannot show still ends the round; the graph crashes where it was.
    if (!JNS_FlyResponseVo::IsInRange(value)) {
        MVK_Debug::LogErrorFormat("<JNS_GameplayScreenView/OnCrash> No multiplier: {0}", double(value));
        value = graphView->MultiplierValue;
    }
    graphView->ModifyScaleMultiplier(value, false);
}

void JNS_GameplayScreenView::ReconnectGame(JNS_ReconnectResponseVo record)
{
    // OnCashout below ignores the footer and state when this is 0, so it is set before the replay.
    // The countdown branch clears it again through OnRoundStarted, and the last line restores it.
    roundNumber = record.roundNo;
    const double seconds = record.GetTimeout(appModel->ServerTime);
    const QString& myId = appModel->Profile.userId;
    const std::optional<JNS_PlayerBetResponseVo> own = record.GetPlayer(myId);
    // Time left means that the round is still taking off: the start is replayed, which sets
    // GAME_END, and an own bet then raises it to PLAYING. Otherwise the flight is on, and the
    // state that the reconnect command stored in the model decides what is shown.
    if (seconds > 0) {
        OnRoundStarted(seconds);
        if (JNS_ReconnectResponseVo::HasPlayerBet(own))
            OnBet(*own, false);
    } else {
        const float value = record.multiplierValue;
        // A multiplier that is not finite, below 1 or above the maximum is replaced by 1, so the
        // flight is still shown: 0 becomes 1, while 3.2 is kept if the maximum allows it.
        OnFly(std::isfinite(value) && value >= 1 && value <= JNS_FlyResponseVo::MaxMultiplier ? value : 1);
        if (gameModel->PlayerState == JNS_PlayerStatus::PLAYING) {
            // A record without the own entry keeps "playing" with no pinned row: cash-out still opens.
            if (own) {
                OnBet(*own, false);
            } else {
                MVK_Debug::LogWarning("<JNS_GameplayScreenView/ReconnectGame> Playing, without the own bet");
                SetPlayerState(JNS_PlayerStatus::PLAYING);
                footerView->SetFooter(false);
            }
            if (JNS_ReconnectResponseVo::HasPlayerCashedOut(own))
                OnCashout(own->cashoutAmount);
        } else if (gameModel->PlayerState == JNS_PlayerStatus::WAITING) {
            OnTimerEnd();
        }
    }
    // The own bet is shown through SetMyBet, so its row is taken out of the list to avoid showing
    // it twice. The copy in own is unaffected.
    record.players.removeIf([&myId](const JNS_PlayerBetResponseVo& player) { return player.IsMyPlayer(myId); });
    allBetsView->SetData(record.players);
    // Comes last, so that the player count includes the rows just set.
    SetRoundData(record.roundNo);
}

void JNS_GameplayScreenView::InitializeUserCount()
{
    onlineCountRect->setVisible(true);
    SetOnlineCount(0);
}

void JNS_GameplayScreenView::SetOnlineCount(qint64 count)
{
    onlineCountText->SetText(Format("{0} {1}", localizationService->GetText("Home_011"), count));
    // Measured after the text is set, since the width follows from it: a text 60 wide gives a
    // badge of 135.
    onlineCountRect->setWidth(onlineCountText->PreferredWidth() + OnlineBadgePadding);
}

void JNS_GameplayScreenView::SetWallet()
{
    const MVK_WalletResponseVo& wallet = appModel->Profile.wallet;
    walletBalanceText->SetText(ToCurrency(wallet.Main() + wallet.Win() + wallet.Bonus()));
    walletBalanceText->setWidth(walletBalanceText->PreferredWidth());
    walletButton->setWidth(walletBalanceText->PreferredWidth() + WalletPadding);
}

// Takes localization keys, not finished texts, for the words around the amount.
QString JNS_GameplayScreenView::WithAmount(const QString& before, double amount, const QString& after) const
{
    return Format("{0} {1}  {2}", localizationService->GetText(before),
                  localizationService->LocalizeNumber(ToCurrency(amount)), localizationService->GetText(after));
}

} // namespace ostrel::jinsor
