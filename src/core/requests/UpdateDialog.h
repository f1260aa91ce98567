#pragma once

#include "core/requests/MVK_DialogVo.h"

namespace ostrel {

class MVK_ILocalizationService;

/// The dialog that offers a version. Its update button leaves it open; the second button is the caller's to add.
MVK_ConfirmationPopupVo UpdateDialog(const MVK_ILocalizationService& texts, const QString& version,
                                     std::function<void()> update);

} // namespace ostrel
