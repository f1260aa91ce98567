/*
 * Gives the profile popup's signals their effect: opening other popups and web pages, changing
 * settings, and logging out or clearing downloads after a confirmation. OnRegister makes all the
 * connections, and OnStart then draws the profile and the switches. Deep links dispatch the same
 * signals as the buttons, so both ways run the same handlers. Later changes to the profile or the
 * language go straight from the app's signals to the view.
 */
#include "account/profile/OSG_ProfilePopupMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_IDownloadService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/device/Device.h"

namespace ostrel::account {

void OSG_ProfilePopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    ListenForPopups();
    ListenForPages();
    ListenForSettings();
    Listen(view->KycClickAction, &OSG_ProfilePopupMediator::OnKycClick);
    Listen(view->OnLogoutButtonClicked, [this] {
        // The callback holds the signals object and not this, so it does not need the mediator to
        // exist when the player answers. The cache confirmation below does the same with the
        // download service.
        Confirm("Confirmation_049", "Confirmation_050", [app = &*appSignals] { app->LogOut.Dispatch(true); });
    });
    Listen(view->OnClearCacheButtonClicked, [this] {
        Confirm("Confirmation_081", "Confirmation_082",
                [downloads = &*downloadService] { downloads->ClearDownloads(); });
    });
    Listen(appSignals->SetProfile, view.Get(), &OSG_ProfilePopupView::SetProfile);
    Listen(appSignals->GetDeeplinking, &OSG_ProfilePopupMediator::OnDeeplinking);
    // The rank text is joined from a translation and a number, so it has to be rebuilt for the new
    // language.
    Listen(localizationService->OnSwitchLanguage, view.Get(), &OSG_ProfilePopupView::LocalizeTexts);
}

void OSG_ProfilePopupMediator::OnStart()
{
    view->SetProfile();
    view->SetSwitches();
}

void OSG_ProfilePopupMediator::ListenForPopups()
{
    const auto opens = [this](Signal<>& action, const QString& name) {
        // The name is copied, because the listener outlives this method and the reference it was
        // given.
        Listen(action, [this, name] { OpenPopup(name); });
    };
    opens(view->EditClickAction, MVK_PopupNames::EDIT_PROFILE_POPUP);
    opens(view->GameHistoryClickAction, MVK_PopupNames::GAME_HISTORY_POPUP);
    opens(view->OnTransactionHistoryButtonClicked, MVK_PopupNames::TRANSACTION_HISTORY_POPUP);
    opens(view->OnReferralHistoryButtonClicked, MVK_PopupNames::REFERRAL_HISTORY_POPUP);
    opens(view->OnHelpAndSupportButtonClicked, MVK_PopupNames::HELP_DESK_POPUP);
}

void OSG_ProfilePopupMediator::ListenForPages()
{
    const auto opens = [this](Signal<>& action, QString (MVK_Support::*address)() const, const QString& heading) {
        // The page's address is read from the configuration at the click, not at registration, so
        // a configuration that arrives later is used.
        Listen(action, [=, this] { OpenWebview((appModel->AppConfig.support.*address)(), heading); });
    };
    opens(view->OnTermsAndConditionsButtonClicked, &MVK_Support::TermsAndConditions, "Profile_015");
    opens(view->OnPrivacyPolicyButtonClicked, &MVK_Support::Privacy, "Profile_014");
    opens(view->OnAboutUsButtonClicked, &MVK_Support::AboutUs, "Profile_016");
    // The view hides the buttons of the pages below under the same condition, so the two must
    // change together.
    if (!MVK_Constants::IS_PRO_VERSION)
        return;
    opens(view->OnRefundAndCancellationButtonClicked, &MVK_Support::RefundAndCancellation, "Profile_019");
    opens(view->OnFairPlayButtonClicked, &MVK_Support::FairPlay, "Profile_026");
    opens(view->OnResponsibleGamingButtonClicked, &MVK_Support::ResponsibleGaming, "Profile_028");
    opens(view->OnSafeAndSecureButtonClicked, &MVK_Support::SafeAndSecure, "Profile_027");
}

void OSG_ProfilePopupMediator::ListenForSettings()
{
    // The signals carry no value: each handler inverts the stored setting, whatever the switch
    // shows, and the view redraws its switches afterwards.
    Listen(view->OnSoundButtonClicked, [this] { audioService->SetSoundOn(!audioService->IsSoundOn()); });
    Listen(view->OnVibrationButtonClicked, [this] { audioService->SetVibrationOn(!audioService->IsVibrationOn()); });
    Listen(view->OnLandscapeButtonClicked, [this] {
        appModel->PersistentData.isLandscape = !appModel->PersistentData.isLandscape;
        // Saved after the flip, so that the new orientation is what gets stored.
        appModel->PersistentData.Save();
    });
    Listen(view->OnLanguageButtonClicked, [this] {
        using enum MVK_LocalizationEnums::Language;
        // English changes to Hindi, and any other language to English.
        localizationService->SwitchLanguage(localizationService->CurrentLanguage() == english ? hindi : english);
    });
}

void OSG_ProfilePopupMediator::OnKycClick()
{
    // The view disables the button of a verified player, but a deep link still gets here, and is
    // answered with a toast.
    if (appModel->Profile.isKycVerified)
        device->ShowToast(localizationService->GetText("Profile_508"));
    else
        OpenPopup(MVK_PopupNames::KYC_POPUP);
}

void OSG_ProfilePopupMediator::Confirm(const QString& heading, const QString& message, std::function<void()> action)
{
    auto dialog = Confirmation(heading, message);
    dialog.YesButtonText = "Common_014";
    dialog.NoButtonText = "Common_015";
    dialog.OnYesButtonClicked = std::move(action);
    OpenPanel(std::move(dialog));
}

void OSG_ProfilePopupMediator::OnDeeplinking(const QString& segment)
{
    // The order matters: the first word found in the segment wins, and the rest are not tried.
    const std::pair<const char*, Signal<>*> actions[] = {
        {"EditProfile", &view->EditClickAction},          {"KYC", &view->KycClickAction},
        {"GameHistory", &view->GameHistoryClickAction},   {"HelpAndSupport", &view->OnHelpAndSupportButtonClicked},
        {"ClearCache", &view->OnClearCacheButtonClicked},
    };
    for (const auto& [word, action] : actions) {
        // The word may stand anywhere and in any case, so "open-gamehistory" opens the game
        // history. A segment without a known word does nothing. ClearCache still asks for
        // confirmation, since its signal leads there.
        if (segment.contains(word, Qt::CaseInsensitive))
            return action->Dispatch();
    }
}

} // namespace ostrel::account
