#pragma once

#include "core/views/MVK_CellView.h"
#include "games/common/lobby/FreeGameAvailability.h"
#include "games/ludo/match/config/KDO_ConfigResponseVo.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Icon.h"
#include "ui/pictures/Surface.h"

namespace ostrel::ludo {

/// One table of the lobby's list. The whole row is its button.
class KDO_LobbyTableCellView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, tableButton)
    SCENE_REF(ostrel::Surface, tagImage)
    SCENE_REF(ostrel::Icon, tagIcon)
    SCENE_REF(ostrel::Label, tagText)
    SCENE_REF(QQuickItem, joinButtonImage)
    SCENE_REF(ostrel::Label, joinAmountText)
    /// The template shows the word between the two prizes together with this one.
    SCENE_REF(ostrel::Label, minWinAmountText)
    SCENE_REF(ostrel::Label, maxWinAmountText)
    SCENE_REF(ostrel::Label, numberOfPlayersText)
    SCENE_REF(ostrel::games::FreeGameAvailability, freeGameAvailability)

public:
    Signal<> TableClickEvent;
    KDO_TableTypeVo TableTypeVo;

    using MVK_CellView::MVK_CellView;

    void Initialize(const KDO_TableTypeVo& table);
    void RefreshCellView() override;

protected:
    void OnCreate() override;

private:
    void SetTag();
    QString JoinText() const;
};

} // namespace ostrel::ludo
