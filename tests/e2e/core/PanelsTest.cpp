/*
 * Opens and closes blank panels through the signals in MVK_PanelSignals and checks the order, from
 * the bottom up, that Panels() reports. The constructor starts the application at HomeScreen, so
 * each test begins with that screen and the NotificationPopup and BlockerScreen above it.
 */
#include "core/panels/MVK_IPanelModel.h"
#include "core/panels/MVK_PanelView.h"
#include "core/requests/MVK_PanelSignals.h"
#include "e2e/core/CoreTest.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;

class PanelStack : public CoreTest {
protected:
    PanelStack()
    {
        for (const char* name : {"First", "Second", "Dialog"})
            StandIn(name);
        StandIn("Popup", "MVK_PanelView { animationType: PanelAnimation.SLIDE_IN_RIGHT }");
        StartAtHome();
    }

    MVK_PanelSignals& Manager() { return Get<MVK_PanelSignals>(); }
    void OpenScreen(const QString& name) { Manager().OpenPanel.Dispatch(std::make_shared<MVK_ScreenVo>(name)); }
    void OpenPopup(const QString& name, int layer = MVK_PanelConstants::PopupLayer)
    {
        Manager().OpenPanel.Dispatch(std::make_shared<MVK_PopupVo>(name, layer));
    }
};

TEST_F(PanelStack, StacksByLayerAndReplacesWithinOne)
{
    OpenPopup("Dialog", 2);
    OpenPopup("Popup");
    OpenPopup("Popup");
    // Dialog was opened first but lies above Popup because its layer is 2, and the second Popup
    // took the place of the first on their shared layer.
    EXPECT_THAT(Panels(), ElementsAre("HomeScreen", "Popup", "Dialog", "NotificationPopup", "BlockerScreen"));

    OpenScreen("First");
    Manager().ClearLayer.Dispatch(2);
    EXPECT_THAT(Panels(), ElementsAre("First", "Popup", "NotificationPopup", "BlockerScreen"));
}

TEST_F(PanelStack, APopupSlidesInAndIsGoneOnceItHasSlidOut)
{
    OpenPopup("Popup");
    auto& popup = Find<MVK_PanelView>("Popup");
    Step(0.1);
    // A tenth of a second is too short for the slide to end, so the popup is still right of its
    // place.
    EXPECT_GT(popup.mapToScene({}).x(), 0);
    WaitForPanel("Popup");
    EXPECT_EQ(popup.mapToScene({}).x(), 0);

    Manager().ClosePanel.Dispatch(&popup);
    Step(0.1);
    EXPECT_TRUE(IsShown("Popup"));
    WaitUntilGone("Popup", 0.5);
}

TEST_F(PanelStack, GoesBackToTheScreenBefore)
{
    OpenScreen("First");
    OpenScreen("Second");
    Manager().GoBack.Dispatch();
    EXPECT_EQ(Panels().first(), "First");
    EXPECT_FALSE(IsShown("Second"));
}

TEST_F(PanelStack, TheHistoryKeepsItsOldestAndNewestScreensHoweverManyOpen)
{
    const auto& history = Get<MVK_IPanelModel>().History;
    const QString oldest = history.first()->Name;
    for (int i = 0; i < 100; ++i)
        OpenScreen(i % 2 ? "First" : "Second");
    EXPECT_LE(history.size(), 16);
    EXPECT_EQ(history.first()->Name, oldest);
    // The last pass, i = 99, opened First and the pass before it Second, so one step back lands on
    // Second.
    Manager().GoBack.Dispatch();
    EXPECT_EQ(Panels().first(), "Second");
}

} // namespace
} // namespace ostrel::test
