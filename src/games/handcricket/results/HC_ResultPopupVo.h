#pragma once

#include "core/requests/MVK_PanelVo.h"
#include "games/handcricket/model/HC_Constants.h"
#include "games/handcricket/protocol/HC_Records.h"

namespace ostrel::handcricket {

/// Opens the result over the table, in place of any earlier one.
struct HC_ResultPopupVo : MVK_PopupVo {
    explicit HC_ResultPopupVo(HC_GameEndedResVo result)
        : MVK_PopupVo(HC_PanelConstants::HC_PopupNames::RESULT_POPUP)
        , gameEndedResVo(std::move(result))
    {
        IsCancelable = false;
        RemoveSamePanels = true;
    }

    HC_GameEndedResVo gameEndedResVo;
};

} // namespace ostrel::handcricket
