#pragma once

#include "platform/signals/Signal.h"

namespace ostrel {

class MVK_IPanelView;
struct MVK_IPanelVo;

class MVK_PanelSignals {
public:
    /// The view exists when the dispatch returns.
    Signal<std::shared_ptr<MVK_IPanelVo>> OpenPanel;
    /// With the panel's hide animation; clearing destroys at once.
    Signal<MVK_IPanelView*> ClosePanel;
    Signal<int> ClearLayer;
    Signal<> ClearAllLayers;
    Signal<> GoBack;
    Signal<bool> SetLandscape;
};

} // namespace ostrel
