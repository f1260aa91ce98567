#pragma once

#include "platform/scene/SceneObject.h"

namespace ostrel {

class Device;

/// Opens the links of the label that is its parent: `Label { MVK_TextLinkOpener {} }`.
/// The device decides which schemes may be opened.
class MVK_TextLinkOpener : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneObject::SceneObject;

protected:
    void OnCreate() override;

private:
    Inject<Device> device{this};
};

} // namespace ostrel
