/*
 * Drives the application through the profile, its editor, the avatar choice and the address form,
 * and checks what the panels show and what reaches the sandbox. Where a test needs its own player
 * or profile, it sets that before signing in, so the first load already has it. Saves are judged
 * by the body of the last request, and refusals come from an intercept that the next press gets
 * past.
 */
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/requests/MVK_PanelVo.h"
#include "core/services/MVK_IAudioService.h"
#include "driver/EndToEnd.h"

#include <QDir>

namespace ostrel::test {
namespace {

// Name, avatar and address all go out as this request, so one key serves to intercept, count and
// read back the saves.
const QString Save = "PUT /users/me";

class Profile : public EndToEnd {
protected:
    void OpenProfile()
    {
        StartSignedIn();
        Press("profileButton");
        WaitForPanel("ProfilePopup");
        Step(0.25);
    }
    void OpenEditor()
    {
        OpenProfile();
        Press("editButton");
        WaitForPanel("EditProfilePopup");
    }
    /// Presses a popup's save button against a failing server, and gives up.
    void FailToSave(const QString& popup)
    {
        // Set before the press and good for one request: the popup stays open after the failure,
        // and SaveAndClose can press the same button with success.
        sandbox.Intercept(Save, {.status = 500, .times = 1});
        Press(popup + "/saveButton");
        WaitForPanel("ConfirmationPopup");
        Press("Common_004");
        WaitUntilGone("ConfirmationPopup");
    }
    void SaveAndClose(const QString& popup)
    {
        Press(popup + "/saveButton");
        WaitUntilGone(popup);
    }
};

TEST_F(Profile, ShowsThePlayerAndKeepsTheSettings)
{
    // Matches add up over the games, and the lossMatches that rummy lacks count as none: 30 + 12 +
    // 2 = 44.
    sandbox.SetProfile(Json::Parse(R"({"name": "Asha Verma", "email": "asha@example.com", "rank": 7, "avatar": 3,
        "stats": {"ludo": {"winMatches": 30, "lossMatches": 12, "earnedMoney": 1200.5}, "rummy": {"winMatches": 2}}})"));
    OpenProfile();
    Screenshot("ProfilePopup");
    EXPECT_EQ(Text("ProfilePopup/nameText"), "Asha Verma");
    EXPECT_EQ(Text("totalMatchesText"), "44");
    EXPECT_EQ(Text("moneyEarnedText"), "₹ 1,200.50");
    EXPECT_EQ(Text("kycStatusText"), Translated("Profile_024"));

    ScrollTo("helpAndSupportButton");
    Press("soundButton");
    Press("landscapeButton");
    EXPECT_EQ(Text("soundButton"), Translated("Settings_012"));
    Step(0.5);
    Screenshot("ProfilePopup-settings");
    Press("languageButton/tab0");
    EXPECT_EQ(Text("rankText"), "Rank 7");
    Press("languageButton/tab1");
    EXPECT_EQ(Text("rankText"), "रैंक 7");
    EXPECT_EQ(Text("soundButton"), "बंद");

    // After a restart the settings can come only from what was stored, not from memory.
    Restart();
    WaitForPanel("HomeScreen");
    EXPECT_FALSE(Get<MVK_IAudioService>().IsSoundOn());
    EXPECT_TRUE(Get<MVK_IAppModel>().PersistentData.isLandscape);
}

TEST_F(Profile, ClearsTheCacheAndLogsOut)
{
    OpenProfile();
    // If the folder were missing from the start, the check after clearing would prove nothing.
    ASSERT_TRUE(QDir(DataPath("Banners")).exists());
    Press("clearCacheButton");
    Press("Common_014");
    WaitUntilGone("ConfirmationPopup");
    EXPECT_FALSE(QDir(DataPath("Banners")).exists());

    Press("logoutButton");
    Press("Common_014");
    WaitForPanel("LoginScreen");
    EXPECT_EQ(Panels(), QStringList{"LoginScreen"});
}

TEST_F(Profile, APlayerAbroadSeesCoinsAndNoIdentityCheck)
{
    sandbox.Control("player", {{"dialingCode", "977"}, {"mobileNo", "9841000123"}});
    OpenProfile();
    Screenshot("ProfilePopup-global");
    EXPECT_FALSE(IsShown("kycButton"));
    EXPECT_FALSE(IsShown("languageButton"));
    EXPECT_EQ(Text("countryNameText"), "Nepal");
    EXPECT_FALSE(Text("moneyEarnedText").contains("₹"));
    Press("editButton");
    WaitForPanel("EditProfilePopup");
    EXPECT_FALSE(IsShown("stateButton"));
}

TEST_F(Profile, NameAndAvatarChangeAtOnceAndAFailedSaveCanBeRepeated)
{
    OpenEditor();
    // The digit is dropped and the first letter raised, so the request further down carries "Ravi
    // k".
    Type("nameInput", "ra7vi k");
    Type("emailInput", "ravi@");
    EXPECT_TRUE(IsShown("disclaimerTextObject"));
    EXPECT_FALSE(IsEnabled("saveButton"));
    Type("emailInput", "ravi@example.com");
    Screenshot("EditProfilePopup");

    Press("EditProfilePopup/editButton");
    WaitForPanel("AvatarSelectionPopup");
    EXPECT_FALSE(IsEnabled("AvatarSelectionPopup/saveButton"));
    Press("avatar4");
    Screenshot("AvatarSelectionPopup");
    FailToSave("AvatarSelectionPopup");
    SaveAndClose("AvatarSelectionPopup");
    // The avatar goes out alone, although a new name and email are already typed in the editor
    // beneath.
    EXPECT_EQ(sandbox.Last(Save).body.Dump(), R"({"avatar":4})");

    FailToSave("EditProfilePopup");
    SaveAndClose("EditProfilePopup");
    EXPECT_EQ(sandbox.Last(Save).body.Dump(), R"({"name":"Ravi k","email":"ravi@example.com"})");
    EXPECT_EQ(Text("ProfilePopup/nameText"), "Ravi k");
}

TEST_F(Profile, ANameThatIsLockedOrUntouchedIsNotSent)
{
    // With nothing changed there is nothing to send, and the popup closes as after a save.
    sandbox.SetProfile({{"name", "Dr. Lakshmi Narayanan"}});
    OpenEditor();
    const int saves = sandbox.Count(Save);
    SaveAndClose("EditProfilePopup");
    EXPECT_EQ(sandbox.Count(Save), saves);
    // OpenEditor signs in from the start, so each run has to end before the next begins.
    Quit();

    // Verified, the name is locked; unverified, it is open but untouched. Either way the body
    // holds the email alone.
    for (const bool isVerified : {false, true}) {
        sandbox.SetProfile({{"name", "Dr. Lakshmi Narayanan"}, {"isKycVerified", isVerified}});
        OpenEditor();
        EXPECT_EQ(Find("nameInput").property("interactable").toBool(), !isVerified);
        Type("emailInput", "ln@example.com");
        SaveAndClose("EditProfilePopup");
        EXPECT_EQ(sandbox.Last(Save).body.Dump(), R"({"email":"ln@example.com"})");
        Quit();
    }
}

TEST_F(Profile, ARefusedAddressStaysOutOfTheProfile)
{
    StartSignedIn();
    Get<MVK_PanelSignals>().OpenPanel.Dispatch(std::make_shared<MVK_PopupVo>("AddressPopup"));
    WaitForPanel("AddressPopup");
    Type("addressInput", "Hill Road");
    Type("cityInput", "Mum8bai");
    // Both codes have six digits; the leading zero is what keeps the button disabled.
    Type("pincodeInput", "040005");
    EXPECT_FALSE(IsEnabled("saveButton"));
    Type("pincodeInput", "400050");
    Screenshot("AddressPopup");

    FailToSave("AddressPopup");
    // The model takes the address over after a successful save, so a refused one leaves the city
    // empty.
    EXPECT_EQ(Get<MVK_IAppModel>().Profile.address.city, "");
    SaveAndClose("AddressPopup");
    EXPECT_EQ(Get<MVK_IAppModel>().Profile.address.city, "Mumbai");
    EXPECT_EQ(sandbox.Profile()["isAddressValid"], true);
}

TEST_F(Profile, ALinkLeadsThroughToTheAvatars)
{
    StartSignedIn();
    // Each step of the path opens its panel on top of the one before, and those beneath stay open.
    OpenLink("osg://Account/EditProfile/SelectAvatar");
    WaitForPanel("AvatarSelectionPopup");
    EXPECT_THAT(Panels(), testing::IsSupersetOf({"ProfilePopup", "EditProfilePopup"}));
}

} // namespace
} // namespace ostrel::test
