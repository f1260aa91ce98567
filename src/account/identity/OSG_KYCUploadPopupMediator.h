#pragma once

#include "account/identity/Documents.h"
#include "account/identity/OSG_IdentityMediator.h"
#include "account/identity/OSG_KYCUploadPopupView.h"
#include "platform/device/DeviceTypes.h"

namespace ostrel::account {

class OSG_KYCUploadPopupMediator : public OSG_IdentityMediator {
public:
    ViewOf<OSG_KYCUploadPopupView> view{this};

protected:
    void OnRegister() override;
    void OnStart() override;
    void OnNotVerified(bool isRefused) override;

private:
    void SetTitle();
    void PickImage();
    void TakeImage();
    void AskForPicture(const char* operation, bool (Device::*ask)(PathCallback), const QString& permission,
                       const QString& refusalKey);
    void OnFileSelected(const QString& path);
    void SelectImage(const QImage& picture);
    void Upload();

    /// Fixed at the start: the title in the request is of the language in which the popup was opened.
    Document document;
};

} // namespace ostrel::account
