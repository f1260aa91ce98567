/*
 * Writes the build's version and leaves landscape each time the view is enabled; later changes of
 * orientation come from the panel manager.
 */
#include "core/panels/MVK_PanelManagerView.h"

#include "core/model/MVK_IAppModel.h"
#include "platform/scene/Stage.h"
#include "platform/text/Format.h"

namespace ostrel {

void MVK_PanelManagerView::SetLandscape(bool isLandscape)
{
    Stage::Get().SetLandscape(isLandscape);
}

void MVK_PanelManagerView::SetVersion()
{
    const MVK_BuildConfig& build = appModel->BuildConfig;
    versionText->SetText(Format("{0}{1}{2}.{3}", "", "Pro.", build.applicationVersion, build.bundleVersionCode));
}

void MVK_PanelManagerView::OnEnable()
{
    SetVersion();
    SetLandscape(false);
}

} // namespace ostrel
