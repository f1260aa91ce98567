#include "driver/EndToEnd.h"

#include "core/auth/MVK_IAuthService.h"
#include "core/build/MVK_Constants.h"
#include "core/panels/MVK_PanelView.h"
#include "core/preferences/MVK_IPreferencesService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "driver/AppRun.h"
#include "driver/DriverError.h"
#include "driver/Finder.h"
#include "driver/Installation.h"
#include "driver/LogWatch.h"
#include "driver/Pointer.h"
#include "platform/device/Device.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/storage/PreferenceFile.h"
#include "platform/text/Markup.h"
#include "support/FakeDevice.h"
#include "ui/base/Control.h"
#include "ui/fields/Field.h"
#include "ui/text/Label.h"

#include <QQuickWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace ostrel::test {
namespace {

/// How long an action waits for its target, and how long before it starts to look through the lists.
constexpr double ActionPatience = 5;
constexpr double SecondsBeforeSearch = 1;
/// Looking through the whole scene costs far more than a frame does.
constexpr int FramesPerLook = 3;
constexpr int DragFrames = 12;
/// Long enough for a scroll area to end its glide.
constexpr double GlideSeconds = 0.3;
constexpr int ReportedLogLines = 25;
constexpr int ReportedLineLength = 220;

bool IsHindi()
{
    return qEnvironmentVariable("OSTREL_TEST_LANGUAGE") == u"hi";
}

QQuickWindow* Window()
{
    return &Stage::Get().Window();
}

QQuickItem* Root()
{
    return Window()->contentItem();
}

QString Quoted(const Name& name)
{
    return '"' + name.text + '"';
}

QList<MVK_PanelView*> OpenPanels()
{
    QList<MVK_PanelView*> panels;
    for (QQuickItem* item : Flatten(Root())) {
        // The cast gives null for other items, so the name is tested first: an item with a panel
        // name is taken to be a panel before IsClosing is called on it.
        if (auto* panel = qobject_cast<MVK_PanelView*>(item); !PanelName(item).isEmpty() && !panel->IsClosing())
            panels.append(panel);
    }
    return panels;
}

/// The one place to aim at among all that have a name, or what stands in the way.
Aim Choose(const Items& items, Gesture gesture)
{
    // This obstacle stands when the list is empty.
    Aim chosen{.obstacle = "is not on the screen"};
    QSet<const QQuickItem*> receivers;
    for (QQuickItem* item : items) {
        const Aim aim = AimAt(item, gesture);
        // The first item's aim is the default, so its obstacle is the one reported if all are
        // blocked. The first free item replaces it.
        if (item == items.first() || (aim.obstacle.isEmpty() && receivers.isEmpty()))
            chosen = aim;
        // Receivers are counted, not items: a caption and its button that lead to the same
        // receiver make one target.
        if (aim.obstacle.isEmpty())
            receivers.insert(aim.receiver);
    }
    // A press must be unambiguous. Touches, used for dragging and scrolling, settle for the first
    // free item.
    if (receivers.size() > 1 && gesture == Gesture::Press)
        chosen.obstacle = QString("fits %1 controls; narrow it down, or add [0]").arg(receivers.size());
    return chosen;
}

} // namespace

struct EndToEnd::Parts {
    explicit Parts(EndToEnd& test)
        : test(test)
        , lockstep(test.sandbox)
    {
    }

    // Worked out at each call, so what a test sets in buildConfig counts from the next Start on.
    MVK_BuildConfig Config() { return installation.Configure(test.sandbox.Url(), test.buildConfig); }

    /// Without the application, time passes all the same.
    void Frame()
    {
        if (run)
            return run->Frame();
        // The same order as in AppRun::Frame, less the application's clock: what is under way goes
        // out at the old time, then a sixtieth of a second passes, then what that set off arrives.
        lockstep.Settle();
        lockstep.Advance(1.0 / AppRun::FrameRate);
        lockstep.Settle();
    }

    AppRun& Running()
    {
        if (!run)
            throw DriverError("The application does not run; call Start() first");
        return *run;
    }

    /// The screen as it would be drawn now.
    Finder Look()
    {
        // Settles the network and lays the scene out without time passing. Methods that read the
        // scene by other means call Look() for this alone and drop the finder.
        Running().CatchUp();
        return {Root(), [this](const QString& key) { return test.Translated(key); }};
    }

