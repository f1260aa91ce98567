#pragma once

#include "core/history/GameHistoryCellView.h"
#include "core/views/MVK_EventMediator.h"
#include "platform/json/JsonFields.h"
#include "ui/text/Label.h"

namespace ostrel::handcricket {

/// One entry of the game history.
struct HC_GameHistoryCellVo {
    QString tableId;
    QString joinFee;
    QString winLoseAmount;
    QString outcome;
    QString totalScore;
    QDateTime startedAt;
    QDateTime createdAt;

    bool IsWon() const { return outcome == u"won"; }
    void Fields(JsonFields& f);
};

class HC_GameHistoryCellView : public GameHistoryCellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, dateTimeText)
    SCENE_REF(ostrel::Label, tableIdText)
    SCENE_REF(ostrel::Label, joinFeeText)
    SCENE_REF(ostrel::Label, winAmountText)

public:
    using GameHistoryCellView::GameHistoryCellView;

    void Initialize(const Json& entry) override;
    void RefreshCellView() override;

private:
    HC_GameHistoryCellVo gameHistoryCellVo;
};

/// The row fills itself.
class HC_GameHistoryCellMediator : public MVK_EventMediator {
public:
    ViewOf<HC_GameHistoryCellView> view{this};
};

} // namespace ostrel::handcricket
