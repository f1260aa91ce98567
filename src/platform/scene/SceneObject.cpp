/*
 * Leads a scene object and its mediator through their hooks, with flags that keep steps from
 * repeating. Join supplies the context and injector; after that, FollowVisibility creates the
 * object when it is first visible, then enables or disables it. The stage holds the queue for
 * Start and the signal behind Update, and Retire disables the object before ending both lifetimes.
 */
#include "platform/scene/SceneObject.h"

#include "platform/injection/Context.h"
#include "platform/scene/Stage.h"
#include "platform/signals/Log.h"

namespace ostrel {

SceneObject::SceneObject(QQuickItem* parent)
    : QQuickItem(parent)
{
}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Enclosing(QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (auto* object = qobject_cast<SceneObject*>(item))
            return object;
    }
    return nullptr;
}

void SceneObject::SetUpdating(bool isUpdating)
{
    if (std::exchange(updating, isUpdating) == isUpdating)
        return;
    if (updating)
        Listen(Stage::Get().updating, &SceneObject::Update);
    else
        StopListening(Stage::Get().updating);
}

void SceneObject::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // An item without a parent is being freed by Qt, which is no time for hooks.
    if (change == ItemVisibleHasChanged && parentItem())
        FollowVisibility();
}

void SceneObject::componentComplete()
{
    QQuickItem::componentComplete();
    if (Stage* stage = Stage::Find())
        stage->Notice(this);
}

Context* SceneObject::Join(Context* enclosing)
{
    joined = true;
    context = enclosing;
    // An object outside any context is served by the stage's injector.
    SetInjector(context ? context->injector : Stage::Get().GetInjector());
    return context;
}

void SceneObject::Retire()
{
    Disable();
    if (mediator) {
        Log::Contain("Mediator/OnRemove", [this] { mediator->OnRemove(); });
        mediator->EndLifetime();
    }
    EndLifetime();
}

void SceneObject::FollowVisibility()
{
    // Before Join there is no context to find a mediator in.
    if (!joined || destroying)
        return;
    if (!isVisible()) {
        Disable();
        return;
    }
    if (!created)
        Create();

    // Each hook may have hidden or destroyed the object.
    if (active || destroying || !isVisible())
        return;
    active = true;
    // Hiding and showing the object before its start leads here again; the flag in Start still
    // lets OnStart run only once.
    if (!started)
        Stage::Get().QueueStart(this);
    Log::Contain("SceneObject/OnEnable", [this] { OnEnable(); });
    if (mediator && active)
        Log::Contain("Mediator/OnEnabled", [this] { mediator->OnEnabled(); });
}

void SceneObject::Create()
{
    // Set before the hooks, which may change the visibility and so come back to FollowVisibility.
    created = true;
    if (context)
        mediator = context->mediationBinder.CreateFor(metaObject());
    if (mediator) {
        mediator->mediated = this;
        mediator->SetInjector(GetInjector());
        Log::Contain("Mediator/OnRegister", [this] {
            mediator->PreRegister();
            mediator->OnRegister();
        });
    }
    if (!destroying)
        Log::Contain("SceneObject/OnCreate", [this] { OnCreate(); });
}

void SceneObject::Disable()
{
    // Cleared first, so a hook that hides or retires the object does not disable it twice.
    if (!std::exchange(active, false))
        return;
    Log::Contain("SceneObject/OnDisable", [this] { OnDisable(); });
    if (mediator && mediator->IsAlive())
        Log::Contain("Mediator/OnDisabled", [this] { mediator->OnDisabled(); });
}

void SceneObject::Start()
{
    // If the object is hidden by now, started stays false and the next enabling queues it again.
    if (!active || std::exchange(started, true))
        return;
    Log::Contain("SceneObject/OnStart", [this] { OnStart(); });
    if (mediator && !destroying)
        Log::Contain("Mediator/OnStart", [this] { mediator->OnStart(); });
}

void SceneObject::Update(double deltaTime)
{
    if (!active || !started)
        return;
    OnUpdate(deltaTime);
    // OnUpdate may have disabled the object, and then the mediator is left out.
    if (mediator && active)
        mediator->OnUpdate(deltaTime);
}

void Destroy(QQuickItem* item)
{
    if (item)
        Stage::Get().Destroy(item);
}

} // namespace ostrel
