#pragma once

#include "core/requests/MVK_DialogVo.h"

namespace ostrel {

/// A dialog with a heading and a message, both keys, and no button yet.
MVK_ConfirmationPopupVo Confirmation(const QString& heading, const QString& message,
                                     const QString& popupName = MVK_PopupNames::CONFIRMATION_POPUP);

/// A dialog with only an "Okay" button. Both texts are keys.
MVK_ConfirmationPopupVo Notice(const QString& heading, const QString& message,
                               const QString& popupName = MVK_PopupNames::CONFIRMATION_POPUP);

/// The same with finished markup as its message, shown as it is written.
MVK_ConfirmationPopupVo TextNotice(const QString& heading, const QString& markup,
                                   const QString& popupName = MVK_PopupNames::CONFIRMATION_POPUP);

/// "Something went wrong", with a "Retry" button; the caller adds its actions and a second button.
MVK_ConfirmationPopupVo RetryDialog(const QString& popupName = MVK_PopupNames::CONFIRMATION_POPUP);

} // namespace ostrel
