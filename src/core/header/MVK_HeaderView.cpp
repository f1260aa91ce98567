/*
 * Shows the wallet balance and forwards button clicks as the view's own signals. The buttons other
 * than back stay disabled until `Initialize` has supplied the learnings.
 */
#include "core/header/MVK_HeaderView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/model/MVK_IAppModel.h"

namespace ostrel {

void MVK_HeaderView::OnCreate()
{
    ListenToClick(walletButton->Clicked, WalletClickEvent);
    ListenToClick(learningsButton->Clicked, LearningsClickEvent);
    ListenToClick(updateButton->Clicked, UpdateClickEvent);
    ListenToClick(backButton->Clicked, BackClickEvent);
    // Takes the flag instead of plain false, so an `Initialize` that came earlier is not undone.
    SetButtonsInteractable(isInitialized);
}

void MVK_HeaderView::OnStart()
{
    updateButton->setVisible(MVK_Constants::IS_UPDATE_AVAILABLE);
    SetProfile();
    // An owner that has already called `Initialize` keeps its learnings and its back button.
    if (autoInitialize && !isInitialized)
        Initialize(std::nullopt, false);
}

void MVK_HeaderView::Initialize(std::optional<QList<MVK_Learning>> learnings, bool isbackButtonRequired)
{
    isInitialized = true;
    // An empty list counts as given and stays empty; only a missing one is replaced by the
    // application's.
    Learnings = learnings ? std::move(*learnings) : appModel->AppConfig.GetLearningByTags(*appModel);
    SetButtonsInteractable(true);
    backButton->setVisible(isbackButtonRequired);
    logoObject->setVisible(!isbackButtonRequired);
}

void MVK_HeaderView::SetProfile()
{
    walletBalanceText->SetText(ToCurrency(appModel->Profile.wallet.Total()));
}

void MVK_HeaderView::SetButtonsInteractable(bool isInteractable)
{
    // The back button is left out, so it is not held back while the header waits.
    for (Button* button : {walletButton, learningsButton, updateButton})
        button->SetInteractable(isInteractable);
}

} // namespace ostrel