    // Tests the condition before the first frame and after each stride. One second at a stride of
    // 3 is 60 frames, so 20 strides and 21 tests; 0 seconds is a single test. A span that the
    // stride does not divide is rounded up: 10 frames become 12.
    bool StepUntil(const std::function<bool()>& condition, double seconds, int stride = FramesPerLook)
    {
        for (int left = qRound(seconds * AppRun::FrameRate); !condition(); left -= stride) {
            if (left <= 0)
                return false;
            for (int frame = 0; frame < stride; ++frame)
                Running().Frame();
        }
        return true;
    }

    /// Waits until the gesture can be made on what `find` gives, and returns where.
    QPoint Reach(const std::function<Items()>& find, const Name& name, Gesture gesture)
    {
        Aim aim;
        const auto isReached = [&] {
            aim = Choose(find(), gesture);
            // With a receiver there is something to aim at, even if the aim is blocked or
            // ambiguous, and scrolling is left alone. Without one the item may be outside its
            // scroll area.
            if (const Items items = aim.receiver ? Items() : find(); !items.isEmpty()) {
                ScrollIntoView(items.first());
                // Found afresh, because scrolling has moved the items and the layouts must catch
                // up before the aim is right.
                aim = Choose(find(), gesture);
            }
            return aim.obstacle.isEmpty();
        };
        if (StepUntil(isReached, SecondsBeforeSearch))
            return aim.point;
        // The name may belong to a row that its list has not made yet. The search gets a frame at
        // each probe to make rows in, and stops once the name turns up.
        SearchLists(Root(), [&] {
            Running().Frame();
            return !find().isEmpty();
        });
        // The remaining 4 of the 5 seconds; the search in between is not counted.
        if (StepUntil(isReached, ActionPatience - SecondsBeforeSearch))
            return aim.point;
        // Fail does not return, so no point is needed here. The obstacle is the one from the last
        // try.
        Fail(Quoted(name) + ' ' + (find().isEmpty() ? Absence(name) : aim.obstacle), name.where);
    }

    QPoint Reach(const Name& name, Gesture gesture)
    {
        return Reach([&] { return Look().Shown(name.text); }, name, gesture);
    }

    // All also finds items that are not visible, which tells a hidden item from one that does not
    // exist.
    QString Absence(const Name& name) { return Look().All(name.text).isEmpty() ? "is not on the screen" : "is hidden"; }

    // Looks once and does not wait, unlike Reach. The list it returns is not empty, so callers may
    // take its first item.
    Items Require(const Name& name)
    {
        const Items items = Look().Shown(name.text);
        if (items.isEmpty())
            Fail(Quoted(name) + ' ' + Absence(name), name.where);
        return items;
    }

    void Click(const QPoint& point)
    {
        QTest::mouseClick(Window(), Qt::LeftButton, {}, point);
        // Gives the application a frame to act on the click before the test goes on.
        Running().Frame();
    }

    void Drag(const QPoint& from, const QPoint& to)
    {
        const int frameMilliseconds = 1000 / AppRun::FrameRate;
        const QSize size = Window()->size();
        // Kept inside the window: at a width of 540, a drag to x = 700 ends at 539.
        const QPoint end(std::clamp(to.x(), 1, size.width() - 1), std::clamp(to.y(), 1, size.height() - 1));
        QTest::mousePress(Window(), Qt::LeftButton, {}, from);
        for (int frame = 1; frame <= DragFrames; ++frame) {
            // Multiplied before it is divided, so rounding does not add up: a drag of 120 pixels
            // moves by 10 a frame, and the twelfth lands on the end.
            QTest::mouseMove(Window(), from + (end - from) * frame / DragFrames, frameMilliseconds);
            Running().Frame();
        }
        // Held still before it lets go, or a list would fly on.
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, end, DragFrames * frameMilliseconds);
        Running().Frame();
    }

    QString Report()
    {
        QString report = run ? "\nOn the screen, from the bottom up:\n" + DescribeScreen(Root()) : "\n";
        const QStringList lines = log.Lines();
        report += "The end of the log:\n";
        // last() must not be asked for more lines than there are, hence the smaller of the two
        // numbers.
        for (const QString& line : lines.last(std::min<qsizetype>(lines.size(), ReportedLogLines)))
            report += "  " + line.left(ReportedLineLength) + '\n';
        return report;
    }

    [[noreturn]] void Fail(const QString& what, const std::source_location& where)
    {
        const std::string message = what.toStdString();
        // This records the failure at the test's own line but, unlike FAIL(), does not leave the
        // function. The exception below ends the test.
        GTEST_FAIL_AT(where.file_name(), int(where.line())) << message;
        // GoogleTest takes this exception for a failure that it has been told of, and goes on to TearDown.
        throw testing::AssertionException(testing::TestPartResult(
            testing::TestPartResult::kFatalFailure, where.file_name(), int(where.line()), message.c_str()));
    }

    EndToEnd& test;
    LogWatch log;
    Installation installation;
    std::shared_ptr<FakeDevice> machine = std::make_shared<FakeDevice>();
    // Must stay above run and partner: members are destroyed in reverse order, and AppRun's
    // destructor still calls the lockstep.
    Lockstep lockstep;
    std::unique_ptr<AppRun> run;
    std::unique_ptr<Partner> partner;
    QStringList tolerated;
    QHash<QString, QByteArray> standIns;
};

