#pragma once

#include "platform/scene/ContextView.h"

namespace ostrel::ludo {

/// The root of the match's scene.
class KDO_GameRoot : public ContextView {
    Q_OBJECT
    QML_ELEMENT

protected:
    std::unique_ptr<Context> CreateContext(std::shared_ptr<Injector> parent) override;
    void OnCreate() override;
};

} // namespace ostrel::ludo
