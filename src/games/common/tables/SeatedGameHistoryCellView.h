#pragma once

#include "core/history/GameHistoryCellView.h"
#include "platform/json/JsonFields.h"
#include "ui/text/Label.h"

#include <QDateTime>

namespace ostrel::games {

/// One game of a numbered-seat table in the game history.
struct SeatedGameHistoryCellVo {
    QString tableId;
    QString joinFee;
    /// Where the server says it.
    int roomSize = 0;
    QString winLoseAmount;
    QString outcome;
    QString totalScore;
    QDateTime startedAt;
    QDateTime createdAt;

    bool IsWon() const { return outcome == u"won"; }
    void Fields(JsonFields& f);
};

/// The row of such a game: its time, table, fee and what it won or lost. A game's row derives from it, and may say
/// more of the table.
class SeatedGameHistoryCellView : public GameHistoryCellView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(ostrel::Label, dateTimeText)
    SCENE_REF(ostrel::Label, tableIdText)
    SCENE_REF(ostrel::Label, joinFeeText)
    SCENE_REF(ostrel::Label, winAmountText)

public:
    using GameHistoryCellView::GameHistoryCellView;

    void Initialize(const Json& entry) override;
    void RefreshCellView() override;

protected:
    /// The table's part of the row; the plain table id unless the game says more.
    virtual void SetTableText(const SeatedGameHistoryCellVo& game);

    SeatedGameHistoryCellVo gameHistoryCellVo;
};

} // namespace ostrel::games
