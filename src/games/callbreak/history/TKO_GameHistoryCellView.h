/*
 * Splits a history row into a view, which holds the record and its labels, and a mediator, which
 * opens panels. The two meet only in a signal that carries a table id.
 */
#pragma once

#include "core/history/GameHistoryCellView.h"
#include "core/views/MVK_EventMediator.h"
#include "games/callbreak/history/TKO_GameHistoryRecords.h"
#include "ui/buttons/Button.h"
#include "ui/text/Label.h"

namespace ostrel::callbreak {

/// One past game in the account's game history; a press opens its scoreboard.
class TKO_GameHistoryCellView : public GameHistoryCellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, dateTimeText)
    SCENE_REF(ostrel::Label, tableIdText)
    SCENE_REF(ostrel::Label, entryAmountText)
    SCENE_REF(ostrel::Label, winOrLossText)
    SCENE_REF(ostrel::Button, viewButton)

public:
    Signal<QString> ViewClickAction;

    using GameHistoryCellView::GameHistoryCellView;

    // Replaces the stored record and redraws at once.
    void Initialize(const Json& entry) override;
    // Needs no JSON, as it draws from the stored record.
    void RefreshCellView() override;

protected:
    void OnCreate() override;

private:
    // Kept after `Initialize` because a later redraw and the button's press read it.
    TKO_GameHistoryCellVo gameHistoryCellVo;
};

class TKO_GameHistoryCellMediator : public MVK_EventMediator {
public:
    ViewOf<TKO_GameHistoryCellView> view{this};

protected:
    void OnRegister() override;
};

} // namespace ostrel::callbreak
