/*
 * Builds one-button confirmation dialogs, either from text keys or around a finished message.
 */
#include "services/dialogs/Notice.h"

namespace ostrel::services {

MVK_ConfirmationPopupVo Notice(const QString& heading, const QString& message)
{
    MVK_ConfirmationPopupVo dialog;
    dialog.Heading = heading;
    dialog.Message = message;
    dialog.YesButtonText = "Common_003";
    return dialog;
}

MVK_ConfirmationPopupVo TextNotice(const QString& heading, const QString& markup)
{
    auto dialog = Notice(heading, markup);
    // Both flags concern the message alone, so the heading is still a key.
    dialog.IsMessageKey = false;
    dialog.ShouldLocalizeMessage = false;
    return dialog;
}

} // namespace ostrel::services
