#pragma once

#include "platform/scene/SceneObject.h"

namespace ostrel {

class Injector;

/// The root of a scene that has a context of its own. The context is built before anything below is created.
class ContextView : public SceneObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ContextView(QQuickItem* parent = nullptr);
    ~ContextView() override;

    Context* GetContext() const { return ownContext.get(); }

protected:
    virtual std::unique_ptr<Context> CreateContext(std::shared_ptr<Injector> parent) = 0;

private:
    Context* Join(Context* enclosing) override;
    void Retire() override;

    std::unique_ptr<Context> ownContext;
};

} // namespace ostrel
