#pragma once

#include "platform/injection/Inject.h"

namespace ostrel {

class SceneObject;

/// Stands between one view and the rest of the application, from the view's creation until it is destroyed.
class Mediator : public Owner, public Injectable {
public:
    SceneObject* GetView() const { return mediated; }

protected:
    virtual void PreRegister() { }
    /// Before the view's own OnCreate.
    virtual void OnRegister() { }
    /// Listeners, routines and tweens end by themselves right after this.
    virtual void OnRemove() { }
    /// Each of these follows the view's hook of the same meaning.
    virtual void OnEnabled() { }
    virtual void OnDisabled() { }
    virtual void OnStart() { }
    /// Each frame, once the view has asked for it with SetUpdating.
    virtual void OnUpdate(double /*deltaTime*/) { }

private:
    friend class SceneObject;
    SceneObject* mediated = nullptr;
};

/// A mediator's view under its own class: `ViewOf<OSG_WalletPopupView> view{this};`.
template <class View>
class ViewOf {
public:
    explicit ViewOf(const Mediator* mediator)
        : mediator(mediator)
    {
    }

    View* Get() const { return static_cast<View*>(mediator->GetView()); }
    operator View*() const { return Get(); }
    View* operator->() const { return Get(); }
    View& operator*() const { return *Get(); }

private:
    const Mediator* mediator;
};

} // namespace ostrel
