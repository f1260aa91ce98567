#pragma once

#include "platform/json/JsonFields.h"

#include <QDateTime>

namespace ostrel::megatournament {

/// One finished entry in the game history.
struct MT_GameHistoryCellVo {
    QString tournamentId;
    QString tournamentName;
    QString joinFee;
    QString score; ///< Shown as it comes.
    int entryNo = 0;
    QString winAmount;
    QDateTime endAt;

    /// Markup: each detail on a line of its own, the values lined up after the labels' tabs.
    QString DetailsText() const;
    void Fields(JsonFields& f);
};

} // namespace ostrel::megatournament
