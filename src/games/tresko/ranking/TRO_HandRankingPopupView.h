#pragma once

#include "core/panels/MVK_ScrollView.h"
#include "core/views/MVK_EventMediator.h"
#include "games/tresko/ranking/TRO_HandRankingVo.h"
#include "ui/buttons/Button.h"
#include "ui/lists/RecyclingList.h"

namespace ostrel::tresko {

/// The six hand ranks, best first, each with its highest and lowest hand.
class TRO_HandRankingPopupView : public MVK_ScrollView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, closeButton)

public:
    using MVK_ScrollView::MVK_ScrollView;

    Signal<> CloseClickAction;

protected:
    void OnCreate() override;
};

/// The list's rows come from its own record; nothing is fetched.
class TRO_HandRankingPopupMediator : public MVK_EventMediator, public ListDelegate {
public:
    ViewOf<TRO_HandRankingPopupView> view{this};

    int GetNumberOfCells() override { return int(handRankingVo.items.size()); }
    double GetCellViewSize(int) override;
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;

private:
    TRO_HandRankingVo handRankingVo;
};

} // namespace ostrel::tresko
