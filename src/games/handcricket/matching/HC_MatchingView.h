#pragma once

#include "games/common/tables/SeatedMatchingView.h"
#include "games/handcricket/model/HC_GameSignals.h"
#include "games/handcricket/model/HC_IGameModel.h"

namespace ostrel::handcricket {

/// The overlay of a Hand Cricket table while the opponent is awaited, and then before each innings' first ball.
class HC_MatchingView : public games::SeatedMatchingView {
    Q_OBJECT
    QML_ELEMENT

public:
    using SeatedMatchingView::SeatedMatchingView;

protected:
    games::MatchingNames Names() const override;
    QString TableTypeId() const override { return gameModel->SelectedTable.tableTypeId; }
    QString JoinAmount() const override { return gameModel->SelectedTable.GetJoinAmount(); }
    QString WinAmount() const override { return gameModel->SelectedTable.GetWinAmount(); }
    void OnOtherPlayerLeft(const MVK_SocketVo& answer) override;
    /// Each innings has its own countdown, and the table screen shows the play when it ends.
    void OnGameStartCountdownEnded() override { gameSignals->OnInningsStartDone.Dispatch(); }
    void OnStart() override;

private:
    Inject<HC_IGameModel> gameModel{this};
    Inject<HC_GameSignals> gameSignals{this};
};

} // namespace ostrel::handcricket
