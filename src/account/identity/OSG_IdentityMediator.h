#pragma once

#include "core/views/MVK_EventMediator.h"

namespace ostrel::account {

/// The base of the popups of an identity check. They heed its verdict, and no other change of the profile.
class OSG_IdentityMediator : public MVK_EventMediator {
protected:
    void OnRegister() override;

    /// Closes the popup.
    virtual void OnVerified();
    /// The identity was refused, or else the request was given up.
    virtual void OnNotVerified(bool /*isRefused*/) { }

    void OpenStatusPopup();

private:
    void OnSetProfile(const QString& source, bool isAnswered);
};

} // namespace ostrel::account
