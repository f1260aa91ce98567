#pragma once

#include "core/config/MVK_Assets.h"
#include "core/profile/SignInRecords.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/session/MVK_PlayerInfoVo.h"

// The requests of the panels that show a record. They lie apart so that the other requests stay light to include.

namespace ostrel {

struct MVK_VerifyOtpScreenVo : MVK_ScreenVo {
    /// The request that has just been answered, with the number being verified.
    MVK_LoginRequestVo LoginRequestVo;
};

struct MVK_BannerPopupVo : MVK_DialogVo {
    MVK_BannerPopupVo()
        : MVK_DialogVo(MVK_PopupNames::BANNER_POPUP)
    {
    }

    MVK_Banner Banner;
};

struct MVK_LearningsPopupVo : MVK_DialogVo {
    explicit MVK_LearningsPopupVo(const QList<MVK_Learning>& learnings, const QString& name = {})
        : MVK_DialogVo(name.isEmpty() ? MVK_PopupNames::LEARNINGS_POPUP : name)
        , Learnings(learnings)
    {
    }

    QList<MVK_Learning> Learnings;
};

/// Another player's card. Each game names its own template.
struct MVK_PlayeInfoPopupVo : MVK_PopupVo {
    using MVK_PopupVo::MVK_PopupVo;

    MVK_PlayerInfoVo playerInfoVo;
};

} // namespace ostrel
