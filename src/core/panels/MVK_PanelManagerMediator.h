#pragma once

#include "core/panels/MVK_PanelManagerView.h"
#include "core/panels/MVK_PanelView.h"
#include "core/views/MVK_EventMediator.h"

namespace ostrel {

/// Opens, closes and clears every panel, and keeps the history of screens.
class MVK_PanelManagerMediator : public MVK_EventMediator {
public:
    using Request = std::shared_ptr<MVK_IPanelVo>;

    ViewOf<MVK_PanelManagerView> view{this};

    /// Compiles a built-in template in the background, and then opens it.
    Routine LoadAsyncFromResources(Request panelVo);

protected:
    void OnRegister() override;

private:
    void OnOpenPanel(const Request& panelVo);
    void OnClosePanel(MVK_IPanelView* panelView);
    void OnClearLayer(int layer);
    void OnClearAllLayers();
    void OnGoBack();
    void OnLandscape(bool isLandscape);

    bool HasLayer(const char* operation, int index) const;
    void LoadFromResources(const Request& panelVo);
    void CreatePanel(const Request& panelVo, QQmlComponent& panelTemplate);
    void RemoveSamePanels(const MVK_IPanelVo& panelVo);
    void RemoveLayer(int index);
    void RemoveAllPanels();
    void RemoveLastByName(const MVK_IPanelVo& panelVo);
    void RemovePanel(QQuickItem* panel);

    QList<Weak<MVK_PanelView>> panelViews;
};

} // namespace ostrel
