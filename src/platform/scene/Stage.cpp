#include "platform/scene/Stage.h"

#include "platform/injection/Context.h"
#include "platform/routines/Clock.h"
#include "platform/scene/ContextView.h"
#include "platform/scene/Templates.h"
#include "platform/signals/Log.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QScopeGuard>
#include <QScopedValueRollback>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ostrel {
namespace {

Stage* current = nullptr;
/// Each spare is a whole panel, so only a few are kept.
constexpr int MaxSpares = 4;
/// What the spares may take of a frame.
constexpr int SpareMillisecondsAFrame = 2;
/// Spares wait for this many frames without a new scene object, so that they never slow an opening or a scroll.
constexpr int QuietFramesBeforeSpares = 3;
/// Freeing a whole scene takes milliseconds: it waits for a frame that builds nothing, and takes about this much of
/// each, so that a game's end does not free its scene in the frame that builds the screen after it.
constexpr double FreeMillisecondsAFrame = 1;
/// The longest that freeing waits for a quiet frame.
constexpr std::uint64_t FramesBeforeFreeing = 60;
/// A view destroyed every frame would otherwise keep the allocator trimming without pause.
constexpr double SecondsBetweenTrims = 1;
/// What the allocator may keep freed beyond the least it kept since the last trim. A screen watched for an hour
/// frees its texts, records and events in small pieces without ever freeing a root.
constexpr std::size_t KeptBytesBeforeTrim = std::size_t(1) << 20;
/// Reading the allocator's free bytes walks every arena under its lock, so it is not done every frame.
constexpr double SecondsBetweenSamples = 0.25;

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

/// A template built bit by bit outside the scene.
class SpareBuild : public QQmlIncubator {
public:
    SpareBuild(QQmlComponent* component, QQuickItem* parent)
        : QQmlIncubator(Asynchronous)
        , component(component)
        , parent(parent)
    {
    }

    ~SpareBuild() override
    {
        // One that is still being built is freed by the incubator, one that is finished is ours.
        if (!taken && isReady())
            delete object();
        clear();
    }

    QObject* Take()
    {
        taken = true;
        return object();
    }

    const QPointer<QQmlComponent> component;
    /// The one that asked for it last; when it goes untaken, so does the copy.
    QPointer<QObject> owner;
    bool isOwned = false;
    bool isBesideScene = false;

    bool IsOrphaned() const { return isOwned && !owner; }

protected:
    void setInitialState(QObject* object) override
    {
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        // Parented before its bindings run, as Templates::Build does.
        if (auto* item = qobject_cast<QQuickItem*>(object))
            item->setParentItem(parent);
    }

private:
    QQuickItem* parent;
    bool taken = false;
};

/// Drives the spares. The engine has it only while they are built: left there, it would make every other incubation
/// asynchronous too, such as the rows that a list view builds ahead, and they would wait for the spares' time.
class SpareBuilder : public QQmlIncubationController {
public:
    explicit SpareBuilder(QQmlEngine& engine)
        : engine(engine)
    {
    }

