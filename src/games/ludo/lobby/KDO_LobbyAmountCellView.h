#pragma once

#include "games/common/lobby/FreeGameAvailability.h"
#include "games/ludo/match/config/KDO_ConfigResponseVo.h"
#include "ui/buttons/Button.h"

namespace ostrel::ludo {

/// One tile of the lobby's grid of entry fees.
class KDO_LobbyAmountCellView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, button)
    /// Shown while the tile is chosen.
    SCENE_REF(QQuickItem, selectButtonSprite)
    SCENE_REF(ostrel::Label, joinAmountText)
    SCENE_REF(ostrel::Label, numberOfPlayersText)
    SCENE_REF(ostrel::games::FreeGameAvailability, freeGameAvailability)

public:
    /// Raised just before the tile shows itself chosen.
    Signal<KDO_TableTypeVo> Callback;

    using MVK_EventView::MVK_EventView;

    void Initialize(const KDO_TableTypeVo& table);
    bool IsFreeTable() const { return tableTypeVo.IsFreeTable(); }
    void OnButtonClicked();
    void SelectButton(bool isSelected);

protected:
    void OnCreate() override;

private:
    KDO_TableTypeVo tableTypeVo;
};

} // namespace ostrel::ludo
