/*
 * Connects the Aadhaar popup to the signals that send the number and the password.
 */
#pragma once

#include "account/identity/OSG_AadhaarPopupView.h"
#include "account/identity/OSG_IdentityMediator.h"
#include "core/backend/MVK_BackendResponseVo.h"

namespace ostrel::account {

class OSG_AadhaarPopupMediator : public OSG_IdentityMediator {
public:
    ViewOf<OSG_AadhaarPopupView> view{this};

protected:
    void OnRegister() override;
    void OnNotVerified(bool isRefused) override;

private:
    void SendNumber();
    void OnVerifyAadhaarNumber(const MVK_BackendResponseVo& response, bool isSuccess);
    void SendOtp();

    // Set by the answer to the latest accepted number and sent along with the password.
    QString clientId;
};

} // namespace ostrel::account
