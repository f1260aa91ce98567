#pragma once

#include "core/views/MVK_CellView.h"
#include "games/common/lobby/FreeGameAvailability.h"
#include "games/snakesandladders/model/SNL_IGameModel.h"
#include "ui/buttons/Button.h"
#include "ui/text/Label.h"

namespace ostrel::snakesandladders {

/// One table type of the lobby: the fee on its join button, the prize for two and for a full table, the players, the
/// players online and the day's free games.
class SNL_TableCellView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, tableButton)
    SCENE_REF(ostrel::Label, joinAmountText)
    SCENE_REF(ostrel::Label, fromWinAmountText)
    SCENE_REF(ostrel::Label, toWinAmountText)
    SCENE_REF(QQuickItem, toTitleTextObj)
    SCENE_REF(ostrel::Label, numberOfPlayersText)
    SCENE_REF(ostrel::Label, numberOfOnlinePlayersText)
    SCENE_REF(ostrel::games::FreeGameAvailability, freeGameAvailability)
    SCENE_REF(QQuickItem, joinButtonImage)

public:
    Signal<> TableClickEvent;
    SNL_TableTypeVo TableTypeVo;

    using MVK_CellView::MVK_CellView;

    void Initialize(const SNL_TableTypeVo& table);
    void RefreshCellView() override;

protected:
    void OnCreate() override;

private:
    void SetOnlineUserCount();
    QString JoinText() const;

    Inject<SNL_IGameModel> gameModel{this};
};

} // namespace ostrel::snakesandladders
