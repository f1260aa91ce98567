/*
 * Drives a Stage by a manual clock and checks the order in which scene objects come to life, get
 * their mediators and are freed. Probes write their hooks into one shared trace, which Take
 * returns and empties, so an expectation sees what has happened since the last one. Built counts
 * finished copies instead, which tells a spare that was taken from a template that was built
 * again. Frames pass when a test steps or advances the clock, and the runs of ten steps give
 * spares the time to be built.
 */
#include "platform/scene/Stage.h"
#include "platform/injection/Context.h"
#include "platform/routines/Clock.h"
#include "platform/scene/ContextView.h"
#include "platform/scene/Templates.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QThread>
#include <QtTest/QTest>
#include <gmock/gmock.h>
#include <memory>
#include <vector>

namespace ostrel::stagetest {

QStringList trace;

// Writes a hook as the object's name and the hook's, such as "a.create", so the tests name the
// objects whose order they check.
class Probe : public SceneObject {
    Q_OBJECT
    SCENE_OPTIONAL(QQuickItem, part)

public:
    Signal<> Poked;
    void Note(const QString& hook) { trace.append(objectName() + "." + hook); }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate(double) override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// Without `needed` the template fails to build, while `part` of the base may stay unset.
class Wired : public Probe {
    Q_OBJECT
    SCENE_REF(QQuickItem, needed)
};

/// Counts how often its template is built.
class Built : public Probe {
    Q_OBJECT

public:
    // Finished builds, never lowered, whereas `alive` falls again as objects are freed. Both
    // outlive a test, so one that reads them sets them to 0 first.
    static inline int count = 0;
    static inline int alive = 0;

    // Subtracts 1 only for an object that was completed, so one destroyed half-built does not take
    // away what was never added.
    ~Built() override { alive -= isComplete; }

protected:
    void componentComplete() override
    {
        Probe::componentComplete();
        ++count;
        alive += isComplete = true;
    }

private:
    bool isComplete = false;
};

// Destroys its view from inside the view's own signal, twice, and then still uses it: the second
// call must change nothing, and the memory must last beyond the handler.
struct ProbeMediator : Mediator {
    ViewOf<Wired> view{this};

    void OnRegister() override
    {
        view->Note("register");
        Listen(view->Poked, [this] {
            Destroy(view);
            Destroy(view);
            view->Note("still readable");
        });
        // Falls due after the test has destroyed the view, so "late" in its trace would mean that
        // the removal had not cancelled it.
        Schedule(1, [this] { view->Note("late"); });
    }
    void OnRemove() override { view->Note("remove"); }
};

class Root : public ContextView {
    Q_OBJECT

    struct RootContext : Context {
        using Context::Context;
        // Gives a mediator to a Wired below the root; a plain Probe gets none and so shows no
        // "register".
        void SetUpBindings() override { mediationBinder.Bind<Wired, ProbeMediator>(); }
    };
    std::unique_ptr<Context> CreateContext(std::shared_ptr<Injector> parent) override
    {
        return std::make_unique<RootContext>(parent);
    }
};

struct StageTest : testing::Test {
    StageTest()
    {
        qmlRegisterType<Probe>("Probes", 1, 0, "Probe");
        qmlRegisterType<Wired>("Probes", 1, 0, "Wired");
        qmlRegisterType<Root>("Probes", 1, 0, "Root");
        qmlRegisterType<Built>("Probes", 1, 0, "Built");
        // The scene called Main is built from the template MainScene. What its loading traced is
        // dropped below, so a test starts with an empty trace.
        Add("MainScene", "Root { }");
        stage.LoadMainScene("Main");
        trace.clear();
    }
    void Add(const QString& name, const QByteArray& qml)
    {
        stage.GetTemplates().Add(name, "import QtQuick; import Probes; " + qml);
    }
    Probe* Make(const QByteArray& qml)
    {
        Add("Made", qml);
        return stage.Instantiate<Probe>("Made", stage.Canvas());
    }
    static std::string Take() { return std::exchange(trace, {}).join(", ").toStdString(); }

