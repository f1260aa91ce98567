/*
 * Declares the mediator of the game history, which keeps a separate store of pages for each kind
 * of game.
 */
#pragma once

#include "account/history/OSG_GameHistoryPopupView.h"
#include "core/history/GameHistoryRecords.h"
#include "core/panels/MVK_PagedListMediator.h"

namespace ostrel::account {

// The 8 must match the number of entries in Games, which is indexed by the tab.
class OSG_GameHistoryPopupMediator : public MVK_TabbedPagesMediator<MVK_GameHistoryResponseVo, MVK_GameHistoryType, 8> {
public:
    ViewOf<OSG_GameHistoryPopupView> view{this};

    int GetNumberOfCells() override;
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;
    void RequestPage(int list, const MVK_MetaVo& meta) override;
    void DrawSurroundings() override;
};

} // namespace ostrel::account
