/*
 * Declares the record of one history entry and the cell view that shows it. The view holds its own
 * record, which Initialize replaces and RefreshCellView reads.
 */
#pragma once

#include "core/history/GameHistoryCellView.h"
#include "platform/json/JsonFields.h"
#include "ui/text/Label.h"

namespace ostrel::ludo {

/// One entry of Ludo's game history.
struct KDO_GameHistoryCellVo {
    QString tableId;
    // Held as text and converted to a number only when it is shown.
    QString joinFee;
    QString gameType;
    QString outcome;
    double winLoseAmount = 0;
    int roomSize = 0;
    QDateTime createdAt;

    // Raises the first letter only: "quick" becomes "Quick", and an empty type stays empty.
    QString GameType() const { return gameType.left(1).toUpper() + gameType.mid(1); }
    // The comparison is exact, so "Won" would not count.
    bool IsWon() const { return outcome == u"won"; }
    void Fields(JsonFields& f);
};

class KDO_GameHistoryCellView : public GameHistoryCellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, dateTimeText)
    SCENE_REF(ostrel::Label, tableIdText)
    SCENE_REF(ostrel::Label, entryAmountText)
    SCENE_REF(ostrel::Label, winOrLossText)

public:
    using GameHistoryCellView::GameHistoryCellView;

    void Initialize(const Json& entry) override;
    void RefreshCellView() override;

private:
    KDO_GameHistoryCellVo gameHistoryCellVo;
};

} // namespace ostrel::ludo
