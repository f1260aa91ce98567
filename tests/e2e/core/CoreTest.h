#pragma once

#include "core/signals/MVK_AppSignals.h"
#include "driver/EndToEnd.h"

namespace ostrel::test {

/// The application with blank screens, so that these tests see the framework and not what is built on it.
class CoreTest : public EndToEnd {
protected:
    CoreTest()
    {
        for (const char* screen : {"SecurityChecksScreen", "LoginScreen", "OtpScreen", "HomeScreen", "BlockerScreen"})
            StandIn(screen);
        StandIn("NotificationPopup");
    }

    MVK_AppSignals& Signals() { return Get<MVK_AppSignals>(); }

    /// Does what the start-up checks do when they have passed.
    void PassChecks()
    {
        WaitForPanel("SecurityChecksScreen");
        Signals().AutoLogIn.Dispatch();
    }

    void StartAtHome()
    {
        RememberSignIn();
        Start();
        PassChecks();
        WaitForPanel("HomeScreen");
    }
};

} // namespace ostrel::test
