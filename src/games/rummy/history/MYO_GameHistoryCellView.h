#pragma once

#include "core/history/GameHistoryCellView.h"
#include "core/views/MVK_EventMediator.h"
#include "games/rummy/history/MYO_HistoryRecords.h"
#include "ui/buttons/Button.h"
#include "ui/text/Label.h"

namespace ostrel::rummy {

/// Rummy's row of the game history: the table, the amounts before and after, and the way to its rounds.
class MYO_GameHistoryCellView : public GameHistoryCellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, dateTimeText)
    SCENE_REF(ostrel::Label, tableIdText)
    SCENE_REF(ostrel::Label, startAmountText)
    SCENE_REF(ostrel::Label, endAmountText)
    SCENE_REF(ostrel::Button, viewButton)

public:
    /// The view button was pressed.
    Signal<> ViewClickAction;

    using GameHistoryCellView::GameHistoryCellView;

    const MYO_GameHistoryCellVo& Entry() const { return gameHistoryCellVo; }
    void Initialize(const Json& entry) override;
    void RefreshCellView() override;

protected:
    void OnCreate() override;

private:
    MYO_GameHistoryCellVo gameHistoryCellVo;
};

/// Opens the rounds of the row's table.
class MYO_GameHistoryCellMediator : public MVK_EventMediator {
public:
    ViewOf<MYO_GameHistoryCellView> view{this};

protected:
    void OnRegister() override;

private:
    void OpenRounds();
};

} // namespace ostrel::rummy
