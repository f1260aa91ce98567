#pragma once

#include "core/panels/MVK_DialogVo.h"

namespace ostrel::services {

/// A dialog with only an "Okay" button. Both texts are keys.
MVK_ConfirmationPopupVo Notice(const QString& heading, const QString& message);

/// The same with finished markup as its message, shown as it is written.
MVK_ConfirmationPopupVo TextNotice(const QString& heading, const QString& markup);

} // namespace ostrel::services
