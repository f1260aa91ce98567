#pragma once

#include "core/history/GameHistoryCellView.h"
#include "core/views/MVK_EventMediator.h"
#include "games/tresko/history/TRO_HistoryRecords.h"
#include "ui/buttons/Button.h"
#include "ui/text/Label.h"

namespace ostrel::tresko {

/// One past Tresko table in the account's game history: when, which table, the stack it began and ended with; a
/// press opens its rounds.
class TRO_GameHistoryCellView : public GameHistoryCellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, dateTimeText)
    SCENE_REF(ostrel::Label, tableIdText)
    SCENE_REF(ostrel::Label, startAmountText)
    SCENE_REF(ostrel::Label, endAmountText)
    SCENE_REF(ostrel::Button, viewButton)

public:
    Signal<> ViewClickAction;

    using GameHistoryCellView::GameHistoryCellView;

    void Initialize(const Json& entry) override;
    void RefreshCellView() override;
    const TRO_GameHistoryCellVo& Entry() const { return gameHistoryCellVo; }

protected:
    void OnCreate() override;

private:
    TRO_GameHistoryCellVo gameHistoryCellVo;
};

class TRO_GameHistoryCellMediator : public MVK_EventMediator {
public:
    ViewOf<TRO_GameHistoryCellView> view{this};

protected:
    void OnRegister() override;
};

} // namespace ostrel::tresko
