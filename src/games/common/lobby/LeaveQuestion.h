#pragma once

#include "core/panels/MVK_DialogVo.h"

namespace ostrel::games {

/// The dialog that asks before a search or a table is left. The caller adds its actions.
inline MVK_ConfirmationPopupVo LeaveQuestion(const QString& popupName = MVK_PopupNames::CONFIRMATION_POPUP)
{
    MVK_ConfirmationPopupVo dialog(popupName);
    dialog.Heading = "Confirmation_045";
    dialog.Message = "Confirmation_058";
    dialog.YesButtonText = "Common_014";
    dialog.NoButtonText = "Common_015";
    dialog.IsCancelable = true;
    return dialog;
}

} // namespace ostrel::games
