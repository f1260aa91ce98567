#include "account/forms/OSG_ProfileFormMediator.h"

#include "core/signals/MVK_AppSignals.h"

namespace ostrel::account {

void OSG_ProfileFormMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(form->OnCloseClickEvent, &OSG_ProfileFormMediator::ClosePanel);
    Listen(form->OnSaveClickEvent, &OSG_ProfileFormMediator::Save);
    Listen(appSignals->SetProfile, &OSG_ProfileFormMediator::OnSetProfile);
}

void OSG_ProfileFormMediator::Save()
{
    // A request holds only the keys that are set: with none, nothing has changed, and it is as good as saved.
    const MVK_ProfileRequestVo request = BuildRequest();
    if (request.ToJson() == "{}") {
        OnSaved();
        return ClosePanel();
    }
    form->saveButtonLoader->SetActive(true);
    appSignals->UpdateProfile.Dispatch(Source(), request);
}

void OSG_ProfileFormMediator::OnSetProfile(const QString& source, bool isSuccess)
{
    if (form->IsClosing())
        return;
    if (isSuccess)
        OnProfileChanged();
    if (source != Source())
        return;

    form->saveButtonLoader->SetActive(false);
    if (isSuccess) {
        form->saveButton->SetInteractable(false);
        OnSaved();
        ClosePanel();
    }
}

} // namespace ostrel::account