EndToEnd::EndToEnd()
    : parts(std::make_unique<Parts>(*this))
{
}

EndToEnd::~EndToEnd() = default;

void EndToEnd::TearDown()
{
    // Taken while the run still exists, since the description of the screen goes with it.
    const QString report = parts->Report();
    if (parts->run && HasFailure())
        Screenshot(QString("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    if (parts->partner) {
        // The lockstep lets go of the partner before the partner is ended.
        parts->lockstep.Lead(nullptr);
        parts->partner->End();
    }
    // Ended before the log is read, so that problems logged while the application shuts down count
    // too.
    parts->run.reset();

    QStringList problems = parts->log.Problems();
    // The Json is named in the loop's head to keep it alive while its items are walked.
    for (const Json faults = sandbox.Control("faults"); const Json& fault : faults.Items())
        problems.append("Sandbox: " + fault.AsText());
    problems.removeDuplicates();
    for (const QString& problem : std::as_const(problems)) {
        // A tolerated text need only be a part of the problem.
        if (std::ranges::none_of(parts->tolerated, [&](const QString& text) { return problem.contains(text); }))
            ADD_FAILURE() << problem.toStdString();
    }
    // Asked again here, so a test that failed by a logged problem alone gets its report too.
    if (HasFailure())
        std::cout << report.toStdString() << std::flush;
}

FakeDevice& EndToEnd::Machine()
{
    return *parts->machine;
}

QString EndToEnd::DataPath(const QString& relative) const
{
    return parts->installation.DataPath(relative);
}

void EndToEnd::Start(const QString& link)
{
    if (parts->run)
        throw DriverError("The application runs already");
    // The data folder and the device are the same for each run of a test, so a restarted
    // application finds what the last run left.
    const app::Application::Options options{
        .config = parts->Config(), .dataFolder = DataPath(), .launchUrl = link, .deviceBackend = parts->machine};
    parts->run = std::make_unique<AppRun>(parts->lockstep, options, clockError);
    // Added after the application is built, when the Stage is there, and before it starts and can
    // load a panel. Each Start adds them again for the new run.
    for (const auto& [name, qml] : parts->standIns.asKeyValueRange())
        Stage::Get().GetTemplates().Add(name, qml);
    parts->run->Start();
    parts->run->Frame();
}

void EndToEnd::RememberLanguage()
{
    parts->installation.EditPreferences(parts->Config(), [](MVK_IPreferencesService& preferences) {
        const QString& key = MVK_Constants::PERSISTENT_DATA_KEY;
        // Missing or unreadable data counts as an empty object. Other entries in readable data are
        // kept.
        Json data = Json::TryParse(preferences.GetString(key)).value_or(Json::Object());
        preferences.SetString(key, data.Set("isLanguageChosen", true).Dump());
        // A language stored earlier is left as it is.
        if (!preferences.HasKey(MVK_Constants::LANGUAGE_KEY))
            preferences.SetInt(MVK_Constants::LANGUAGE_KEY, IsHindi() ? 1 : 0);
    });
}

void EndToEnd::RememberSignIn()
{
    RememberLanguage();
    sandbox.SetProfile({{"referral", Json{{"canBeReferred", false}}}});
    // Filled in only when empty, so a state that the test has set in the profile stays.
    if (sandbox.Profile()["address"]["state"].IsNull())
        sandbox.SetProfile({{"address", Json{{"state", "Maharashtra"}}}});
    const QString token = sandbox.Control("token", sandbox.Player()).AsText();
    parts->installation.EditPreferences(parts->Config(), [&](MVK_IPreferencesService& preferences) {
        preferences.SetString(MVK_AuthConstants::AUTH_TOKEN, token);
    });
}

void EndToEnd::StartSignedIn()
{
    RememberSignIn();
    Start();
    WaitForPanel("HomeScreen");
}

bool EndToEnd::IsRunning() const
{
    return parts->run != nullptr;
}

void EndToEnd::Quit()
{
    // Running() throws if there is no run, so quitting twice is reported as a misuse of the
    // driver.
    parts->Running().Quit();
    parts->run.reset();
}

void EndToEnd::Kill()
{
    // Called for its check alone: without a run this throws before the sandbox is touched.
    parts->Running();
    sandbox.Drop();
    // What the program saved is on disk a moment after it was handed over; a test's kill comes sooner.
    Get<PreferenceFile>().Wait();
    // Application::Quit is not called here, but the run's destructors still execute, which they
    // would not in a killed process. Hence the wrapper around them.
    parts->installation.WithoutTrace([this] { parts->run.reset(); });
}

void EndToEnd::Restart()
{
    Quit();
    Start();
}

void EndToEnd::Pause(double seconds)
{
    Stage& stage = Stage::Get();
    stage.SetFocused(false);
    stage.SetPaused(true);
    // Frames go on during the pause, so time passes for the sandbox as well.
    Step(seconds);
    stage.SetPaused(false);
    stage.SetFocused(true);
    Step();
}

void EndToEnd::OpenLink(const QString& link)
{
    Get<Device>().LinkActivated.Dispatch(link);
    Step();
}

Partner& EndToEnd::StartPartner(const QString& mobileNumber)
{
    if (parts->partner)
        throw DriverError("A partner plays already");
    // Or each copy would start another.
    if (HostLink::OfThisProcess())
        throw DriverError("This is a partner, whose fixture must call ServeAsPartner in its SetUp");
    // A number that the test chose itself is kept.
    if (sandbox.mobileNumber.isEmpty())
        sandbox.mobileNumber = Sandbox::MobileNumber;
    // The partner steps this side through Parts::Frame, which works with or without a running
    // application.
    parts->partner = std::make_unique<Partner>(sandbox, parts->lockstep, mobileNumber, [this] { parts->Frame(); });
    parts->lockstep.Lead(parts->partner.get());
    return *parts->partner;
}

bool EndToEnd::ServeAsPartner(const Partner::Roles& roles)
{
    // Null in a process that is not a partner. Then nothing is served, and the false result tells
    // the caller so.
    HostLink* host = HostLink::OfThisProcess();
    if (host)
        host->Serve(roles, parts->lockstep, [this] { parts->Frame(); });
    return host != nullptr;
}

void EndToEnd::Press(const Name& name)
{
    parts->Click(parts->Reach(name, Gesture::Press));
}

void EndToEnd::Press(QQuickItem* item, std::source_location where)
{
    // Reach steps frames, in which the item may be deleted. The QPointer then turns null and the
    // item counts as gone.
    const auto find = [this, item = QPointer(item)] {
        parts->Look();
        return item && test::IsShown(item) ? Items{item} : Items();
    };
    parts->Click(parts->Reach(find, {item ? Describe(item) : "nothing", where}, Gesture::Press));
}

void EndToEnd::TapAt(const QPointF& point)
{
    // Goes straight to the point, in window coordinates, with no wait and no check of what lies
    // there.
    parts->Click(point.toPoint());
}

void EndToEnd::TapAt(const QQuickItem& item)
{
    TapAt(item.mapToScene(item.boundingRect().center()));
}

void EndToEnd::Type(const Name& field, const QString& text)
{
    Press(field);
    const auto isWritable = [] {
        const QQuickItem* editor = Window()->activeFocusItem();
        // An item without a readOnly property gives an invalid QVariant, which does not equal
        // false, so focus on something other than an editor is not enough.
        return editor && editor->property("readOnly") == QVariant(false);
    };
    if (!parts->StepUntil(isWritable, ActionPatience, 1))
        parts->Fail(Quoted(field) + " does not take the keyboard", field.where);

    // Selects and deletes the old content, so the text replaces it. An empty text just clears the
    // field.
    QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Window(), Qt::Key_Backspace);
    // Sent by code point, so that an emoji outside the basic plane arrives as one key event and
    // not as two surrogate halves.
    for (const char32_t character : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, Window(), Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
    Step();
}

void EndToEnd::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(Window(), key, modifiers);
    Step();
}

