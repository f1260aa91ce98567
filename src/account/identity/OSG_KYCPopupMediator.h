/*
 * Binds the choice of documents to the popups it leads to, whether by a click or a deep link.
 */
#pragma once

#include "account/identity/OSG_IdentityMediator.h"
#include "account/identity/OSG_KYCPopupView.h"

namespace ostrel::account {

class OSG_KYCPopupMediator : public OSG_IdentityMediator {
public:
    ViewOf<OSG_KYCPopupView> view{this};

protected:
    void OnRegister() override;

private:
    void OnDeeplinking(const QString& segment);
    void OpenUpload(const QString& titleKey);
};

} // namespace ostrel::account
