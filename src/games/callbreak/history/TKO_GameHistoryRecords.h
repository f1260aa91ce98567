#pragma once

#include "platform/json/JsonFields.h"

#include <QDateTime>

namespace ostrel::callbreak {

/// One entry of Callbreak's game history.
struct TKO_GameHistoryCellVo {
    QString tableId;
    QString joinFee;
    double winLoseAmount = 0;
    QString outcome;
    bool active = false; ///< False when the player left before the end.
    QDateTime startedAt;

    bool IsWon() const { return outcome == u"won"; }
    /// Markup: the fee with the currency symbol, or `freeText` for none.
    QString GetJoinFee(const QString& freeText) const;
    /// Markup: the table's id, and `leftText` under it in yellow for a player who left.
    QString GetTableText(const QString& leftText) const;
    void Fields(JsonFields& f);
};

} // namespace ostrel::callbreak
