/*
 * Declares a history cell that keeps its own copy of the entry and a mediator that reacts to its
 * clicks. The signal carries the record, so the mediator never reads the cell's private state.
 */
#pragma once

#include "core/history/GameHistoryCellView.h"
#include "core/views/MVK_EventMediator.h"
#include "games/megatournament/history/MT_GameHistoryCellVo.h"
#include "ui/buttons/Button.h"
#include "ui/text/Label.h"

namespace ostrel::megatournament {

/// One finished entry in the game history.
class MT_GameHistoryCellView : public GameHistoryCellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, dateTimeText)
    SCENE_REF(ostrel::Label, tournamentIdText)
    SCENE_REF(ostrel::Label, joinFeeText)
    SCENE_REF(ostrel::Label, winAmountText)
    SCENE_REF(ostrel::Button, viewButton)

public:
    using GameHistoryCellView::GameHistoryCellView;

    Signal<MT_GameHistoryCellVo> ViewClickAction;

    void Initialize(const Json& entry) override;
    // Redraws from the stored record; the overload that takes JSON fills the record first and then
    // calls this one.
    void Initialize();
    void RefreshCellView() override;

protected:
    void OnCreate() override;

private:
    // Holds default values until the first JSON entry is read.
    MT_GameHistoryCellVo gameHistoryCellVo;
};

/// Opens an entry's details.
class MT_GameHistoryCellMediator : public MVK_EventMediator {
public:
    ViewOf<MT_GameHistoryCellView> view{this};

protected:
    void OnRegister() override;

private:
    void OpenDetails(const MT_GameHistoryCellVo& entry);
};

} // namespace ostrel::megatournament
