#pragma once

#include "platform/injection/Context.h"
#include "platform/scene/ContextView.h"

#include <functional>

namespace ostrel::test {

/// A scene root whose context pairs views with mediators as a module's binder does, for a test of a view with its
/// mediator:
///
///     auto* root = new BoundContextView(parent, [](MediationBinder& m) { m.Bind<ExampleView, ExampleMediator>(); });
///     stage.Adopt(root);
///     stage.Instantiate<ExampleView>(QString("Example"), root);
class BoundContextView : public ContextView {
public:
    using Bindings = std::function<void(MediationBinder&)>;

    BoundContextView(QQuickItem* parent, Bindings bindings)
        : ContextView(parent)
        , bindings(std::move(bindings))
    {
    }

protected:
    std::unique_ptr<Context> CreateContext(std::shared_ptr<Injector> parent) override
    {
        return std::make_unique<BoundContext>(std::move(parent), bindings);
    }

private:
    class BoundContext : public Context {
    public:
        BoundContext(std::shared_ptr<Injector> parent, Bindings bindings)
            : Context(std::move(parent))
            , bindings(std::move(bindings))
        {
        }

    protected:
        void SetUpBindings() override { bindings(mediationBinder); }

    private:
        Bindings bindings;
    };

    Bindings bindings;
};

} // namespace ostrel::test
