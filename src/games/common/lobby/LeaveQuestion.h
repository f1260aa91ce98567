#pragma once

#include "core/requests/MVK_Dialogs.h"

namespace ostrel::games {

/// The dialog that asks before a search or a table is left, with the keys of its two buttons: most games have "Yes"
/// and "No", and some the other way round. The caller adds its actions.
inline MVK_ConfirmationPopupVo LeaveQuestion(const QString& popupName = MVK_PopupNames::CONFIRMATION_POPUP,
                                             const QString& yesKey = "Common_014", const QString& noKey = "Common_015")
{
    auto dialog = Confirmation("Confirmation_045", "Confirmation_058", popupName);
    dialog.YesButtonText = yesKey;
    dialog.NoButtonText = noKey;
    dialog.IsCancelable = true;
    return dialog;
}

} // namespace ostrel::games
