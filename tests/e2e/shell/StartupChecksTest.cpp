/*
 * Walks through the checks made between the start and the login screen: maintenance, version,
 * blocked device and location. Each test prepares the configuration and the fake device, starts
 * the application, and then expects either a dialog with given buttons or the login screen.
 * Whether a refusal is final is tested by letting time pass and finding the same two panels.
 */
#include "core/profile/MVK_Device.h"
#include "driver/EndToEnd.h"
#include "support/FakeDevice.h"

namespace ostrel::test {
namespace {

constexpr GeoPosition Chennai{13.0827, 80.2707};
constexpr GeoPosition Paris{48.8566, 2.3522};

class StartupChecks : public EndToEnd {
protected:
    // The configuration is set before the start, as the checks run at once. The remembered
    // language lets a start that passes them end at the login screen.
    void StartWith(const Json& config = Json::Object())
    {
        sandbox.SetConfig(config);
        RememberLanguage();
        Start();
    }

    void ExpectDialog(const QString& messageKey, const QStringList& buttonKeys)
    {
        WaitForPanel("ConfirmationPopup");
        EXPECT_TRUE(Text("messageText").contains(Translated(messageKey))) << qPrintable(Text("messageText"));
        QStringList captions;
        for (const QString& key : buttonKeys)
            captions += Translated(key);
        // Captions of the yes button come first, then those of the no button. An empty list of
        // keys therefore demands a dialog without either button.
        EXPECT_EQ(Texts("yesButton") + Texts("noButton"), captions);
    }

    void ExpectNoWayOn()
    {
        Step(5);
        // The whole list is compared, so a further panel fails the test as much as a closed dialog
        // does.
        EXPECT_EQ(Panels(), QStringList({"SecurityChecksScreen", "ConfirmationPopup"}));
    }

    // Both are comma-separated lists; the last entries of each belong together, so "1.0.0, 1.1.0"
    // with "1, 2" offers 1.1.0.2.
    static Json Versions(const QString& versions, const QString& codes)
    {
        return {{"versions", Json{{"currentAndroidVersion", versions}, {"currentAndroidCode", codes}}}};
    }
};

TEST_F(StartupChecks, MaintenanceStopsAllButABuildThatBypassesIt)
{
    StartWith({{"underMaintenance", true}});
    ExpectDialog("Confirmation_018", {});
    Screenshot("SecurityChecksScreen-maintenance");
    ExpectNoWayOn();

    // The sandbox still reports maintenance; only the build's own configuration differs for the
    // second start.
    buildConfig = {{"isMaintenanceBypass", true}};
    Restart();
    WaitForPanel("LoginScreen");
}

TEST_F(StartupChecks, AnUnlistedVersionOrCodeForcesAnUpdate)
{
    // The first configuration does not list the version, the second not the code: "11" must not
    // pass for a 1 just because it contains that digit.
    for (const Json& config : {Versions("2.0.0", "1,7"), Versions("1.0.0", "11")}) {
        StartWith(config);
        ExpectDialog("Confirmation_034", {"Confirmation_035", "HelpDesk_001"});
        // The device keeps its links from one round to the next, so the second round would
        // otherwise find two.
        Machine().OpenedLinks.clear();
        Press("yesButton");
        ExpectNoWayOn();
        EXPECT_EQ(Machine().OpenedLinks, QStringList{sandbox.Url("/pages/pro/download")});
        Quit();
    }
}

TEST_F(StartupChecks, AnOptionalUpdateCanBeDeclined)
{
    StartWith(Versions("1.0.0, 1.1.0", "1, 2"));
    ExpectDialog("Confirmation_034", {"Confirmation_035", "Common_004"});
    EXPECT_TRUE(Shows("1.1.0.2"));
    Screenshot("SecurityChecksScreen-update");
    Press("noButton");
    WaitForPanel("LoginScreen");
}

TEST_F(StartupChecks, ABlockedDeviceIsRefused)
{
    StartWith({{"blockedDevices", Json::Array({Json{{"os", MVK_Device::Current().os}}})}});
    ExpectDialog("Confirmation_025", {"HelpDesk_001"});
    ExpectNoWayOn();
}

TEST_F(StartupChecks, ARestrictedStateGoesOnOnlyWhereTheConfigurationAllowsIt)
{
    Machine().Location.Position = Chennai;
    StartWith();
    ExpectDialog("Confirmation_113", {"Common_030", "HelpDesk_001"});
    EXPECT_EQ(Text("headingText"), "Tamil Nadu, India");
    Screenshot("SecurityChecksScreen-restricted");
    Press("yesButton");
    WaitForPanel("LoginScreen");

    // The position stays the same; only the permission for this platform is withdrawn, which turns
    // the question into a refusal.
    sandbox.SetConfig({{"features", Json{{"allowedPlatformsForRestrictedStateUsers", "iOS"}}}});
    Restart();
    ExpectDialog("Confirmation_021", {"HelpDesk_001"});
    ExpectNoWayOn();
}

TEST_F(StartupChecks, AForeignRegionIsRefused)
{
    Machine().Location.Position = Paris;
    // The sandbox is told which address to give, to match the position set on the device.
    sandbox.Control("location", {{"address", Json{{"state", "Île-de-France"}, {"country", "France"}}}});
    StartWith();
    ExpectDialog("Confirmation_021", {"HelpDesk_001"});
    EXPECT_TRUE(Text("headingText").endsWith("France"));
    ExpectNoWayOn();
}

TEST_F(StartupChecks, AnAnswerWithoutAnAddressIsPassedOverAndTheLocationCanBeRetried)
{
    // Neither source gives a location now: the lookup answers with plain text, and the device's
    // location is switched off.
    sandbox.Intercept("/outside/ip", {.body = "Too many requests"});
    Machine().Location.IsEnabled = false;
    StartWith();
    ExpectDialog("Confirmation_111", {"Common_019", "Common_029"});
    EXPECT_FALSE(Shows("Too many requests"));

    // The lookup still gives no address, so it is the device's location that makes the retry
    // succeed.
    Machine().Location.IsEnabled = true;
    Press("yesButton");
    WaitForPanel("LoginScreen");
}

} // namespace
} // namespace ostrel::test
