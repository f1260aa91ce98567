/*
 * Declares the round screen and the scene items it drives. The mediator calls the handlers for
 * server events, and the two click signals go the other way, so the screen itself never decides
 * what a click leads to.
 */
#pragma once

#include "core/panels/MVK_PanelView.h"
#include "games/jinsor/bets/JNS_AllBetsView.h"
#include "games/jinsor/footer/JNS_FooterView.h"
#include "games/jinsor/history/JNS_RoundHistoryView.h"
#include "games/jinsor/protocol/JNS_SocketRecords.h"
#include "ui/buttons/Button.h"
#include "ui/effects/Confetti.h"
#include "ui/text/Label.h"

namespace ostrel::jinsor {

class JNS_IGameModel;

/// Jinsor's one screen, open round after round: it keeps the round and drives the parts that show it.
class JNS_GameplayScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::jinsor::JNS_TimerView, timerView)
    SCENE_REF(ostrel::jinsor::JNS_GraphView, graphView)
    SCENE_REF(ostrel::jinsor::JNS_FooterView, footerView)
    SCENE_REF(ostrel::jinsor::JNS_AllBetsView, allBetsView)
    SCENE_REF(ostrel::jinsor::JNS_RoundHistoryView, roundHistoryView)
    SCENE_REF(ostrel::Confetti, confetti)
    SCENE_REF(ostrel::Label, walletBalanceText)
    SCENE_REF(ostrel::Label, onlineCountText)
    SCENE_REF(ostrel::Label, roundNumberText)
    SCENE_REF(ostrel::Label, playerCountText)
    SCENE_REF(QQuickItem, newBetHint)
    SCENE_REF(ostrel::Button, closeButton)
    SCENE_REF(ostrel::Button, walletButton)
    SCENE_REF(QQuickItem, roundDataRect)
    SCENE_REF(QQuickItem, onlineCountRect)

public:
    using MVK_PanelView::MVK_PanelView;

    Signal<> CloseClickAction;
    Signal<> WalletClickAction;

    // 0 while no round is running. A crash sets it to 0 at once, and a started round has its
    // number only after the SetRoundData call that follows OnRoundStarted.
    int roundNumber = 0;
    // The own stake in this round, 0 without a bet. It outlives cash-out and crash and is cleared
    // by ResetData.
    double MyPlayerBetAmount = 0;
    bool IsRoundOngoing() const { return roundNumber > 0; }

    void ResetData(bool resetFooter);
    void SetRoundData(int number);
    void SetPlayerState(const QString& state);
    void OnRoundStarted(double timeout);
    void OnBet(const JNS_PlayerBetResponseVo& record, bool addData);
    void OnFly(float value);
    void OnCashout(double amount);
    void OnCrash(float value);
    void OnTimerEnd();
    // Taken by value because the own player is removed from its list; the record in the game model
    // stays whole.
    void ReconnectGame(JNS_ReconnectResponseVo record);
    void InitializeUserCount();
    void SetOnlineCount(qint64 count);
    void SetWallet();
    void PlayConfetti() { confetti->Play(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QString WithAmount(const QString& before, double amount, const QString& after) const;

    Inject<JNS_IGameModel> gameModel{this};
};

} // namespace ostrel::jinsor
