/*
 * Opens the popup that fits the chosen document: Aadhaar has one of its own, and the others share
 * the upload popup. A deep link can make the choice in place of a click.
 */
#include "account/identity/OSG_KYCPopupMediator.h"

#include "account/identity/Documents.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"

namespace ostrel::account {

void OSG_KYCPopupMediator::OnRegister()
{
    OSG_IdentityMediator::OnRegister();
    Listen(view->OnCloseButtonClicked, &OSG_KYCPopupMediator::ClosePanel);
    Listen(view->OnPanCardButtonClicked, [this] { OpenUpload(Documents::Pan.titleKey); });
    Listen(view->OnAadhaarCardButtonClicked, [this] { OpenPopup(MVK_PopupNames::AADHAAR_POPUP); });
    Listen(view->OnVoterIdButtonClicked, [this] { OpenUpload(Documents::VoterId.titleKey); });
    Listen(view->OnDrivingLicenceButtonClicked, [this] { OpenUpload(Documents::DrivingLicence.titleKey); });
    Listen(appSignals->GetDeeplinking, &OSG_KYCPopupMediator::OnDeeplinking);
}

void OSG_KYCPopupMediator::OnDeeplinking(const QString& segment)
{
    // The case of the segment does not matter, and PAN is tried first. A segment with neither word
    // opens nothing.
    if (segment.contains("PAN", Qt::CaseInsensitive))
        OpenUpload(Documents::Pan.titleKey);
    else if (segment.contains("Aadhaar", Qt::CaseInsensitive))
        OpenPopup(MVK_PopupNames::AADHAAR_POPUP);
}

void OSG_KYCPopupMediator::OpenUpload(const QString& titleKey)
{
    MVK_KYCUploadPopupVo request;
    // The request carries the title in the current language, and the upload popup finds its
    // document by comparing that text with the known titles.
    request.DocumentType = localizationService->GetText(titleKey);
    OpenPanel(std::move(request));
}

} // namespace ostrel::account
