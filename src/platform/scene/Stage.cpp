#include "platform/scene/Stage.h"

#include "platform/injection/Context.h"
#include "platform/routines/Clock.h"
#include "platform/scene/ContextView.h"
#include "platform/scene/Templates.h"
#include "platform/signals/Log.h"

#include <QScopedValueRollback>

namespace ostrel {
namespace {

Stage* current = nullptr;

QQuickItem* AddLayer(QQuickItem* canvas)
{
    auto* layer = new QQuickItem(canvas);
    FillParent(layer);
    return layer;
}

/// Siblings in order, children before parents.
void Collect(QQuickItem* item, QList<QPointer<SceneObject>>& objects)
{
    for (QQuickItem* child : item->childItems())
        Collect(child, objects);
    if (auto* object = qobject_cast<SceneObject*>(item))
        objects.append(object);
}

} // namespace

void FillParent(QQuickItem* item)
{
    QQuickItem* parent = item->parentItem();
    const auto fit = [item, parent] { item->setSize(parent->size()); };
    QObject::connect(parent, &QQuickItem::widthChanged, item, fit);
    QObject::connect(parent, &QQuickItem::heightChanged, item, fit);
    fit();
}

Stage::Stage()
    : templates(std::make_unique<Templates>())
    , injector(std::make_shared<Injector>())
    , sideLayer(AddLayer(Canvas()))
    , mainLayer(AddLayer(Canvas()))
    , limbo(AddLayer(Canvas()))
{
    if (current)
        throw std::logic_error("There is a Stage already");
    current = this;
    limbo->setVisible(false);

    Listen(Clock::Get().Updating, [this](double deltaTime) {
        StartQueued();
        updating.Dispatch(deltaTime);
    });
    Listen(Clock::Get().FrameEnding, [this] {
        StartQueued();
        FreeDestroyed();
    });
}

Stage::~Stage()
{
    StopAllRoutines();
    for (QQuickItem* scene : sideLayer->childItems())
        Destroy(scene);
    FreeDestroyed();
    for (QQuickItem* item : Canvas()->childItems() + mainLayer->childItems()) {
        if (item != sideLayer && item != mainLayer && item != limbo)
            Destroy(item);
    }
    FreeDestroyed();
    injector->Clear();
    current = nullptr;
}

Stage& Stage::Get()
{
    if (!current)
        throw std::logic_error("There is no Stage");
    return *current;
}

Stage* Stage::Find()
{
    return current;
}

Context* Stage::MainContext() const
{
    const auto* root = qobject_cast<ContextView*>(mainScene.Get());
    return root ? root->GetContext() : nullptr;
}

QQuickItem* Stage::Instantiate(const QString& name, QQuickItem* parent, const Prepare& prepare)
{
    return Instantiate(&templates->Get(name), parent, prepare);
}

QQuickItem* Stage::Instantiate(QQmlComponent* component, QQuickItem* parent, const Prepare& prepare)
{
    if (!component || !parent)
        throw std::logic_error("Instantiating takes a template and a parent");
    QQuickItem* item = [&] {
        const QScopedValueRollback depth(building, building + 1);
        return Templates::Build(*component, parent);
    }();
    if (prepare)
        prepare(*item);
    Adopt(item);
    return item;
}

void Stage::Adopt(QQuickItem* item)
{
    if (IsDestroyed(item))
        return;
    SceneObject* enclosing = SceneObject::Enclosing(item->parentItem());
    Join(item, enclosing && enclosing->joined ? enclosing->context : MainContext());

    QList<QPointer<SceneObject>> objects;
    Collect(item, objects);
    for (const auto& object : std::as_const(objects)) {
        if (object)
            object->FollowVisibility();
    }
}

void Stage::Destroy(QQuickItem* item)
{
    if (IsDestroyed(item))
        return;
    Destroyed entry{item};
    Collect(item, entry.objects);
    // All are marked before any hook runs, since a hook may destroy again.
    entry.objects.removeIf([](const auto& object) { return std::exchange(object->destroying, true); });
    destroyed.append(entry);
    for (const auto& object : std::as_const(entry.objects)) {
        if (object)
            object->Retire();
    }
    if (entry.root) {
        // Not left without a parent: the template's bindings may name one.
        item->setParentItem(limbo);
        item->setParent(limbo);
    }
}

void Stage::LoadMainScene(const QString& name)
{
    Instantiate(name + "Scene", mainLayer, [this](QQuickItem& root) {
        mainScene = &root;
        FillParent(&root);
    });
}

std::shared_ptr<SceneLoad> Stage::LoadScene(const QString& name, bool allowActivation)
{
    auto load = std::make_shared<SceneLoad>(SceneLoad{name, allowActivation});
    loads[name].Stop();
    loads[name] = StartRoutine(Load(load));
    return load;
}

void Stage::UnloadScene(const QString& name)
{
    loads.take(name).Stop();
    ostrel::Destroy(scenes.take(name));
    Schedule(0, [this, name] { SceneUnloaded.Dispatch(name); });
}

QQuickItem* Stage::Expect(QQuickItem* item, const QMetaObject& type)
{
    if (item->metaObject()->inherits(&type))
        return item;
    ostrel::Destroy(item);
    throw std::logic_error(std::string("The template's root is no ") + type.className());
}

Routine Stage::Load(std::shared_ptr<SceneLoad> load)
{
    const QString name = load->name + "Scene";
    if (!load->allowActivation)
        templates->Preload(name);
    co_await Until([&] { return load->allowActivation; });

    ostrel::Destroy(scenes.take(load->name));
    Instantiate(name, sideLayer, [&](QQuickItem& root) {
        scenes[load->name] = &root;
        FillParent(&root);
    });
    SceneLoaded.Dispatch(load->name);
}

void Stage::Join(QQuickItem* item, Context* context)
{
    if (auto* object = qobject_cast<SceneObject*>(item))
        context = object->joined ? object->context : object->Join(context);
    for (QQuickItem* child : item->childItems())
        Join(child, context);
}

bool Stage::IsDestroyed(const QQuickItem* item) const
{
    return limbo->isAncestorOf(item) || std::ranges::any_of(destroyed, [item](const Destroyed& entry) {
               return entry.root && (entry.root == item || entry.root->isAncestorOf(item));
           });
}

void Stage::Notice(SceneObject* object)
{
    // A Repeater or Loader may create views long after their template.
    if (building > 0)
        return;
    strays.append(object);
    RequestStarts();
}

void Stage::QueueStart(SceneObject* object)
{
    unstarted.append(object);
    RequestStarts();
}

void Stage::RequestStarts()
{
    // What is created between two frames could otherwise be drawn once before it has started.
    if (std::exchange(startsRequested, true))
        return;
    const auto start = [this] {
        startsRequested = false;
        StartQueued();
    };
    QMetaObject::invokeMethod(limbo, start, Qt::QueuedConnection);
}

void Stage::StartQueued()
{
    while (!strays.isEmpty() || !unstarted.isEmpty()) {
        for (const auto& stray : std::exchange(strays, {})) {
            if (stray && !stray->joined && Canvas()->isAncestorOf(stray))
                Adopt(stray);
        }
        for (const auto& object : std::exchange(unstarted, {})) {
            if (object)
                object->Start();
        }
    }
}

void Stage::FreeDestroyed()
{
    while (!destroyed.isEmpty()) {
        const QList<Destroyed> entries = std::exchange(destroyed, {});
        for (const Destroyed& entry : entries) {
            for (const auto& object : entry.objects) {
                if (object && object->created)
                    Log::Contain("SceneObject/OnDestroy", [&] { object->OnDestroy(); });
            }
        }
        for (const Destroyed& entry : entries) {
            delete entry.root;
            // One that had moved in from elsewhere does not go with the root.
            for (const auto& object : entry.objects)
                delete object;
        }
    }
}

} // namespace ostrel
