#pragma once

#include "games/common/tables/SeatedGameplayScreenView.h"
#include "games/snakesandladders/board/SNL_BoardView.h"
#include "games/snakesandladders/matching/SNL_MatchingView.h"
#include "games/snakesandladders/seats/SNL_PlayerView.h"

namespace ostrel::snakesandladders {

/// The whole table: the board, the seats and their pawns, the local player's dice and skip buttons, the room code,
/// the prize, the game's clock and the matching overlay. Each event of the game is applied here as it comes.
class SNL_GameplayScreenView : public games::SeatedGameplayScreenView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, myDiceButton)
    SCENE_REF(ostrel::Button, mySkipButton)
    SCENE_REF(ostrel::Label, roomCodeText)
    SCENE_REF(ostrel::Label, winAmountText)
    SCENE_REF(ostrel::Label, gameDurationText)
    SCENE_REF(SNL_BoardView, board)
    /// Clockwise from the local player's at 0.
    SCENE_LIST(SNL_PlayerView, playersView)
    SCENE_REF(SNL_MatchingView, matchingView)
    /// The kill's puff, which the pawns share.
    SCENE_REF(QQuickItem, puffObject)

public:
    Signal<> MyDiceClickEvent;
    Signal<> MySkipClickEvent;
    /// A local pawn was tapped.
    Signal<QString> MovePawnEvent;

    using SeatedGameplayScreenView::SeatedGameplayScreenView;

    const std::optional<SNL_JoinTableResVo>& JoinTableVo() const { return joinTableVo; }
    const std::optional<SNL_StartGameResVo>& StartGameVo() const { return startGameVo; }
    const QString& MyPlayerId() const { return myPlayerId; }
    /// Null, and logged, for an id that has no seat.
    SNL_PlayerView* GetPlayerView(const QString& playerId) const;

    void SetJoinTable(const SNL_JoinTableResVo& join);
    void SetPlayerJoined(const SNL_PlayerVo& player);
    void OnPlayerLeftOnWaiting(const SNL_LeaveWaitingTableResponseVo& answer);
    void SetStartGame(const SNL_StartGameResVo& start, bool isReplay = false);
    void SetOnGoingBoard(const SNL_SetOngoingBoardVo& board);
    void SetTurn(const SNL_NextTurnResVo& next);
    void SetRolledDice(const SNL_RolledDiceResVo& rolled);
    void SetMovePawn(const SNL_MovePawnResVo& move);
    void SetTurnSkipped(const SNL_TurnSkippedResVo& skipped);
    void SetGameEnded(const SNL_GameEndedResVo& result);
    void RemovePlayer(const QString& playerId);
    /// Also with the seconds spent paused.
    void UpdateGameDurationTimer(double elapsed);
    void SetSnakesAndLaddersPosFromConfig(const SNL_BoardVo& layout)
    {
        board->SetSnakesAndLaddersPosFromConfig(layout);
    }

protected:
    QString MusicKey() const override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate(double deltaTime) override;

private:
    void SetTileValues();
    void EnablePlayers(const QList<SNL_PlayerVo>& players);
    void PrepareSeats(const QList<SNL_PlayerVo>& players);
    void ClearMatchingSlots();
    /// False for a seat whose card is still to be filled.
    bool InitializePlayers(const SNL_PlayerVo& player, bool withCard);
    void ShowLateSeats(const QStringList& playerIds);
    void SetPlayerColor();
    void SetMatchingTime(const QString& deadline, bool isGameStart);
    void ShowBackButtonWhileWaiting();
    void ApplyButtons();
    void OnMyDiceClick();
    void OnMySkipClick();
    void OnTurnTimerEnd();
    bool IsMine(const QString& playerId) const { return !playerId.isEmpty() && playerId == myPlayerId; }

    Inject<SNL_IGameModel> gameModel{this};
    Inject<SNL_GameSignals> gameSignals{this};
    std::optional<SNL_JoinTableResVo> joinTableVo;
    std::optional<SNL_StartGameResVo> startGameVo;
    QString myPlayerId;
    int myPlayerNumber = 0;
    int numberOfPlayersAtStart = 0;
    double gameDurationTimer = 0;
    bool startGameDuration = false;
    SNL_TurnButtons buttons;
    RoutineHandle enablingPlayers;
    RoutineHandle resultOpening;
    RoutineHandle lateSeats;
};

} // namespace ostrel::snakesandladders
