#pragma once

#include "core/panels/MVK_PanelView.h"
#include "core/widgets/MVK_ButtonLoader.h"

namespace ostrel::account {

/// A popup that changes a part of the profile. A subclass makes `saveButton` interactable while its entries are valid.
class OSG_ProfileFormView : public MVK_PanelView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(Button, closeButton)
    SCENE_REF(Button, saveButton)
    SCENE_REF(MVK_ButtonLoader, saveButtonLoader)

public:
    Signal<> OnCloseClickEvent;
    Signal<> OnSaveClickEvent;

protected:
    void OnCreate() override;
};

} // namespace ostrel::account
