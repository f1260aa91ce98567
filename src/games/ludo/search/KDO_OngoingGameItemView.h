/*
 * Declares a row that can be filled repeatedly by Init and reports clicks with the table it was
 * last given.
 */
#pragma once

#include "core/views/MVK_EventView.h"
#include "games/ludo/search/KDO_SearchRules.h"
#include "ui/buttons/Button.h"

namespace ostrel::ludo {

/// One search that others have under way.
class KDO_OngoingGameItemView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, betAmount)
    SCENE_REF(ostrel::Label, type)
    SCENE_REF(ostrel::Label, timer)
    SCENE_REF(ostrel::Button, playButton)

public:
    Signal<KDO_TableTypeVo> PlayClicked;

    using MVK_EventView::MVK_EventView;

    void Init(const KDO_OngoingSearch& search);

protected:
    void OnCreate() override;

private:
    // Holds a default record until the first Init, so the row should be filled before it can be
    // clicked.
    KDO_TableTypeVo table;
};

} // namespace ostrel::ludo
