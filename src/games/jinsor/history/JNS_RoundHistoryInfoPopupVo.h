#pragma once

#include "core/requests/MVK_PanelVo.h"
#include "games/jinsor/protocol/JNS_HistoryRecords.h"
#include "games/jinsor/protocol/JNS_SocketConstants.h"

#include <QColor>

namespace ostrel::jinsor {

/// Opens the details of one round of the strip.
struct JNS_RoundHistoryInfoPopupVo : MVK_PopupVo {
    JNS_RoundHistoryInfoPopupVo()
        : MVK_PopupVo(JNS_PanelConstants::JNS_PopupNames::ROUND_HISTORY_INFO_POPUP, MVK_PanelConstants::DialogLayer)
    {
    }

    std::optional<JNS_RoundHistoryCellVo> RoundHistoryCellVo;
    QColor MultiplierColor = Qt::white;
};

} // namespace ostrel::jinsor
