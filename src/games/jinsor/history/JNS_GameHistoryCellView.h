#pragma once

#include "core/history/GameHistoryCellView.h"
#include "games/jinsor/protocol/JNS_HistoryRecords.h"
#include "ui/text/Label.h"

namespace ostrel::jinsor {

/// One round of the player's own in the game history: when, which round and its crash, the stake, the cash-out.
class JNS_GameHistoryCellView : public GameHistoryCellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, dateTimeText)
    SCENE_REF(ostrel::Label, roundText)
    SCENE_REF(ostrel::Label, betAmountText)
    SCENE_REF(ostrel::Label, cashoutText)

public:
    using GameHistoryCellView::GameHistoryCellView;

    void Initialize(const Json& entry) override;
    void RefreshCellView() override;
    const JNS_GameHistoryCellVo& GameHistoryCellVo() const { return gameHistoryCellVo; }

private:
    JNS_GameHistoryCellVo gameHistoryCellVo;
};

} // namespace ostrel::jinsor
