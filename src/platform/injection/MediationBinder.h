#pragma once

#include "platform/injection/Mediator.h"

#include <unordered_map>

struct QMetaObject;

namespace ostrel {

/// Knows which mediator a view of a class gets.
class MediationBinder {
public:
    /// Also serves the view's subclasses, unless they have a binding of their own.
    template <class View, class Class>
    void Bind()
    {
        if constexpr (requires(Class mediator) { mediator.view.Get(); }) {
            static_assert(std::is_convertible_v<View*, decltype(std::declval<Class>().view.Get())>,
                          "the mediator expects another kind of view");
        }
        factories[&View::staticMetaObject] = []() -> std::unique_ptr<Mediator> { return std::make_unique<Class>(); };
    }

    /// None when the class is not bound.
    std::unique_ptr<Mediator> CreateFor(const QMetaObject* viewClass) const;

private:
    std::unordered_map<const QMetaObject*, std::unique_ptr<Mediator> (*)()> factories;
};

} // namespace ostrel
