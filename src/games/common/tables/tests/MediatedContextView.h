#pragma once

#include "platform/injection/Context.h"
#include "platform/scene/ContextView.h"

#include <memory>

namespace ostrel::games {

/// One view type and the mediator that a game's binder gives it.
template <class View, class Mediator>
struct Mediated {
};

/// A context that pairs each `Mediated<View, Mediator>` as the game does, and nothing else.
template <class... Pairs>
class MediatedContext : public Context {
public:
    using Context::Context;

protected:
    void SetUpBindings() override { (Bind(Pairs{}), ...); }

private:
    template <class View, class Mediator>
    void Bind(Mediated<View, Mediator>)
    {
        mediationBinder.Bind<View, Mediator>();
    }
};

/// Holds a test's views so that their mediators register with them, as under the game's own context.
template <class... Pairs>
class MediatedContextView : public ContextView {
public:
    using ContextView::ContextView;

protected:
    std::unique_ptr<Context> CreateContext(std::shared_ptr<Injector> parent) override
    {
        return std::make_unique<MediatedContext<Pairs...>>(std::move(parent));
    }
};

} // namespace ostrel::games