    /// Gives the engine this controller for as long as the returned value lives.
    auto Lend()
    {
        QQmlIncubationController* before = engine.incubationController();
        engine.setIncubationController(this);
        return qScopeGuard([this, before] { engine.setIncubationController(before); });
    }

private:
    QQmlEngine& engine;
};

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
    , spareLayer(AddLayer(Canvas()))
    , spareBuilder(std::make_unique<SpareBuilder>(templates->Engine()))
{
    if (current)
        throw std::logic_error("There is a Stage already");
    current = this;
    limbo->setVisible(false);
    // Hidden, so that a spare takes no input, is not drawn and runs no animation that follows its visibility before it
    // is shown. Being in the window already, taking it moves it without telling its whole tree of a new window.
    spareLayer->setVisible(false);

    Listen(Clock::Get().FrameBeginning, [this](double deltaTime) {
        StartQueued();
        updating.Dispatch(deltaTime);
    });
    Clock::Get().NeedFramesWhile(GetLifetime(), [this] { return HasWorkForFrames(); });
    Listen(Clock::Get().FrameEnding, [this] {
        StartQueued();
        FreeDestroyed();
        // A copy built from a game's templates would outlive the game and its texts.
        spares.removeIf([](const auto& spare) { return spare->IsOrphaned(); });
        // Freed in small pieces, a scene's memory mostly stays with the allocator unless it is asked for it.
        if (FreeRoots(false) && unfreed.isEmpty())
            isTrimDue = true;
        Trim();
        if (++quietFrames > QuietFramesBeforeSpares)
            BuildSpares();
    });
}

Stage::~Stage()
{
    // What is freed below asks for no more spares.
    spares.clear();
    spareBuilder.reset();
    StopAllRoutines();
    for (QQuickItem* scene : sideLayer->childItems())
        Destroy(scene);
    FreeDestroyed();
    FreeRoots(true);
    for (QQuickItem* item : Canvas()->childItems() + mainLayer->childItems()) {
        if (item != sideLayer && item != mainLayer && item != limbo && item != spareLayer)
            Destroy(item);
    }
    FreeDestroyed();
    FreeRoots(true);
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
    QQuickItem* item = TakeSpare(component, parent);
    if (!item) {
        const QScopedValueRollback depth(building, building + 1);
        item = Templates::Build(*component, parent);
    }
    if (prepare)
        prepare(*item);
    Adopt(item);
    return item;
}

void Stage::Adopt(QQuickItem* item)
{
    quietFrames = 0;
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

void Stage::BuildSpare(QQmlComponent* component, bool besideScene, QObject* owner)
{
    // A scene beside the main one, a game's, wants the memory more; the main scene's panels wait until it is gone.
    if (!spareBuilder || !component || !component->isReady() || (!scenes.isEmpty() && !besideScene))
        return;
    ++askedFor[component];
    const auto it =
        std::ranges::find_if(spares, [component](const auto& spare) { return spare->component == component; });
    if (it != spares.end()) {
        (*it)->owner = owner;
        (*it)->isOwned = owner;
        (*it)->isBesideScene = besideScene;
        spares.move(it - spares.begin(), spares.size() - 1);
        return;
    }
    auto spare = std::make_shared<SpareBuild>(component, spareLayer);
    spare->owner = owner;
    spare->isOwned = owner;
    spare->isBesideScene = besideScene;
    QQmlContext* context = component->creationContext();
    const auto lent = spareBuilder->Lend();
    component->create(*spare, context ? context : component->engine()->rootContext());
    spares.append(spare);
    if (spares.size() > MaxSpares)
        DropLeastAskedSpare();
}

void Stage::DropLeastAskedSpare()
{
    // A panel opened again and again keeps its copy through a run of others opened once, as on a log-out.
    const auto least = std::ranges::min_element(
        spares, {}, [this](const auto& spare) { return askedFor.value(spare->component.data()); });
    spares.erase(least);
}

Stage::SpareCount Stage::CountSpares() const
{
    SpareCount count;
    for (const auto& spare : spares) {
        ++(spare->isBesideScene ? count.besideScene : count.forMainScene);
        count.unfinished += spare->isLoading();
    }
    return count;
}

void Stage::DropSpares()
{
    spares.clear();
}

QQuickItem* Stage::TakeSpare(QQmlComponent* component, QQuickItem* parent)
{
    const auto it =
        std::ranges::find_if(spares, [component](const auto& spare) { return spare->component == component; });
    if (it == spares.end())
        return nullptr;
    const std::shared_ptr<SpareBuild> spare = *it;
    spares.erase(it);
    if (spare->isLoading()) {
        const QScopedValueRollback depth(building, building + 1);
        const auto lent = spareBuilder->Lend();
        spare->forceCompletion();
    }
    // One that failed is built again, which reports why.
    auto* item = spare->isReady() ? qobject_cast<QQuickItem*>(spare->object()) : nullptr;
    if (!item)
        return nullptr;
    spare->Take();
    item->setParentItem(parent);
    item->setParent(parent);
    return item;
}

void Stage::BuildSpares()
{
    if (std::ranges::none_of(spares, &SpareBuild::isLoading))
        return;
    const QScopedValueRollback depth(building, building + 1);
    const auto lent = spareBuilder->Lend();
    spareBuilder->incubateFor(SpareMillisecondsAFrame);
    spares.removeIf([](const auto& spare) { return spare->isError() || !spare->component; });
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
    if (scenes.isEmpty()) {
        for (const auto& spare : std::as_const(spares)) {
            if (!spare->isOwned && spare->component && !resting.contains(spare->component))
                resting.append(spare->component);
        }
    }
    spares.clear();
    loads[name].Stop();
    loads[name] = StartRoutine(Load(load));
    return load;
}

void Stage::UnloadScene(const QString& name)
{
    loads.take(name).Stop();
    ostrel::Destroy(scenes.take(name));
    // Those left were asked for beside it. The main scene's, given up for it, are built again.
    spares.clear();
    if (scenes.isEmpty()) {
        for (QQmlComponent* component : std::exchange(resting, {}))
            BuildSpare(component);
    }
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
            if (stray && !stray->joined && Canvas()->isAncestorOf(stray) && !spareLayer->isAncestorOf(stray))
                Adopt(stray);
        }
        for (const auto& object : std::exchange(unstarted, {})) {
            if (object)
                object->Start();
        }
    }
}