    // Declared before the stage, so the clock is there first and is destroyed after it.
    Clock clock{Clock::Mode::Manual};
    Stage stage;
};

TEST_F(StageTest, LeadsObjectsThroughTheirLifeChildrenFirst)
{
    // h lies under a hidden item, so it must not be created until that is shown, whereas a and b
    // go in the order of the template and root comes after them.
    Probe* root = Make(R"(Probe { objectName: "root"; part: hidden
        Probe { objectName: "a" }
        Item { id: hidden; visible: false; Probe { objectName: "h" } }
        Probe { objectName: "b" } })");
    root->SetUpdating(true);
    EXPECT_EQ(Take(), "a.create, a.enable, b.create, b.enable, root.create, root.enable");
    // The start hook waits for the next frame, and only root has asked for updates.
    clock.Step();
    EXPECT_EQ(Take(), "a.start, b.start, root.start, root.update");

    root->part->setVisible(true);
    EXPECT_EQ(Take(), "h.create, h.enable");
    // The step after hiding adds nothing to the trace: a disabled object gets no update.
    root->setVisible(false);
    clock.Step();
    EXPECT_EQ(Take(), "a.disable, h.disable, b.disable, root.disable");
    // h was hidden again before its first frame, so its start comes only now. The others have
    // started already and do not start twice.
    root->setVisible(true);
    clock.Step();
    EXPECT_EQ(Take(), "a.enable, h.enable, b.enable, root.enable, h.start, root.update");
}

TEST_F(StageTest, AnObjectMayBeDestroyedInsideItsOwnHandler)
{
    const QPointer<Probe> view = Make(R"(Wired { id: self; objectName: "v"; needed: self; width: parent.width })");
    EXPECT_EQ(Take(), "v.register, v.create, v.enable");

    view->Poked.Dispatch();
    // The listener went with the mediator, so this second signal finds nobody and "still readable"
    // appears once.
    view->Poked.Dispatch();
    EXPECT_EQ(Take(), "v.disable, v.remove, v.still readable");
    EXPECT_FALSE(stage.Canvas()->childItems().contains(view));

    clock.Advance(2);
    EXPECT_EQ(Take(), "v.destroy");
    EXPECT_FALSE(view);
}

TEST_F(StageTest, AnUnwiredReferenceFailsTheTemplate)
{
    EXPECT_THAT([&] { Make("Wired { }"); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("needed")));
    // The failure comes before any hook has run.
    EXPECT_EQ(Take(), "");
}

TEST_F(StageTest, AViewThatQmlCreatesLaterComesToLifeToo)
{
    Probe* root = Make(R"(Probe { part: rows; Repeater { id: rows; model: 0; Probe { objectName: "row" } } })");
    clock.Step();
    Take();
    // The Repeater makes this row by itself, without Instantiate, and the stage has to bring it to
    // life by the next frame.
    root->part->setProperty("model", 1);
    clock.Step();
    EXPECT_EQ(Take(), "row.create, row.enable, row.start");
}

TEST_F(StageTest, ASceneLoadsInALaterFrameAndCanBeHeld)
{
    Add("GameScene", R"(Root { Wired { id: self; objectName: "v"; needed: self } })");
    stage.Listen(stage.SceneLoaded, [](const QString& name) { trace.append("loaded " + name); });
    stage.Listen(stage.SceneUnloaded, [](const QString& name) { trace.append("unloaded " + name); });

    // False holds the scene until allowActivation is set, and even then the next step activates
    // it, not the assignment.
    const auto load = stage.LoadScene("Game", false);
    clock.Advance(1);
    load->allowActivation = true;
    EXPECT_FALSE(stage.IsSceneLoaded("Game"));
    clock.Step();
    // Listeners hear of the scene when its objects are enabled but not yet started.
    EXPECT_EQ(Take(), "v.register, v.create, v.enable, loaded Game, v.start");

    stage.UnloadScene("Game");
    EXPECT_FALSE(stage.IsSceneLoaded("Game"));
    clock.Step();
    EXPECT_EQ(Take(), "v.disable, v.remove, unloaded Game, v.destroy");
}

TEST_F(StageTest, ASpareIsBuiltOverFramesAndComesToLifeOnlyWhenTaken)
{
    Add("Panel",
        R"(Wired { id: self; objectName: "v"; needed: self; width: parent ? parent.width : 0; Built { objectName: "b" } })");
    QQmlComponent* panel = &stage.GetTemplates().Get("Panel");
    auto* narrow = new QQuickItem(stage.Canvas());
    // The parent is chosen after the build, so a width of 300 can come only from a binding that
    // followed the move.
    narrow->setWidth(300);
    Built::count = 0;

    stage.BuildSpare(panel);
    for (int frame = 0; frame < 10; ++frame)
        clock.Step();
    // The copy is complete, yet no hook has run: the trace stays empty until it is taken.
    EXPECT_EQ(Built::count, 1);
    EXPECT_EQ(Take(), "");

    auto* taken = stage.Instantiate<Wired>(panel, narrow);
    EXPECT_EQ(Built::count, 1);
    EXPECT_EQ(Take(), "b.create, b.enable, v.register, v.create, v.enable");
    EXPECT_EQ(taken->parentItem(), narrow);
    EXPECT_EQ(taken->width(), 300);

    // One that is asked for at once is finished then; without one, the template is built as ever.
    stage.BuildSpare(panel);
    stage.Instantiate(panel, stage.Canvas());
    stage.Instantiate(panel, stage.Canvas());
    // The spare taken first, the one finished on demand and the one built directly make three.
    EXPECT_EQ(Built::count, 3);
    EXPECT_EQ(Take(),
              "b.create, b.enable, v.register, v.create, v.enable, b.create, b.enable, v.register, v.create, v.enable");
}

TEST_F(StageTest, ASpareWaitsForFramesWithNothingElseInThem)
{
    Add("Panel", R"(Built { objectName: "b" })");
    QQmlComponent* panel = &stage.GetTemplates().Get("Panel");
    Built::count = 0;

    stage.BuildSpare(panel);
    // A message in every frame, as the server's come while a game is busy.
    for (int frame = 0; frame < 10; ++frame) {
        // Each call puts the work off again, so ten such frames build nothing, while the ten quiet
        // ones below do.
        stage.PutOffSpares();
        clock.Step();
    }
    EXPECT_EQ(Built::count, 0);
    for (int frame = 0; frame < 10; ++frame)
        clock.Step();
    EXPECT_EQ(Built::count, 1);
}

TEST_F(StageTest, ASpareTakesNeitherFocusNorPressesUntilItIsTaken)
{
    QQuickWindow& window = stage.Window();
    window.resize(400, 400);
    window.show();
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Add("Under", R"(MouseArea { objectName: "under"; anchors.fill: parent; property int presses: 0
                              onPressed: ++presses; TextInput { objectName: "typing"; focus: true } })");
    Add("Panel", R"(MouseArea { objectName: "panel"; anchors.fill: parent; property int presses: 0
                              onPressed: ++presses; TextInput { objectName: "field"; focus: true } })");
    QQuickItem* under = stage.Instantiate("Under", stage.Canvas());
    auto* typing = under->findChild<QQuickItem*>("typing");
    typing->forceActiveFocus();
    QQmlComponent* panel = &stage.GetTemplates().Get("Panel");
    const QPoint middle = under->mapToScene(under->boundingRect().center()).toPoint();

    stage.BuildSpare(panel);
    for (int frame = 0; frame < 10; ++frame)
        clock.Step();
    QTest::mouseClick(&window, Qt::LeftButton, {}, middle);
    EXPECT_TRUE(typing->hasActiveFocus());
    EXPECT_EQ(under->property("presses").toInt(), 1);

    // Once taken, the panel lies above `under`, so the second press is its own and the other count
    // stays at 1.
    QQuickItem* taken = stage.Instantiate(panel, stage.Canvas());
    QTest::mouseClick(&window, Qt::LeftButton, {}, middle);
    EXPECT_EQ(taken->property("presses").toInt(), 1);
    EXPECT_EQ(under->property("presses").toInt(), 1);
    EXPECT_TRUE(taken->isVisible());
}

