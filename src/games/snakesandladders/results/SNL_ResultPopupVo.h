#pragma once

#include "core/requests/MVK_PanelVo.h"
#include "games/snakesandladders/model/SNL_Constants.h"
#include "games/snakesandladders/protocol/SNL_Records.h"

namespace ostrel::snakesandladders {

/// Opens the result over the table, in place of any earlier one.
struct SNL_ResultPopupVo : MVK_PopupVo {
    explicit SNL_ResultPopupVo(SNL_GameEndedResVo result)
        : MVK_PopupVo(SNL_PanelConstants::SNL_PopupNames::RESULT_POPUP)
        , gameEndedResVo(std::move(result))
    {
        IsCancelable = false;
        RemoveSamePanels = true;
    }

    SNL_GameEndedResVo gameEndedResVo;
};

} // namespace ostrel::snakesandladders
