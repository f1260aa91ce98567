#pragma once

#include "core/history/GameHistoryCellView.h"
#include "platform/json/JsonFields.h"
#include "ui/text/Label.h"

namespace ostrel::snakesandladders {

/// One entry of the game history.
struct SNL_GameHistoryCellVo {
    QString tableId;
    QString joinFee;
    int roomSize = 0;
    QString winLoseAmount;
    QString outcome;
    QString totalScore;
    QDateTime startedAt;
    QDateTime createdAt;

    bool IsWon() const { return outcome == u"won"; }
    void Fields(JsonFields& f);
};

class SNL_GameHistoryCellView : public GameHistoryCellView {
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
    SNL_GameHistoryCellVo gameHistoryCellVo;
};

} // namespace ostrel::snakesandladders
