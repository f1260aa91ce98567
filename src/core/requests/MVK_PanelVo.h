#pragma once

#include "core/requests/MVK_PanelConstants.h"

#include <functional>

namespace ostrel {

class MVK_PanelView;

/// A request to open a panel.
struct MVK_IPanelVo {
    virtual ~MVK_IPanelVo() = default;

    /// The template's name. One that contains "Bundle" must be unlocked by the loaded game's content bundle.
    QString Name;
    int LayerIndex = MVK_PanelConstants::ScreenLayer;
    bool IsCancelable = false;
    /// What to destroy first: the layer's panels whose names contain this name; the whole layer; every layer.
    bool RemoveSamePanels = true;
    bool RemoveLayer = false;
    bool RemoveAll = false;
    /// Runs when the view starts. Keep the view as a `Weak<MVK_PanelView>`.
    std::function<void(MVK_PanelView*)> OnCreated;
};

struct MVK_PanelVo : MVK_IPanelVo {
    explicit MVK_PanelVo(const QString& name = {}, int layerIndex = MVK_PanelConstants::ScreenLayer)
    {
        Name = name;
        LayerIndex = layerIndex;
    }
};

struct MVK_ScreenVo : MVK_PanelVo {
    explicit MVK_ScreenVo(const QString& name = {}, int layerIndex = MVK_PanelConstants::ScreenLayer)
        : MVK_PanelVo(name, layerIndex)
    {
        RemoveLayer = true;
    }
};

struct MVK_PopupVo : MVK_PanelVo {
    explicit MVK_PopupVo(const QString& name = {}, int layerIndex = MVK_PanelConstants::PopupLayer)
        : MVK_PanelVo(name, layerIndex)
    {
    }
};

} // namespace ostrel
