/*
 * Declares the account popup: its labels, switches and buttons as scene references, a signal for
 * each press, and the methods that redraw it. Presses leave the view as signals, so that the code
 * which opens popups or changes settings stays outside. Drawing is split in three, so a caller can
 * redraw the profile, the switches or the texts separately.
 */
#pragma once

#include "account/history/OSG_StatisticsStrip.h"
#include "core/panels/MVK_PanelView.h"
#include "ui/buttons/Button.h"
#include "ui/choices/Tabs.h"
#include "ui/choices/Toggle.h"
#include "ui/pictures/Icon.h"
#include "ui/pictures/Picture.h"

namespace ostrel::account {

/// The player's account: who they are, their settings, and the way to everything else about it.
class OSG_ProfilePopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, avatarImage)
    SCENE_REF(Icon, countryFlagImage)
    SCENE_REF(Label, nameText)
    SCENE_REF(Label, usernameText)
    SCENE_REF(Label, mobileNoText)
    SCENE_REF(Label, emailText)
    SCENE_REF(Label, countryNameText)
    SCENE_REF(Label, kycStatusText)
    SCENE_REF(Label, rankText)
    SCENE_REF(QQuickItem, rankObject)
    SCENE_REF(ostrel::account::OSG_StatisticsStrip, statistics)

    SCENE_REF(Toggle, soundButton)
    SCENE_REF(Toggle, vibrationButton)
    SCENE_REF(Toggle, landscapeButton)
    /// A tab for each language, in the order of their numbers.
    SCENE_REF(Tabs, languageButton)
    SCENE_REF(QQuickItem, languageObject)

    SCENE_REF(Button, editButton)
    SCENE_REF(Button, kycButton)
    SCENE_REF(Button, gameHistoryButton)
    SCENE_REF(Button, transactionHistoryButton)
    SCENE_REF(Button, referralHistoryButton)
    SCENE_REF(Button, helpAndSupportButton)
    SCENE_REF(Button, termsAndConditionsButton)
    SCENE_REF(Button, privacyPolicyButton)
    SCENE_REF(Button, aboutUsButton)
    SCENE_REF(Button, refundAndCancellationButton)
    SCENE_REF(Button, fairPlayButton)
    SCENE_REF(Button, responsibleGamingButton)
    SCENE_REF(Button, safeAndSecureButton)
    SCENE_REF(Button, clearCacheButton)
    SCENE_REF(Button, logoutButton)

public:
    // None of these signals carries an argument. A listener learns that something was pressed and
    // nothing more, so whatever it needs to act on has to come from elsewhere.
    Signal<> EditClickAction;
    Signal<> KycClickAction;
    Signal<> GameHistoryClickAction;
    Signal<> OnTransactionHistoryButtonClicked;
    Signal<> OnReferralHistoryButtonClicked;
    Signal<> OnHelpAndSupportButtonClicked;
    Signal<> OnTermsAndConditionsButtonClicked;
    Signal<> OnPrivacyPolicyButtonClicked;
    Signal<> OnAboutUsButtonClicked;
    Signal<> OnRefundAndCancellationButtonClicked;
    Signal<> OnFairPlayButtonClicked;
    Signal<> OnResponsibleGamingButtonClicked;
    Signal<> OnSafeAndSecureButtonClicked;
    Signal<> OnClearCacheButtonClicked;
    Signal<> OnLogoutButtonClicked;
    // The switches and the language tabs report in the same bare way as the buttons: the new value
    // is not passed along, and a listener has to look it up.
    Signal<> OnSoundButtonClicked;
    Signal<> OnVibrationButtonClicked;
    Signal<> OnLandscapeButtonClicked;
    Signal<> OnLanguageButtonClicked;

    /// Each draws from the model and the services.
    void SetProfile();
    void SetSwitches();
    void LocalizeTexts();

protected:
    void OnCreate() override;

private:
    // A template because the controls may report values of different types, while `action` takes
    // none. One helper can thus tie any such change signal to the parameterless signals above.
    template <class Value>
    void ListenToSwitch(Signal<Value>& changed, Signal<>& action);
    void SetCountry();
};

} // namespace ostrel::account
