/*
 * Declares a popup that keeps no amounts of its own: SetProfile reads them from the model each
 * time it is called. Clicks leave through the public signals, so whoever listens decides what they
 * lead to, and the view needs no knowledge of the other popups.
 */
#pragma once

#include "core/panels/MVK_PanelView.h"
#include "core/widgets/MVK_ButtonLoader.h"
#include "ui/lists/ScrollArea.h"
#include "ui/text/Label.h"

namespace ostrel::account {

/// The three balances, and the door to everything that moves money.
class OSG_WalletPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, closeButton)
    SCENE_REF(Button, addCoinsButton)
    SCENE_REF(Button, addCashButton)
    SCENE_REF(Button, contactUsButton)
    SCENE_REF(Button, withdrawButton)
    SCENE_REF(Button, convertButton)
    SCENE_REF(Button, tdsDetailsButton)
    SCENE_REF(Button, transactionHistoryButton)
    SCENE_REF(Button, mainBalanceInfoButton)
    SCENE_REF(Button, winningBalanceInfoButton)
    SCENE_REF(Button, bonusBalanceInfoButton)
    SCENE_REF(Label, mainBalance)
    SCENE_REF(Label, winBalance)
    SCENE_REF(Label, winBalanceInfoText)
    SCENE_REF(Label, bonusBalance)
    SCENE_REF(Label, bonusBalanceInfoText)
    SCENE_REF(Label, convertToMainTagText)
    SCENE_REF(MVK_ButtonLoader, tdsDetailsButtonLoader)
    SCENE_REF(ScrollArea, scrollRect)
    SCENE_REF(QQuickItem, bannerObject)
    SCENE_REF(QQuickItem, mainBalanceObject)
    SCENE_REF(QQuickItem, bonusBalanceObject)
    SCENE_REF(QQuickItem, convertObject)

public:
    // Tells the listener of OnBalanceInfoButtonClicked which info button was pressed, so that one
    // signal serves all three.
    enum class Balance { Main, Win, Bonus };

    Signal<> OnCloseButtonClicked;
    Signal<> OnAddCoinsButtonClicked;
    Signal<> OnAddCashButtonClicked;
    Signal<> OnContactUsButtonClicked;
    Signal<> OnWithdrawButtonClicked;
    Signal<> OnConvertButtonClicked;
    Signal<> OnTDSDetailsButtonClicked;
    Signal<> OnTransactionHistoryButtonClicked;
    Signal<Balance> OnBalanceInfoButtonClicked;

    /// Shows the model's profile.
    void SetProfile();

protected:
    // Connects the buttons and then calls SetLayout; it leaves the balances to SetProfile.
    void OnCreate() override;

private:
    // Depends on build constants and the banners configured for the profile, not on the balances,
    // which is why SetProfile does not repeat it.
    void SetLayout();
    // The keys are looked up in the localization, while percent is inserted as it stands, apart
    // from escaping.
    void ShowCommission(Label* label, const QString& leadKey, const QString& percent, const QString& tailKey);
};

} // namespace ostrel::account
