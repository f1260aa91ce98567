/*
 * Ends the language choice by recording it, requesting the configuration and closing the popup.
 */
#include "account/region/OSG_LanguagePopupMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/signals/MVK_AppSignals.h"

namespace ostrel::account {

void OSG_LanguagePopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->OnCloseButtonClicked, &OSG_LanguagePopupMediator::OnCloseButtonClicked);
}

void OSG_LanguagePopupMediator::OnCloseButtonClicked()
{
    // The toggles have already switched the language; what is saved here is that the choice was
    // made.
    appModel->PersistentData.isLanguageChosen = true;
    appModel->PersistentData.Save();
    appSignals->GetConfig.Dispatch(appModel->BuildConfig.Urls().configUrl);
    ClosePanel();
}

} // namespace ostrel::account