void EndToEnd::Drag(const Name& name, const QPointF& distance)
{
    const QPoint from = parts->Reach(name, Gesture::Touch);
    // The distance is in the canvas's units and the start in window pixels. At a scale of 0.5, a
    // distance of 200 moves the pointer by 100.
    parts->Drag(from, from + (distance * Stage::Get().Canvas()->scale()).toPoint());
}

void EndToEnd::Drag(const Name& name, const Name& onto)
{
    const QPoint from = parts->Reach(name, Gesture::Touch);
    // Looked up after Reach, which may have scrolled the scene. The target itself is not scrolled
    // to, so it must be on the screen by then.
    const QQuickItem* target = parts->Require(onto).first();
    parts->Drag(from, target->mapToScene(target->boundingRect().center()).toPoint());
}

void EndToEnd::Scroll(const Name& name, int notches)
{
    const QPoint point = parts->Reach(name, Gesture::Touch);
    // Positive notches turn the wheel towards the user, to scroll down: 3 notches give a delta of
    // -360.
    const QPoint turn(0, -notches * QWheelEvent::DefaultDeltasPerStep);
    QWheelEvent event(point, Window()->mapToGlobal(point), {}, turn, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Window(), &event);
    Step(GlideSeconds);
}

void EndToEnd::ScrollTo(const Name& name)
{
    // Wanted for the scrolling that Reach does on its way; the point is dropped.
    parts->Reach(name, Gesture::Touch);
}

