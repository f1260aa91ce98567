#pragma once

#include "account/history/OSG_StatisticsStrip.h"
#include "core/panels/MVK_PagedListView.h"
#include "ui/choices/DropDown.h"

namespace ostrel::account {

class OSG_GameHistoryPopupView : public MVK_PagedListView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(DropDown, gamesListDropdown)
    SCENE_REF(ostrel::account::OSG_StatisticsStrip, statistics)
    /// The headings of the columns that differ from game to game.
    SCENE_LIST(Label, lables)

public:
    void SetHeadings(const QStringList& keys);

protected:
    void OnCreate() override;
};

} // namespace ostrel::account