TEST_F(StageTest, ASpareGoesUntakenWithTheLastOwnerThatAskedForIt)
{
    Add("Panel", R"(Built { objectName: "b" })");
    QQmlComponent* panel = &stage.GetTemplates().Get("Panel");
    // The owner limits the life of the request: a spare is given up once the owners that asked for
    // it are destroyed.
    const auto buildAhead = [&](QObject* owner) {
        stage.BuildSpare(panel, true, owner);
        for (int frame = 0; frame < 10; ++frame)
            clock.Step();
    };
    Built::count = 0;

    // A later screen that asks for the same panel keeps the copy when the earlier one goes.
    auto first = std::make_unique<QObject>();
    auto second = std::make_unique<QObject>();
    buildAhead(first.get());
    buildAhead(second.get());
    first.reset();
    clock.Step();
    // A count of 1 shows two things: both requests shared one copy, and it outlived the first
    // owner.
    stage.Instantiate(panel, stage.Canvas());
    EXPECT_EQ(Built::count, 1);

    buildAhead(second.get());
    EXPECT_EQ(Built::count, 2);
    second.reset();
    clock.Step();
    stage.Instantiate(panel, stage.Canvas());
    EXPECT_EQ(Built::count, 3) << "the copy of a screen that went was given up";
}

TEST_F(StageTest, ASceneKeepsTheSpareItAsksForAndIsFreedInAFrameThatBuildsNothing)
{
    Add("GameScene", R"(Root { Wired { id: self; objectName: "v"; needed: self } })");
    Add("Panel", R"(Built { objectName: "b" })");
    QQmlComponent* panel = &stage.GetTemplates().Get("Panel");
    stage.LoadScene("Game");
    clock.Step();
    const QPointer<Probe> inScene = stage.Canvas()->findChild<Probe*>("v");
    ASSERT_TRUE(inScene);
    Built::count = 0;

    // Beside another scene a plain request builds nothing; the one with true below is kept for
    // that scene.
    stage.BuildSpare(panel);
    for (int frame = 0; frame < 10; ++frame)
        clock.Step();
    EXPECT_EQ(Built::count, 0);
    stage.BuildSpare(panel, true);
    for (int frame = 0; frame < 10; ++frame)
        clock.Step();
    stage.Instantiate(panel, stage.Canvas());
    EXPECT_EQ(Built::count, 1);

    // One left untaken goes with the scene.
    stage.BuildSpare(panel, true);
    for (int frame = 0; frame < 10; ++frame)
        clock.Step();
    Take();
    stage.UnloadScene("Game");
    stage.Instantiate(panel, stage.Canvas());
    // One was taken, one went with the scene, and this one had to be built.
    EXPECT_EQ(Built::count, 3);
    // Building and freeing do not share a frame: v hears of its destruction in this step, but its
    // memory goes in the next one, which builds nothing.
    clock.Step();
    EXPECT_THAT(Take(), testing::HasSubstr("v.destroy"));
    EXPECT_TRUE(inScene) << "freed in the frame that built the panel";
    clock.Step();
    EXPECT_FALSE(inScene);
}

