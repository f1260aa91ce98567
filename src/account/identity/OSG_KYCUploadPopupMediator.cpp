/*
 * Runs the upload of a document's picture. At the start it works out which document is meant, then
 * takes a picture from the gallery or the camera, reduces it and shows it. The upload sends the
 * shown picture with the document's card type and opens the status popup, while the verdict
 * reaches this popup through the base class.
 */
#include "account/identity/OSG_KYCUploadPopupMediator.h"

#include "core/profile/IdentityRecords.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/device/Device.h"

namespace ostrel::account {

void OSG_KYCUploadPopupMediator::OnRegister()
{
    OSG_IdentityMediator::OnRegister();
    Listen(view->OnCloseButtonClicked, &OSG_KYCUploadPopupMediator::ClosePanel);
    Listen(view->OnSelectImageButtonClicked, &OSG_KYCUploadPopupMediator::PickImage);
    Listen(view->OnCapturedImageButtonClicked, &OSG_KYCUploadPopupMediator::TakeImage);
    Listen(view->OnUploadButtonClicked, &OSG_KYCUploadPopupMediator::Upload);
}

void OSG_KYCUploadPopupMediator::OnStart()
{
    const auto request = view->RequestAs<MVK_KYCUploadPopupVo>();
    // The titles are compared in the current language, the same way the request's title was made.
    // Without a request nothing matches, and the popup closes.
    const auto found = std::ranges::find_if(Documents::All, [&](const Document& known) {
        return request && request->DocumentType == localizationService->GetText(known.titleKey);
    });
    if (found == Documents::All.end()) {
        LogError("OnStart", "The request names no known document");
        return ClosePanel();
    }
    document = *found;
    SetTitle();
    // Connected only once the document is known, because SetTitle reads it.
    Listen(localizationService->OnSwitchLanguage, &OSG_KYCUploadPopupMediator::SetTitle);
}

void OSG_KYCUploadPopupMediator::OnNotVerified(bool)
{
    // Refused or given up, the picture is removed, so a new one must be chosen before the next
    // upload.
    view->SetImage({});
}

void OSG_KYCUploadPopupMediator::SetTitle()
{
    view->SetTitle(localizationService->GetText(document.titleKey));
}

void OSG_KYCUploadPopupMediator::PickImage()
{
    AskForPicture("PickImage", &Device::PickImage, Permission::ReadStorage, "KYCUpload_506");
}

void OSG_KYCUploadPopupMediator::TakeImage()
{
    AskForPicture("TakeImage", &Device::TakePicture, Permission::Camera, "KYCUpload_507");
}

// Both sources share this path. The device method returns false if the permission was denied;
// otherwise the path of the picture comes later through the guarded callback.
void OSG_KYCUploadPopupMediator::AskForPicture(const char* operation, bool (Device::*ask)(PathCallback),
                                               const QString& permission, const QString& refusalKey)
{
    try {
        if (std::invoke(ask, *device, Guard(&OSG_KYCUploadPopupMediator::OnFileSelected)))
            return;
        LogWarning(operation, "'{0}' permission is not authorised by the user.", permission);
        device->ShowToast(localizationService->GetText(refusalKey));
    } catch (const std::runtime_error& failure) {
        LogError(operation, "Exception: {0}", failure.what());
        // A null picture leads to the same notice as an unreadable file.
        SelectImage({});
    }
}

void OSG_KYCUploadPopupMediator::OnFileSelected(const QString& path)
{
    Log("OnFileSelected", "File Path: {0}", path);
    SelectImage(Documents::LoadPicture(path));
}

void OSG_KYCUploadPopupMediator::SelectImage(const QImage& picture)
{
    // A failed choice only opens the notice and leaves an earlier picture in place.
    if (picture.isNull())
        OpenPanel(Notice("Common_005", "KYCUpload_005"));
    else
        view->SetImage(picture);
}

// The view enables its button only while a picture is shown, so there is one to encode here.
void OSG_KYCUploadPopupMediator::Upload()
{
    MVK_KYCRequestVo request;
    // The backend takes PNG data, but under this name and type.
    request.files = {
        FormSection::File("frontImage", Documents::ToPng(view->documentImage->Image()), "imageFront.jpg", "image/jpeg"),
        FormSection::Text("cardType", document.cardType),
    };
    appSignals->UploadKYC.Dispatch(request);
    OpenStatusPopup();
}

} // namespace ostrel::account
