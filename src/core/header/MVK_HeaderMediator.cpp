/*
 * Turns the header's clicks into popups, an update or the unloading of the game, and has the view
 * redraw when the profile or the wallet changes. Deep links end in the same handlers as the
 * clicks, so both ways behave alike.
 */
#include "core/header/MVK_HeaderMediator.h"

#include "core/panels/MVK_RecordPanelVo.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/signals/MVK_AppSignals.h"

namespace ostrel {

void MVK_HeaderMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->WalletClickEvent, &MVK_HeaderMediator::OnWalletClicked);
    Listen(view->LearningsClickEvent, &MVK_HeaderMediator::OnLearningsClicked);
    Listen(view->UpdateClickEvent, &MVK_HeaderMediator::OnUpdateClicked);
    Listen(view->BackClickEvent, &MVK_HeaderMediator::OnBackClicked);
    Listen(appSignals->SetProfile, view, &MVK_HeaderView::SetProfile);
    // The view's `SetProfile` redraws just the balance, so it serves a wallet change as well.
    Listen(appSignals->SetWallet, view, &MVK_HeaderView::SetProfile);
    Listen(appSignals->GetDeeplinking, &MVK_HeaderMediator::OnDeeplinking);
}

void MVK_HeaderMediator::OnWalletClicked()
{
    OpenPopup(MVK_PopupNames::WALLET_POPUP);
}

void MVK_HeaderMediator::OnLearningsClicked()
{
    // The learnings are read at the click, so a later `Initialize` of the view is respected.
    OpenPanel(MVK_LearningsPopupVo(view->Learnings, view->LearningsPopupName()));
}

void MVK_HeaderMediator::OnUpdateClicked()
{
    analyticsService->LogEvent("click_update_button");
    StartUpdate();
}

void MVK_HeaderMediator::OnBackClicked()
{
    Log("OnBackClicked");
    appSignals->UnloadGame.Dispatch();
}

void MVK_HeaderMediator::OnDeeplinking(const QString& location)
{
    // The order decides when a location holds both words: learnings win over the wallet. The
    // update needs the whole text to match, so "UpdateNow2" does nothing.
    if (location.contains("Learnings", Qt::CaseInsensitive))
        OnLearningsClicked();
    else if (location.contains("Wallet", Qt::CaseInsensitive))
        OnWalletClicked();
    else if (location.compare("UpdateNow", Qt::CaseInsensitive) == 0)
        OnUpdateClicked();
}

} // namespace ostrel
