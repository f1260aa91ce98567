/*
 * Checks what the application keeps and reports across pause, loss of focus, quit and kill. What
 * should be saved is changed, the moment that should save it is triggered, and the value is read
 * back after Kill and Start, so it has to come from storage and not from memory.
 */
#include "driver/EndToEnd.h"

#include "core/model/MVK_IAppModel.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/scene/Stage.h"
#include "platform/signals/Owner.h"
#include "platform/storage/PreferenceFile.h"

namespace ostrel::test {
namespace {

class Lifecycle : public EndToEnd {
protected:
    MVK_PersistentData& Settings() { return Get<MVK_IAppModel>().PersistentData; }
};

TEST_F(Lifecycle, OnlyAResumeAfterAPauseReportsTimeAway)
{
    StartSignedIn();
    QList<double> away;
    Owner listener;
    listener.Listen(Get<MVK_AppSignals>().UpdateInternal, [&](double seconds) { away.append(seconds); });

    // Dispatching false is a resume, here with no pause before it.
    Stage::Get().PauseChanged.Dispatch(false);
    EXPECT_TRUE(away.isEmpty());

    Pause(7);
    ASSERT_EQ(away.size(), 1);
    EXPECT_NEAR(away.first(), 7, 0.1);
}

TEST_F(Lifecycle, SettingsAreSavedOnAPauseALossOfFocusAndAQuit)
{
    StartSignedIn();
    const std::function<void()> leavings[] = {
        [] { Stage::Get().SetPaused(true); },
        [] { Stage::Get().FocusChanged.Dispatch(false); },
        [] { Stage::Get().Quitting.Dispatch(); },
    };
    int pawn = 0;
    for (const auto& leave : leavings) {
        // Each way of leaving saves its own number, 1, 2 and 3, so a value left by the round
        // before can't pass the check.
        Settings().selectedPawnId = ++pawn;
        leave();
        Kill();
        Start();
        WaitForPanel("HomeScreen");
        EXPECT_EQ(Settings().selectedPawnId, pawn);
    }
}

TEST_F(Lifecycle, APreferenceChangedInAFrameOutlastsAKillAfterIt)
{
    StartSignedIn();
    Get<PreferenceFile>().SetInt("changed", 1);
    Step();
    Kill();
    Start();
    WaitForPanel("HomeScreen");
    EXPECT_EQ(Get<PreferenceFile>().GetInt("changed"), 1);
}

} // namespace
} // namespace ostrel::test
