/*
 * Builds the web view request with a frame at the origin, sized like the stage at that moment.
 */
#include "core/requests/MVK_DialogVo.h"

#include "platform/scene/Stage.h"

namespace ostrel {

MVK_WebViewPopupVo::MVK_WebViewPopupVo()
    : MVK_DialogVo(MVK_PopupNames::WEB_VIEW_POPUP)
    , Rect({}, Stage::Get().Size())
{
}

} // namespace ostrel