bool Stage::HasWorkForFrames() const
{
    return updating.HasListeners() || !strays.isEmpty() || !unstarted.isEmpty() || !destroyed.isEmpty()
        || !unfreed.isEmpty() || isTrimDue || trimming.valid() || std::ranges::any_of(spares, &SpareBuild::isLoading);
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
        for (const Destroyed& entry : entries)
            unfreed.append({entry, Clock::Get().Frame()});
    }
}

bool Stage::FreeRoots(bool all)
{
    // Destroyed, a root is out of the scene and without life: only its memory is left.
    const bool hasBuilt = quietFrames == 0;
    QElapsedTimer spent;
    spent.start();
    bool hasFreed = false;
    while (!unfreed.isEmpty()) {
        const bool isDue = Clock::Get().Frame() - unfreed.first().second >= FramesBeforeFreeing;
        const bool hasTime = !hasBuilt && spent.nsecsElapsed() < FreeMillisecondsAFrame * 1e6;
        if (!all && !isDue && !hasTime)
            break;
        const Destroyed entry = unfreed.takeFirst().first;
        delete entry.root;
        // One that had moved in from elsewhere does not go with the root.
        for (const auto& object : entry.objects)
            delete object;
        hasFreed = true;
    }
    return hasFreed;
}

void Stage::Trim()
{
#ifdef __GLIBC__
    if (trimming.valid()) {
        if (trimming.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        Trimmed.Dispatch(trimming.get());
    }
    const double now = Clock::Get().RealTime();
    if (now - lastTrim < SecondsBetweenTrims)
        return;
    if (!isTrimDue && now - lastSample < SecondsBetweenSamples)
        return;
    lastSample = now;
    const std::size_t kept = mallinfo2().fordblks;
    leastKept = std::min(leastKept, kept);
    if (!isTrimDue && kept - leastKept < KeptBytesBeforeTrim)
        return;
    isTrimDue = false;
    lastTrim = now;
    leastKept = kept;
    // It walks the whole heap under the allocator's lock, a millisecond or more: begun as a frame ends, it mostly runs
    // while this thread waits for the next frame.
    trimming = std::async(std::launch::async, [] {
        QElapsedTimer spent;
        spent.start();
        malloc_trim(0);
        return double(spent.nsecsElapsed()) / 1e6;
    });
#endif
}

} // namespace ostrel