TEST_F(StageTest, SparesAreCountedApartForTheMainSceneAndBesideAnotherAndCanBeLetGo)
{
    Add("GameScene", R"(Root { })");
    Add("Panel", R"(Built { objectName: "b" })");
    Add("Other", R"(Built { objectName: "o" })");
    const auto count = [this] {
        const Stage::SpareCount spares = stage.CountSpares();
        return std::pair(spares.forMainScene, spares.besideScene);
    };
    Built::alive = 0;
    stage.BuildSpare(&stage.GetTemplates().Get("Panel"));
    stage.BuildSpare(&stage.GetTemplates().Get("Other"));
    // No frame has passed yet, so both are asked for and neither is finished.
    EXPECT_EQ(stage.CountSpares().unfinished, 2);
    for (int frame = 0; frame < 10; ++frame)
        clock.Step();
    EXPECT_EQ(count(), std::pair(2, 0));
    EXPECT_EQ(stage.CountSpares().unfinished, 0);
    EXPECT_EQ(Built::alive, 2);

    stage.DropSpares();
    EXPECT_EQ(count(), std::pair(0, 0));
    EXPECT_EQ(Built::alive, 0) << "freed, not kept out of sight";

    // The main scene's are off while a game is loaded beside it; the game's own are kept.
    stage.BuildSpare(&stage.GetTemplates().Get("Panel"));
    stage.LoadScene("Game");
    clock.Step();
    EXPECT_EQ(count(), std::pair(0, 0));
    // Beside the game this plain request is not taken up, while the next one counts at once,
    // before a frame has passed.
    stage.BuildSpare(&stage.GetTemplates().Get("Panel"));
    stage.BuildSpare(&stage.GetTemplates().Get("Other"), true);
    EXPECT_EQ(count(), std::pair(0, 1));
}

