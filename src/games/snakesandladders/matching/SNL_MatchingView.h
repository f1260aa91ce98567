#pragma once

#include "games/common/tables/SeatedMatchingView.h"
#include "games/snakesandladders/model/SNL_GameSignals.h"
#include "games/snakesandladders/model/SNL_IGameModel.h"

namespace ostrel::snakesandladders {

/// The overlay of a Snakes and Ladders table while its players gather and then count down to the first turn.
class SNL_MatchingView : public games::SeatedMatchingView {
    Q_OBJECT
    QML_ELEMENT

public:
    using SeatedMatchingView::SeatedMatchingView;

protected:
    games::MatchingNames Names() const override;
    QString TableTypeId() const override { return gameModel->SelectedTable.tableTypeId; }
    QString JoinAmount() const override { return gameModel->SelectedTable.GetJoinAmount(); }
    QString WinAmount() const override { return gameModel->SelectedTable.GetTotalWinAmount(); }
    void OnOtherPlayerLeft(const MVK_SocketVo& answer) override;
    void OnStart() override;

private:
    Inject<SNL_IGameModel> gameModel{this};
    Inject<SNL_GameSignals> gameSignals{this};
};

} // namespace ostrel::snakesandladders