void EndToEnd::Step(double seconds)
{
    // At least one frame, even for 0 seconds. 0.3 seconds are 18 frames.
    for (int frames = std::max(1, qRound(seconds * AppRun::FrameRate)); frames > 0; --frames)
        parts->Running().Frame();
}

void EndToEnd::WaitForPanel(const Name& panel, double seconds)
{
    const auto isAtRest = [&] {
        return std::ranges::any_of(OpenPanels(), [&](const MVK_PanelView* open) {
            // A panel still sliding in does not count, as its items would move away from under a
            // press.
            return PanelName(open) == panel.text && !open->IsAnimating();
        });
    };
    // The condition is tested before the first frame, so what has arrived by now must be in the
    // scene already.
    parts->Running().CatchUp();
    if (!parts->StepUntil(isAtRest, seconds))
        parts->Fail(QString("%1 did not open in %2 s").arg(Quoted(panel)).arg(seconds), panel.where);
    parts->Look();
}

void EndToEnd::WaitFor(const Name& name, double seconds)
{
    if (!parts->StepUntil([&] { return bool(IsShown(name)); }, seconds))
        parts->Fail(QString("%1 %2 after %3 s").arg(Quoted(name), parts->Absence(name)).arg(seconds), name.where);
}

void EndToEnd::WaitUntilGone(const Name& name, double seconds)
{
    // An item that is hidden counts as gone, since IsShown counts those on show.
    if (!parts->StepUntil([&] { return !IsShown(name); }, seconds))
        parts->Fail(QString("%1 is still there after %2 s").arg(Quoted(name)).arg(seconds), name.where);
}

void EndToEnd::WaitUntil(const std::function<bool()>& condition, double seconds, std::source_location where)
{
    parts->Running().CatchUp();
    if (!parts->StepUntil(condition, seconds))
        parts->Fail(QString("The condition did not hold in %1 s").arg(seconds), where);
}

testing::AssertionResult EndToEnd::Shows(const QString& text)
{
    parts->Look();
    const QString wanted = Translated(text);
    // The wanted text must lie within one text of the screen; words spread over two labels are not
    // joined.
    const bool shows = std::ranges::any_of(TextsIn(Root()), [&](const QString& own) { return own.contains(wanted); });
    return testing::AssertionResult(shows)
        << '"' << wanted.toStdString() << (shows ? "\" is shown" : "\" is not shown");
}

