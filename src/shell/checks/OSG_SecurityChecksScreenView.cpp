/*
 * Fills in what the checks found out. The version and the IP address go through `AppendNumber`,
 * which builds on the label's present text, so each is to be set only once; the location replaces
 * its text and may be set again.
 */
#include "shell/checks/OSG_SecurityChecksScreenView.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::shell {

void OSG_SecurityChecksScreenView::InitalizeUpdate()
{
    AppendNumber(updateLabelText, appModel->AppConfig.versions.GetLatestVersion());
}

void OSG_SecurityChecksScreenView::InitializeIP(const QString& ipAddress)
{
    if (!ipAddress.isEmpty())
        AppendNumber(ipAddressLabelText, ipAddress);
}

void OSG_SecurityChecksScreenView::ShowLocation(const QString& location)
{
    locationText->setVisible(true);
    if (location.isEmpty())
        localizationService->LocalizeText(locationText, "SecurityChecks_011_Failed");
    else
        locationText->SetPlainText(location);
}

void OSG_SecurityChecksScreenView::AppendNumber(Label* label, const QString& number)
{
    const QString text = Format("{0} {1} {2}", label->Text(), localizationService->GetText("Symbol_011"),
                                Markup::Escape(localizationService->LocalizeNumber(number)));
    // `false` says that the text is finished and not a key to look up.
    localizationService->LocalizeText(label, text, false);
}

} // namespace ostrel::shell