TEST_F(StageTest, ThePanelsAskedForMostKeepTheirSparesThroughARunOfOthers)
{
    Built::count = 0;
    const auto panel = [&](int index) {
        const QString name = "Panel" + QString::number(index);
        Add(name, R"(Built { })");
        return &stage.GetTemplates().Get(name);
    };
    const auto settle = [&] {
        for (int frame = 0; frame < 10; ++frame)
            clock.Step();
    };
    QQmlComponent* often = panel(0);
    for (int opening = 0; opening < 3; ++opening) {
        // The first opening builds the panel, and later ones take the spare of the round before.
        // These three openings are what `often` has over the others below.
        stage.Instantiate(often, stage.Canvas());
        stage.BuildSpare(often);
        settle();
    }
    // Twice as many others as there is room for, each asked for once, as a log-out closes them.
    QList<QQmlComponent*> others;
    for (int index = 1; index <= 8; ++index) {
        others.append(panel(index));
        stage.BuildSpare(others.last());
        settle();
    }
    const int built = Built::count;
    // By age the spare of `often` would be the first to go; that it is still there shows that how
    // often a panel is asked for counts for more.
    stage.Instantiate(often, stage.Canvas());
    stage.Instantiate(others.last(), stage.Canvas());
    EXPECT_EQ(Built::count, built) << "both taken from spares";
    stage.Instantiate(others.first(), stage.Canvas());
    EXPECT_EQ(Built::count, built + 1) << "the earliest of the others gave its spare up";
}

TEST_F(StageTest, TheMainScenesSparesAreBuiltAgainOnceAnotherSceneIsGone)
{
    Add("GameScene", R"(Root { })");
    Add("Panel", R"(Built { })");
    QQmlComponent* panel = &stage.GetTemplates().Get("Panel");
    const auto settle = [&] {
        for (int frame = 0; frame < 10; ++frame)
            clock.Step();
    };
    Built::count = 0;
    stage.BuildSpare(panel);
    settle();
    ASSERT_EQ(Built::count, 1);

    stage.LoadScene("Game");
    settle();
    stage.Instantiate(panel, stage.Canvas());
    EXPECT_EQ(Built::count, 2) << "no spare is kept beside the scene";

    stage.UnloadScene("Game");
    // No new request is made here: the stage still knows the panel from before and builds its
    // spare by itself.
    settle();
    EXPECT_EQ(Built::count, 3);
    stage.Instantiate(panel, stage.Canvas());
    EXPECT_EQ(Built::count, 3) << "taken from the spare built again";
}

#ifdef __GLIBC__
TEST_F(StageTest, TheAllocatorIsTrimmedOnceAFreeingEndsAndAtMostOnceASecond)
{
    Add("GameScene", R"(Root { Wired { id: self; objectName: "v"; needed: self; Probe { } Probe { } } })");
    stage.LoadScene("Game");
    Add("Made", "Probe { }");
    QList<QPointer<Probe>> views;
    for (int view = 0; view < 120; ++view)
        views.append(stage.Instantiate<Probe>("Made", stage.Canvas()));
    clock.Step();
    int trims = 0;
    stage.Listen(stage.Trimmed, [&trims](double milliseconds) {
        ++trims;
        EXPECT_GE(milliseconds, 0);
    });
    // The trim runs on a thread of its own, which a loaded machine may start late.
    const auto step = [&](int frames, int until = -1) {
        QElapsedTimer waited;
        waited.start();
        // At the default of -1 the loop ends after the given frames; otherwise it goes on until
        // that many trims are counted, for up to ten seconds.
        for (int frame = 0; frame < frames || (trims < until && waited.elapsed() < 10'000); ++frame) {
            clock.Step();
            // The manual clock takes no real time, so the sleep gives the trimming thread some.
            QThread::msleep(1);
        }
    };

    step(120);
    EXPECT_EQ(trims, 0) << "nothing was freed";
    stage.UnloadScene("Game");
    step(120, 1);
    EXPECT_EQ(trims, 1) << "the scene's objects are freed together";

    // One destroyed in each frame for two seconds.
    for (const auto& view : std::as_const(views)) {
        Destroy(view.data());
        clock.Step();
        QThread::msleep(1);
    }
    step(120, 3);
    // The total includes the trim after the scene, so the freeing frames added two or three, not
    // one for each frame.
    EXPECT_THAT(trims, testing::AllOf(testing::Ge(3), testing::Le(4)));

#ifndef __SANITIZE_ADDRESS__
    // Much freed outside the scene, in pieces between others that stay. The sanitizer's allocator keeps its own heap,
    // which the allocator's free-byte count does not see.
    const int trimmed = trims;
    std::vector<std::unique_ptr<char[]>> pieces(40'000);
    for (auto& piece : pieces)
        piece = std::make_unique<char[]>(256);
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        // One piece in 64 stays, 625 of the 40,000, so the other 39,375 leave about 10 MB free in
        // the gaps between them.
        if (index % 64 != 0)
            pieces[index].reset();
    }
    step(120, trimmed + 1);
    EXPECT_GE(trims, trimmed + 1);
#endif
}
#endif

} // namespace ostrel::stagetest

#include "StageTest.moc"
