/*
 * Shows the picture of the document and the controls around it, and passes the clicks on as
 * signals. Whether there is a picture decides the state of the whole popup, and SetImage is the
 * one place that sets it.
 */
#include "account/identity/OSG_KYCUploadPopupView.h"

#include "core/services/MVK_ILocalizationService.h"
#include "platform/device/Device.h"
#include "platform/text/Format.h"

namespace ostrel::account {

namespace {

const QString IMAGE_HEADER_TEXT_FORMAT = "{0} {1} {2} {3}";

} // namespace

void OSG_KYCUploadPopupView::OnCreate()
{
    MVK_PanelView::OnCreate();
    ListenToClick(closeButton->Clicked, OnCloseButtonClicked);
    ListenToClick(selectImageButton->Clicked, OnSelectImageButtonClicked);
    ListenToClick(capturedImageButton->Clicked, OnCapturedImageButtonClicked);
    ListenToClick(uploadButton->Clicked, OnUploadButtonClicked);
    ListenToClick(removeImageButton->Clicked, [this] { SetImage({}); });
    // Checked once, on creation: the button stays hidden if the camera is missing or in use at
    // that moment.
    capturedImageButton->setVisible(device->HasCamera() && !device->IsCameraBusy());
    SetImage({});
}

void OSG_KYCUploadPopupView::SetTitle(const QString& documentType)
{
    MVK_ILocalizationService& texts = *localizationService;
    texts.LocalizeText(headingText, documentType, false);
    // The document's name stands second, between the texts 001 and 003, and 002 comes last.
    texts.LocalizeText(imageHeaderText,
                       Format(IMAGE_HEADER_TEXT_FORMAT, texts.GetText("KYCUpload_001"), documentType,
                              texts.GetText("KYCUpload_003"), texts.GetText("KYCUpload_002")),
                       false);
}

void OSG_KYCUploadPopupView::SetImage(const QImage& picture)
{
    documentImage->SetImage(picture);
    // With a picture, upload and remove are offered and the hints are hidden; without one it is
    // the reverse.
    uploadButton->SetInteractable(!picture.isNull());
    removeImageButton->setVisible(!picture.isNull());
    infoGroup->setVisible(picture.isNull());
}

} // namespace ostrel::account
