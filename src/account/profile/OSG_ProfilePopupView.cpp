/*
 * Draws the player's profile and settings, and turns presses into signals without acting on them
 * itself. OnCreate connects the buttons once; SetProfile and SetSwitches can be called again
 * whenever the model or the services change. A switch is never the source of its setting: its
 * change is dispatched, a listener updates the setting, and the view then redraws from what is
 * stored.
 */
#include "account/profile/OSG_ProfilePopupView.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"

namespace ostrel::account {

using MVK_Constants::IS_GLOBALLY_AVAILABLE;

namespace {

void DrawSwitch(Toggle& toggle, bool isOn)
{
    // Drawing must not raise ValueChanged, which would dispatch the action and flip the setting
    // again.
    toggle.SetOnWithoutNotify(isOn);
    toggle.Caption()->SetKey(isOn ? "Settings_011" : "Settings_012");
}

} // namespace

// A template, so that signals with different value types can share it; the value itself is
// ignored. The action is captured by reference, so it must live as long as the view, as the view's
// own signals do.
template <class Value>
void OSG_ProfilePopupView::ListenToSwitch(Signal<Value>& changed, Signal<>& action)
{
    Listen(changed, [this, &action] {
        PlayClickSound();
        action.Dispatch();
        // Must follow the dispatch, so that the switches show what the listeners have stored. If a
        // listener changed nothing, the switch goes back.
        SetSwitches();
    });
}

void OSG_ProfilePopupView::OnCreate()
{
    MVK_PanelView::OnCreate();
    languageObject->setVisible(!IS_GLOBALLY_AVAILABLE);
    // These pages exist only in the pro version; elsewhere the mediator does not listen to their
    // signals.
    for (Button* page : {refundAndCancellationButton, fairPlayButton, responsibleGamingButton, safeAndSecureButton})
        page->setVisible(MVK_Constants::IS_PRO_VERSION);

    ListenToClick(editButton->Clicked, EditClickAction);
    ListenToClick(kycButton->Clicked, KycClickAction);
    ListenToClick(gameHistoryButton->Clicked, GameHistoryClickAction);
    ListenToClick(transactionHistoryButton->Clicked, OnTransactionHistoryButtonClicked);
    ListenToClick(referralHistoryButton->Clicked, OnReferralHistoryButtonClicked);
    ListenToClick(helpAndSupportButton->Clicked, OnHelpAndSupportButtonClicked);
    ListenToClick(termsAndConditionsButton->Clicked, OnTermsAndConditionsButtonClicked);
    ListenToClick(privacyPolicyButton->Clicked, OnPrivacyPolicyButtonClicked);
    ListenToClick(aboutUsButton->Clicked, OnAboutUsButtonClicked);
    ListenToClick(refundAndCancellationButton->Clicked, OnRefundAndCancellationButtonClicked);
    ListenToClick(fairPlayButton->Clicked, OnFairPlayButtonClicked);
    ListenToClick(responsibleGamingButton->Clicked, OnResponsibleGamingButtonClicked);
    ListenToClick(safeAndSecureButton->Clicked, OnSafeAndSecureButtonClicked);
    ListenToClick(clearCacheButton->Clicked, OnClearCacheButtonClicked);
    ListenToClick(logoutButton->Clicked, OnLogoutButtonClicked);
    ListenToSwitch(soundButton->ValueChanged, OnSoundButtonClicked);
    ListenToSwitch(vibrationButton->ValueChanged, OnVibrationButtonClicked);
    ListenToSwitch(landscapeButton->ValueChanged, OnLandscapeButtonClicked);
    // The chosen entry is not passed on, as the mediator simply changes to the other language.
    ListenToSwitch(languageButton->Selected, OnLanguageButtonClicked);
}

void OSG_ProfilePopupView::SetProfile()
{
    const MVK_ProfileResponseVo& profile = appModel->Profile;
    avatarImage->SetSource(profile.GetAvatarSprite());
    nameText->SetPlainText(profile.GetName());
    usernameText->SetPlainText(profile.username);
    mobileNoText->SetPlainText(profile.mobileNumber.ToString());
    emailText->SetPlainText(profile.email);
    SetCountry();
    // A rank of 0 or less is not shown.
    rankObject->setVisible(profile.rank > 0);
    statistics->SetStatistics(profile.stats.TotalMatches(), profile.stats.WinMatches(), profile.stats.EarnedMoney());

    // Identity checks are not offered in the globally available build, which hides the language
    // choice too.
    kycButton->setVisible(!IS_GLOBALLY_AVAILABLE);
    kycButton->SetInteractable(!profile.isKycVerified);
    kycStatusText->SetKey(profile.isKycVerified ? "Profile_023" : "Profile_024");
    kycStatusText->SetColor(profile.isKycVerified ? Theme::Success : Theme::Warning);
    // The rank may have changed with the profile, and its text is composed only there.
    LocalizeTexts();
}

void OSG_ProfilePopupView::SetCountry()
{
    // Without a known country an empty one stands in, and its empty code hides the flag.
    const MVK_Country country = appModel->Country().value_or(MVK_Country());
    countryFlagImage->SetCountry(country.countryCode);
    countryFlagImage->setVisible(!country.countryCode.isEmpty());
    // The global build shows only the country; the other puts the state from the profile before
    // it, as in "Kerala, India".
    countryNameText->SetPlainText(
        IS_GLOBALLY_AVAILABLE ? country.name : Format("{0}, {1}", appModel->Profile.address.state, country.name));
}

void OSG_ProfilePopupView::SetSwitches()
{
    DrawSwitch(*soundButton, audioService->IsSoundOn());
    DrawSwitch(*vibrationButton, audioService->IsVibrationOn());
    DrawSwitch(*landscapeButton, appModel->PersistentData.isLandscape);
    // The language's enum value serves as the index, so the button's entries must be in the order
    // of the enum.
    languageButton->SetCurrent(int(localizationService->CurrentLanguage()));
}

void OSG_ProfilePopupView::LocalizeTexts()
{
    // For rank 12 this gives the translated word followed by 12.
    const QString rank = Format("{0} {1}", localizationService->GetText("Profile_025"), appModel->Profile.rank);
    localizationService->LocalizeText(rankText, rank, false);
}

} // namespace ostrel::account
