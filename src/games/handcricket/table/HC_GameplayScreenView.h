#pragma once

#include "games/common/tables/SeatedGameplayScreenView.h"
#include "games/handcricket/chat/HC_ChatViews.h"
#include "games/handcricket/matching/HC_MatchingView.h"
#include "games/handcricket/play/HC_RunsPadView.h"
#include "games/handcricket/seats/HC_PlayerView.h"
#include "games/handcricket/toss/HC_TossEventView.h"
#include "ui/effects/Confetti.h"

namespace ostrel::handcricket {

/// The whole table: the two seats with their hands, the runs pad and its timer, the innings' heading, the wickets and
/// balls left, the target, the toss, the OUT banner and the matching overlay. Each event of the game is applied here
/// as it comes.
class HC_GameplayScreenView : public games::SeatedGameplayScreenView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::handcricket::HC_RunsPadView, runsPad)
    SCENE_REF(ostrel::Label, roomCodeText)
    SCENE_REF(ostrel::Label, winAmountText)
    SCENE_REF(ostrel::Label, playerRoleText)
    SCENE_REF(ostrel::Label, targetScoreText)
    SCENE_REF(ostrel::Label, wicketsLeftText)
    SCENE_REF(ostrel::Label, ballsLeftText)
    SCENE_REF(ostrel::Label, inningsAndTargetScoreText)
    /// What only the second innings shows: the target.
    SCENE_REF(QQuickItem, timerObject)
    /// The versus mark between the two waiting players.
    SCENE_REF(QQuickItem, vsObject)
    SCENE_REF(QQuickItem, outObject)
    SCENE_REF(QQuickItem, playableObject)
    SCENE_REF(ostrel::handcricket::HC_MatchingView, matchingView)
    /// The player's own seat at 0, the opponent's at 1.
    SCENE_LIST(ostrel::handcricket::HC_PlayerView, playersView)
    SCENE_REF(ostrel::handcricket::HC_TossEventView, tossEventView)
    SCENE_REF(ostrel::Confetti, confettiParticles)

public:
    static constexpr double PopSeconds = 0.5;

    /// The runs picked.
    Signal<int> RunsButtonClickEvent;

    using SeatedGameplayScreenView::SeatedGameplayScreenView;

    const std::optional<HC_JoinTableResVo>& JoinTableVo() const { return joinTableVo; }
    const std::optional<HC_InningStartResVo>& InningStartVo() const { return inningStartVo; }
    const QString& MyPlayerId() const { return myPlayerId; }
    /// "PL1" is 1; 0 for an id that has no number.
    static int GetPlayerNumber(const QString& playerId);
    /// The own seat for the own number, the other for any other.
    HC_PlayerView* GetPlayerView(const QString& playerId) const;

    void SetJoinTable(const HC_JoinTableResVo& join);
    /// The player's own id, once known for sure.
    void SetMyPlayerId(const QString& playerId);
    void SetPlayerJoined(const HC_PlayerVo& player);
    void OnPlayerLeftOnWaiting(const HC_LeaveWaitingTableResponseVo& answer);
    void SetInningsStart(const HC_InningStartResVo& innings);
    void SetOnGoingBoard(const HC_SetOngoingGameVo& state);
    /// A ball of another table is logged and dropped.
    void SetTurn(const HC_TurnStartResVo& ball);
    void SetTurnResult(const HC_TurnEndVo& ball);
    void SetGameEnded(const HC_GameEndedResVo& result);
    void RemovePlayer(const QString& playerId);
    void SetInningsAndTargetScore(const QString& inningsCount, const QString& targetScore);
    void SetWicketsAndBalls(const QString& wicketsCount, const QString& ballCount);
    void ShowOUTObject(bool isShow);

protected:
    QString MusicKey() const override;
    void OnCreate() override;
    void OnEnable() override;

private:
    void InitializePlayersOnJoin(const QList<HC_PlayerVo>& players);
    void InitializePlayers(const HC_PlayerVo& player);
    void SetMatchingTime(const QString& time, bool isGameStart);
    void ShowBackButtonWhileAlone();
    void ShowVersus();
    void ResetPlayers();
    void OnShowConfetti();
    /// The innings' heading, target, room, prize, role and both seats' names, scores and emptied balls.
    void ShowInningsTexts();
    void OnTossDone()
    {
        ShowInningsTexts();
        playableObject->setVisible(true);
    }

    Inject<HC_IGameModel> gameModel{this};
    Inject<HC_GameSignals> gameSignals{this};
    Inject<HC_ChatTable> chatTable{this};
    std::optional<HC_JoinTableResVo> joinTableVo;
    std::optional<HC_InningStartResVo> inningStartVo;
    QString myPlayerId = "PL2";
    int myPlayerNumber = 2;
    int totalWicketCount = 0;
    /// The ball of the last "turnStart" of this innings.
    int turnInPlay = 0;
    RoutineHandle enablingPlayers;
    RoutineHandle resultOpening;
    RoutineHandle inningsTexts;
    bool hasInningsTexts = false;
    Tween versus;
    Tween outBanner;
};

} // namespace ostrel::handcricket