testing::AssertionResult EndToEnd::IsShown(const Name& name)
{
    const qsizetype count = parts->Look().Shown(name.text).size();
    return testing::AssertionResult(count > 0) << count << " of " << Quoted(name).toStdString() << " on the screen";
}

bool EndToEnd::IsEnabled(const Name& name)
{
    const Items items = parts->Look().Shown(name.text);
    // Or a misspelt name would pass for a disabled control.
    if (items.isEmpty())
        FindItem(name, QQuickItem::staticMetaObject);
    // With several items of the name, the first decides. One that exists but is hidden gives
    // false.
    return !items.isEmpty() && TakesInput(items.first());
}

QString EndToEnd::Text(const Name& name)
{
    return TextsIn(parts->Require(name).first()).join('\n');
}

QStringList EndToEnd::Texts(const Name& name)
{
    QStringList texts;
    // One entry for each item on show. Unlike Text, this gives an empty list when there is none,
    // and does not fail.
    for (QQuickItem* item : parts->Look().Shown(name.text))
        texts.append(TextsIn(item).join('\n'));
    return texts;
}

QString EndToEnd::Translated(const QString& key)
{
    const QString text = Get<MVK_ILocalizationService>().GetText(key);
    // A key without a translation comes back unchanged, so a test may pass literal words wherever
    // a key is taken.
    return text == key ? key : Markup::ToPlainText(text).trimmed();
}

QStringList EndToEnd::Panels()
{
    parts->Look();
    QStringList names;
    for (const MVK_PanelView* panel : OpenPanels())
        names.append(PanelName(panel));
    return names;
}

QList<QQuickItem*> EndToEnd::Pressable()
{
    parts->Look();
    QList<QQuickItem*> found;
    for (QQuickItem* item : Flatten(Root())) {
        const auto* label = qobject_cast<Label*>(item);
        const bool isPressable =
            qobject_cast<Control*>(item) || qobject_cast<Field*>(item) || (label && label->Text().contains("<link"));
        // Leaves out what a press could not reach at present, such as a control with something
        // over it.
        if (isPressable && AimAt(item, Gesture::Press).obstacle.isEmpty())
            found.append(item);
    }
    return found;
}

void EndToEnd::Screenshot(const QString& name)
{
    parts->Look();
    const QString folder = qEnvironmentVariable("OSTREL_SHOTS");
    // Without a folder in the environment no picture is taken, and that is no failure.
    if (folder.isEmpty())
        return;
    // A slash in the name would point into a subfolder: "Shop/0" in English becomes
    // "Shop-0.en.png".
    const QString path = QString("%1/%2.%3.png").arg(folder, QString(name).replace('/', '-'), IsHindi() ? "hi" : "en");
    if (!QDir().mkpath(folder) || !Window()->grabWindow().save(path))
        ADD_FAILURE() << "Could not write " << path.toStdString();
}

QStringList EndToEnd::Log() const
{
    return parts->log.Lines();
}

void EndToEnd::StandIn(const QString& name, const QByteArray& qml)
{
    // The imports are put in front, so the caller writes just the component. It takes effect at
    // the next Start, and a second one under the same name replaces the first.
    parts->standIns[name] = "import QtQuick\nimport QtQuick.Layouts\nimport Ostrel.Core\nimport Ostrel.Ui\n" + qml;
}

void EndToEnd::Tolerate(const QString& text)
{
    parts->tolerated.append(text);
}

QQuickItem& EndToEnd::FindItem(const Name& name, const QMetaObject& type)
{
    const Finder finder = parts->Look();
    // Items on show come first, so a hidden one of the same name and type is returned only when
    // none is visible. The repeats in the joined list do no harm, as the first match ends the
    // search.
    for (QQuickItem* item : finder.Shown(name.text) + finder.All(name.text)) {
        if (item->metaObject()->inherits(&type))
            return *item;
    }
    parts->Fail(QString("There is no %1 called %2").arg(type.className(), Quoted(name)), name.where);
}

Injector& EndToEnd::Services()
{
    return parts->Running().Services();
}

} // namespace ostrel::test
