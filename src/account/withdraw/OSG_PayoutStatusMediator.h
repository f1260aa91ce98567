/*
 * Declares one shared status mediator and two subclasses that differ only in the signals they
 * listen to; each calls the base OnRegister first, which connects the buttons.
 */
#pragma once

#include "account/withdraw/OSG_PayoutStatusView.h"
#include "core/views/MVK_EventMediator.h"

namespace ostrel::account {

class OSG_PayoutStatusMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_PayoutStatusView> view{this};

protected:
    void OnRegister() override;
    void SetStatus(const MVK_BackendResponseVo& response);
    void Close();

private:
    // Remembers the latest answer for Close; it stays false until one arrives, so closing early
    // asks for no review.
    bool isSuccessful = false;
};

class OSG_WithdrawStatusPopupMediator : public OSG_PayoutStatusMediator {
protected:
    void OnRegister() override;
};

class OSG_ConvertToMainStatusPopupMediator : public OSG_PayoutStatusMediator {
protected:
    void OnRegister() override;
};

} // namespace ostrel::account
