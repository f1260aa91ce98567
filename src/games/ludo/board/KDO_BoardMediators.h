/*
 * Declares the mediators that tie the board, its cells, its players and their seats to the match.
 * They share one base, which injects the match's signals, the gameplay model and the board model,
 * so each derived mediator adds only its typed view and its handlers. Their common entry point is
 * OnRegister, which all four concrete mediators override.
 */
#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/ludo/board/KDO_BoardView.h"
#include "games/ludo/board/KDO_PlayerSeat.h"
#include "games/ludo/match/model/KDO_IBoardModel.h"

namespace ostrel::ludo {

// Forward declarations are enough here, as these types are named only in Inject members and in a
// reference parameter; a source file that uses their members needs the full headers.
class KDO_GameSignals;
class KDO_IGameplayModel;
struct KDO_MovePawnResVo;

/// What the mediators of the match's scene depend on.
class KDO_SceneMediator : public MVK_EventMediator {
protected:
    Inject<KDO_GameSignals> gameSignals{this};
    Inject<KDO_IGameplayModel> gameplayModel{this};
    Inject<KDO_IBoardModel> boardModel{this};
};

/// Registers the scene in the board model. The cells, being the view's children, have their mediators by then.
class KDO_BoardMediator : public KDO_SceneMediator {
public:
    ViewOf<KDO_BoardView> view{this};

protected:
    void OnRegister() override;

private:
    void OnRotateTable(int angle);
    void SetWinningAmount();
    bool IsTournament() const;
    QString RoundEnd() const;
    Routine StartTimer(QString endTime);
};

class KDO_CellMediator : public KDO_SceneMediator {
public:
    ViewOf<KDO_Cell> view{this};

protected:
    void OnRegister() override;

private:
    void OnPawnCountChange();
};

class KDO_PlayerMediator : public KDO_SceneMediator {
public:
    ViewOf<KDO_Player> view{this};

protected:
    void OnRegister() override;

private:
    void UpdateRoundScore(const KDO_MovePawnResVo& reply, int queueCount);
    void OnDisableSeat();
};

class KDO_PlayerSeatMediator : public KDO_SceneMediator {
public:
    ViewOf<KDO_PlayerSeat> view{this};

protected:
    void OnRegister() override;

private:
    void OnTimerSound();
    void OnProfileButtonClick();
};

} // namespace ostrel::ludo
