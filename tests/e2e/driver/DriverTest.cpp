#include "core/requests/MVK_PanelSignals.h"
#include "core/requests/MVK_PanelVo.h"
#include "e2e/core/CoreTest.h"
#include "platform/net/HttpClient.h"
#include "platform/routines/Clock.h"
#include "ui/choices/DropDown.h"
#include "ui/lists/RecyclingList.h"

#include <QQmlEngine>
#include <gtest/gtest-spi.h>

namespace ostrel::test {
namespace {

// Busy is disabled and Secret hidden, so a press on either has to be refused. Each row has a
// button with the id play, so the bare name fits several at once.
constexpr char Playground[] = R"(
import DriverTest

MVK_PanelView {
    Background { }

    ColumnLayout {
        anchors.fill: parent

        Label { id: outcome; text: "nothing" }
        Button { id: save; text: "Save"; onClicked: outcome.text = "<b>saved</b>" }
        Button { id: busy; text: "Busy"; interactable: false }
        Button { id: secret; text: "Secret"; visible: false }
        Field { id: name }
        DropDown { id: state }
        RecyclingList {
            id: tables
            cellTemplate: TableRow {
                id: row
                Label { text: "Table " + row.number }
                Button { id: play; x: 600; text: "Play"; onClicked: outcome.text = "played " + row.number }
            }
        }
    }
})";

class TableRow : public SceneObject, public ListCell {
    Q_OBJECT
    Q_PROPERTY(int number MEMBER number NOTIFY numberChanged)

Q_SIGNALS:
    // The label and the play button bind to number; without this signal a recycled row would keep
    // showing its former number.
    void numberChanged();

private:
    int number = 0;
};

struct Tables : Owner, ListDelegate {
    int GetNumberOfCells() override { return 50; }
    double GetCellViewSize(int) override { return 150; }
    ListCell* GetCellView(RecyclingList& list, int index) override
    {
        auto* row = list.GetCellView<TableRow>();
        row->setProperty("number", index);
        return row;
    }
};

class Driver : public CoreTest {
protected:
    void SetUp() override
    {
        qmlRegisterType<TableRow>("DriverTest", 1, 0, "TableRow");
        StandIn("HomeScreen", Playground);
        StandIn("Cover", "MVK_PanelView { DialogFrame { } }");
        StartAtHome();
        Find<RecyclingList>("tables").SetDelegate(&tables);
        Step();
    }

    /// What the driver says when it gives up on `action`.
    static std::string FailureOf(const std::function<void()>& action)
    {
        testing::TestPartResultArray results;
        // While the reporter lives, failures go to results and not to the running test. The driver
        // gives up by throwing AssertionException, so the first result holds its message.
        const testing::ScopedFakeTestPartResultReporter reporter(&results);
        try {
            action();
        } catch (const testing::AssertionException&) {
            return results.GetTestPartResult(0).message();
        }
        return "no failure";
    }

    Tables tables;
};

TEST_F(Driver, PressesTypesAndChooses)
{
    Press("HomeScreen/Save");
    EXPECT_EQ(Text("outcome"), "saved");

    Type("name", "Ravi");
    Type("name", "आशा 2");
    EXPECT_EQ(Text("name"), "आशा 2");

    QStringList states;
    for (int number = 0; number < 40; ++number)
        states.append(QString("State %1").arg(number));
    Find<DropDown>("state").SetTexts(states);
    Press("state");
    Press("State 31");
    EXPECT_EQ(Find<DropDown>("state").Value(), 31);
    Screenshot("playground");
}

TEST_F(Driver, FindsItsWayInALongList)
{
    Press("play[1]");
    EXPECT_EQ(Text("outcome"), "played 1");
    Press("Table 42/play");
    EXPECT_EQ(Text("outcome"), "played 42");

    const auto& list = Find<RecyclingList>("tables");
    const double before = list.ScrollPosition();
    Scroll("tables", -2);
    // Two notches move the list by 480, so one is 240. The drag of 400 below adds to that, 480 +
    // 400 = 880, with a wide tolerance for where the list comes to rest.
    EXPECT_NEAR(list.ScrollPosition(), before - 480, 1);
    Drag("tables", {0, 400});
    Step(1);
    EXPECT_NEAR(list.ScrollPosition(), before - 880, 100);
    EXPECT_EQ(Text("outcome"), "played 42");
}

TEST_F(Driver, RefusesWhatAPlayerCouldNotPress)
{
    // The first two refuse one button by its id and by its text; the last looks for save inside a
    // row that has no such button.
    const std::pair<const char*, const char*> refusals[] = {
        {"busy", "is disabled"},
        {"Busy", "is disabled"},
        {"secret", "is hidden"},
        {"nowhere", "is not on the screen"},
        {"outcome", "is nothing that can be pressed"},
        {"play", "narrow it down"},
        {"Table 0/save", "is not on the screen"},
    };
    for (const auto& [name, reason] : refusals)
        EXPECT_THAT(FailureOf([&] { Press(name); }), testing::HasSubstr(reason)) << name;

    Get<MVK_PanelSignals>().OpenPanel.Dispatch(std::make_shared<MVK_PopupVo>("Cover"));
    EXPECT_THAT(FailureOf([&] { Press("save"); }), testing::ContainsRegex("is covered by .* of Cover"));
    EXPECT_EQ(Text("outcome"), "nothing");
}

TEST_F(Driver, KeepsBothClocksInStepOverALongRun)
{
    // A long run comes first, so that any drift between the two clocks has had time to add up.
    Step(300);
    sandbox.Intercept("/outside/ip", {.delay = 2});
    const double asked = Clock::Get().Time();
    double answered = 0;
    Get<HttpClient>().Send({.url = sandbox.Url("/outside/ip")}, [&](const auto&) { answered = Clock::Get().Time(); });
    Step(3);
    EXPECT_NEAR(answered - asked, 2, 0.02);
    EXPECT_EQ(sandbox.Control("advance").TryInt64(), Clock::Get().UtcNow().toMSecsSinceEpoch());
}

TEST_F(Driver, FailsATestOnAWarningAMissingTextOrAWrongRequest)
{
    qWarning("A binding went wrong");
    Translated("Nowhere_001");
    Get<HttpClient>().Send({.url = sandbox.Url("/api/auth/init"), .method = "POST"}, {});
    Step();

    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(&results);
        // Run by hand so that its failures can be caught; the framework calls it again after the
        // test, which is why each problem found is then passed to Tolerate.
        TearDown();
    }
    const char* problems[] = {"A binding went wrong", "Nowhere_001", "refused POST /auth/init"};
    ASSERT_EQ(results.size(), std::ssize(problems));
    for (int i = 0; i < results.size(); ++i) {
        EXPECT_THAT(results.GetTestPartResult(i).message(), testing::HasSubstr(problems[i]));
        Tolerate(problems[i]);
    }
}

using RealScreens = EndToEnd;

TEST_F(RealScreens, StartSignedInEndsAtHomeAndSoDoesARestart)
{
    StartSignedIn();
    Screenshot("home");
    Pause(5);
    Restart();
    WaitForPanel("HomeScreen");
    Step(300);
    // One connection for each of the two starts; neither the pause of 5 seconds nor the 300 at
    // home may cause another.
    EXPECT_EQ(sandbox.Count("connect"), 2);
}

} // namespace
} // namespace ostrel::test

#include "DriverTest.moc"
