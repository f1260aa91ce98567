#pragma once

#include "platform/injection/Inject.h"
#include "platform/scene/SceneRef.h"

#include <QQuickItem>

namespace ostrel {

class Context;
class Mediator;

/// An item with a life: injected, created, enabled, started, updated, disabled, destroyed. The base of every view.
/// Stage::Instantiate brings one to life; `setVisible` on it or on any parent enables and disables it.
class SceneObject : public QQuickItem, public Owner, public Injectable {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SceneObject(QQuickItem* parent = nullptr);
    ~SceneObject() override;

    /// The item itself if it is a scene object, else its nearest ancestor that is one.
    static SceneObject* Enclosing(QQuickItem* item);

    bool IsActive() const { return active; }
    bool IsDestroyed() const { return destroying; }
    Mediator* GetMediator() const { return mediator.get(); }
    /// Asks for OnUpdate, here and in the mediator, in every frame in which the object is enabled.
    void SetUpdating(bool isUpdating);

protected:
    /// When the object is first shown, after its children and after its mediator has registered.
    virtual void OnCreate() { }
    virtual void OnEnable() { }
    /// Once, after the call that created the object has returned and before it is first drawn.
    virtual void OnStart() { }
    virtual void OnUpdate(double /*deltaTime*/) { }
    virtual void OnDisable() { }
    /// At the end of the frame in which a created object was destroyed, just before it is freed.
    virtual void OnDestroy() { }

    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void componentComplete() override;

private:
    friend class Stage;

    /// Takes the object into a context, and returns the context of its children.
    virtual Context* Join(Context* enclosing);
    virtual void Retire();
    void FollowVisibility();
    void Create();
    void Disable();
    void Start();
    void Update(double deltaTime);

    friend class ContextView;
    Context* context = nullptr;
    std::unique_ptr<Mediator> mediator;
    bool joined = false;
    bool created = false;
    bool active = false;
    bool started = false;
    bool updating = false;
    bool destroying = false;
};

/// Takes an item and all below it out of the scene at once; its memory is freed at the end of the frame.
/// Harmless when it is null or destroyed already.
void Destroy(QQuickItem* item);

} // namespace ostrel
