#pragma once

#include "account/forms/OSG_ProfileFormView.h"
#include "core/profile/ProfileRequests.h"
#include "core/views/MVK_EventMediator.h"

namespace ostrel::account {

/// The save cycle: the button is busy while the change is on its way, a success closes the popup, and a failure
/// offers the button again.
class OSG_ProfileFormMediator : public MVK_EventMediator {
protected:
    void OnRegister() override;

    /// The tag by which the form knows the answer to its own request.
    virtual QString Source() const = 0;
    /// The change to send. It leaves the model as it is, since the server may refuse.
    virtual MVK_ProfileRequestVo BuildRequest() = 0;
    /// The profile has been fetched anew, for this form or for anyone else.
    virtual void OnProfileChanged() { }
    /// The form's own change is in the profile, and the popup is about to close.
    virtual void OnSaved() { }

private:
    void Save();
    void OnSetProfile(const QString& source, bool isSuccess);

    ViewOf<OSG_ProfileFormView> form{this};
};

} // namespace ostrel::account
