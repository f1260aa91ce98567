#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/megatournament/board/MT_BoardView.h"
#include "games/megatournament/board/MT_PlayerSeat.h"
#include "games/megatournament/game/MT_GameActor.h"

namespace ostrel::megatournament {

using MT_SceneMediator = MT_GameActor<MVK_EventMediator>;

/// Registers the scene in the board model. The cells, being the view's children, have their mediators by then.
class MT_BoardMediator : public MT_SceneMediator {
public:
    ViewOf<MT_BoardView> view{this};

protected:
    void OnRegister() override;

private:
    void OnRotateTable(int angle);
    void ShowPrizePool();
};

class MT_CellMediator : public MT_SceneMediator {
public:
    ViewOf<MT_Cell> view{this};

protected:
    void OnRegister() override;
};

/// Keeps the player's score board up with every move answer, as its animation starts.
class MT_PlayerMediator : public MT_SceneMediator {
public:
    ViewOf<MT_Player> view{this};

protected:
    void OnRegister() override;

private:
    void UpdateRoundScore(const MT_MovePawnResVo& reply, int queueCount);
    void OnDisableSeat();
};

class MT_PlayerSeatMediator : public MT_SceneMediator {
public:
    ViewOf<MT_PlayerSeat> view{this};

protected:
    void OnRegister() override;
};

} // namespace ostrel::megatournament
