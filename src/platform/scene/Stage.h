#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <cstdint>
#include <future>

class QQmlComponent;

namespace ostrel {

class Injector;
class SpareBuild;
class SpareBuilder;
class Templates;

/// Gives the item the size of its parent, now and whenever that changes.
void FillParent(QQuickItem* item);

/// A scene on its way in. One that is held is compiled, but not created until its activation is allowed.
struct SceneLoad {
    QString name;
    bool allowActivation = true;
};

/// The screen with the scenes on it: creates scene objects from templates, and leads them through their life.
/// One exists at a time, and needs a Clock.
class Stage : public Screen, public Owner {
public:
    /// Runs on the new root item before any of its hooks.
    using Prepare = std::function<void(QQuickItem&)>;

    Stage();
    ~Stage() override;
    static Stage& Get();
    static Stage* Find();

    Signal<QString> SceneLoaded;
    Signal<QString> SceneUnloaded;
    /// When destroyed roots have been freed, or much else has, the allocator gives back to the system what it kept of
    /// them, on a thread of its own; this tells, a frame or so later, the milliseconds that took. Never heard where the
    /// allocator can't.
    Signal<double> Trimmed;

    Templates& GetTemplates() { return *templates; }
    /// The parent of the main scene's context: what the platform gives is bound here.
    const std::shared_ptr<Injector>& GetInjector() const { return injector; }
    /// The main scene's context; none before that scene is loaded.
    Context* MainContext() const;

    /// Creates a template under a parent. Its visible scene objects are created and enabled when this returns.
    /// Throws when the template is unknown or faulty.
    QQuickItem* Instantiate(const QString& name, QQuickItem* parent, const Prepare& prepare = {});
    QQuickItem* Instantiate(QQmlComponent* component, QQuickItem* parent, const Prepare& prepare = {});
    template <class T, class Source>
    T* Instantiate(const Source& source, QQuickItem* parent, const Prepare& prepare = {})
    {
        return static_cast<T*>(Expect(Instantiate(source, parent, prepare), T::staticMetaObject));
    }
    /// Brings to life the scene objects of an item that was made in C++ and has its parent.
    void Adopt(QQuickItem* item);
    void Destroy(QQuickItem* item);
    /// Builds a fresh copy of the template, a little at the end of each frame, for its next Instantiate to take
    /// instead of building one then. The copy is out of the scene and has no life until it is taken. A few templates
    /// keep theirs, those asked for most often, of equals the latest. None is kept while another scene is loaded beside
    /// the main one, unless `besideScene` asks for it: that is for a panel that the scene opens as it ends, and goes
    /// with the scene. The main scene's copies are built again once that scene is gone. With an `owner`, the copy also
    /// goes, untaken, once the last owner to ask for it is gone.
    void BuildSpare(QQmlComponent* component, bool besideScene = false, QObject* owner = nullptr);
    /// Work came in from outside the frames, a message from the server: the spares wait for quiet frames again, as
    /// after an adoption, so that they do not add to the frame that shows it.
    void PutOffSpares() { quietFrames = 0; }

    /// The scene "X" is the template "XScene". The main one is created at once and fills the canvas.
    void LoadMainScene(const QString& name);
    /// Loads a scene beside the main one and beneath it; SceneLoaded follows in a later frame.
    std::shared_ptr<SceneLoad> LoadScene(const QString& name, bool allowActivation = true);
    /// Destroys the scene at once, or gives up its load; SceneUnloaded follows in the next frame. Its memory is freed
    /// over the quiet frames after that.
    void UnloadScene(const QString& name);
    bool IsSceneLoaded(const QString& name) const { return scenes.value(name); }

    /// The spares kept now, built or on their way: the main scene's panels, and those asked for beside another scene.
    struct SpareCount {
        int forMainScene = 0;
        int besideScene = 0;
        /// Of both, those still being built.
        int unfinished = 0;
    };
    SpareCount CountSpares() const;
    /// Lets every spare go, so that what they cost can be told; each is built again when it is next asked for.
    void DropSpares();

private:
    friend class SceneObject;

    static QQuickItem* Expect(QQuickItem* item, const QMetaObject& type);
    Routine Load(std::shared_ptr<SceneLoad> load);
    void Join(QQuickItem* item, Context* context);
    bool IsDestroyed(const QQuickItem* item) const;
    void Notice(SceneObject* object);
    void QueueStart(SceneObject* object);
    void RequestStarts();
    void StartQueued();
    /// Scene objects that update, or starts, frees, a trim or spares that wait for frames.
    bool HasWorkForFrames() const;
    void FreeDestroyed();
    /// Whether it freed any.
    bool FreeRoots(bool all);
    void Trim();
    QQuickItem* TakeSpare(QQmlComponent* component, QQuickItem* parent);
    void BuildSpares();
    void DropLeastAskedSpare();

    struct Destroyed {
        QPointer<QQuickItem> root;
        QList<QPointer<SceneObject>> objects;
    };

    std::unique_ptr<Templates> templates;
    std::shared_ptr<Injector> injector;
    QQuickItem* sideLayer;
    QQuickItem* mainLayer;
    QQuickItem* limbo;
    Ref<QQuickItem> mainScene;
    QMap<QString, Ref<QQuickItem>> scenes;
    QMap<QString, RoutineHandle> loads;
    Signal<double> updating;
    QList<Weak<SceneObject>> strays;
    QList<Weak<SceneObject>> unstarted;
    QList<Destroyed> destroyed;
    /// Destroyed, their hooks run, and waiting to be freed; with the frame each was destroyed in.
    QList<std::pair<Destroyed, std::uint64_t>> unfreed;
    /// Spares are built under this hidden layer, which is the canvas's size.
    QQuickItem* spareLayer;
    std::unique_ptr<SpareBuilder> spareBuilder;
    /// The most recently asked for last.
    QList<std::shared_ptr<SpareBuild>> spares;
    /// How often each template's copy has been asked for.
    QHash<const QQmlComponent*, int> askedFor;
    /// The main scene's copies, given up while another scene is loaded.
    QList<QPointer<QQmlComponent>> resting;
    std::future<double> trimming;
    double lastTrim = -1e9;
    double lastSample = -1e9;
    /// The allocator's free bytes, the least since the last trim.
    std::size_t leastKept = SIZE_MAX;
    bool isTrimDue = false;
    int quietFrames = 0;
    int building = 0;
    bool startsRequested = false;
};

} // namespace ostrel
