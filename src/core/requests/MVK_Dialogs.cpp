/*
 * Builds the common dialogs on top of one another: each function takes a simpler dialog and
 * changes a few fields. They return the request by value and open nothing, so a caller can still
 * add actions and buttons before sending it.
 */
#include "core/requests/MVK_Dialogs.h"

namespace ostrel {

MVK_ConfirmationPopupVo Confirmation(const QString& heading, const QString& message, const QString& popupName)
{
    MVK_ConfirmationPopupVo dialog(popupName);
    dialog.Heading = heading;
    dialog.Message = message;
    return dialog;
}

// A change to `Confirmation` also reaches this dialog and `TextNotice`, which starts from it.
MVK_ConfirmationPopupVo Notice(const QString& heading, const QString& message, const QString& popupName)
{
    auto dialog = Confirmation(heading, message, popupName);
    dialog.YesButtonText = "Common_003";
    return dialog;
}

MVK_ConfirmationPopupVo TextNotice(const QString& heading, const QString& markup, const QString& popupName)
{
    auto dialog = Notice(heading, markup, popupName);
    // Both flags start as true and are cleared together, since the message is finished text and
    // not a key to look up.
    dialog.IsMessageKey = false;
    dialog.ShouldLocalizeMessage = false;
    return dialog;
}

MVK_ConfirmationPopupVo RetryDialog(const QString& popupName)
{
    auto dialog = Confirmation("Common_005", "Confirmation_029", popupName);
    dialog.YesButtonText = "Common_019";
    return dialog;
}

} // namespace ostrel
