/*
 * Fills a player's card once, on start, from the record that the opening request carries. The
 * identity comes straight from that record, while the country is looked up in the configuration by
 * dialing code. Rank and matches pass through one helper that puts a localized caption before the
 * figure.
 */
#include "core/lobby/MVK_PlayerInfoPopupView.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_RecordPanelVo.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_ILocalizationService.h"

namespace ostrel {

void MVK_PlayerInfoPopupView::OnStart()
{
    MVK_PanelView::OnStart();
    // Connected before the request is checked, so that a card without a player can still be
    // closed.
    ListenToClick(closeButton->Clicked, [this] { panelSignals->ClosePanel.Dispatch(this); });

    const auto request = RequestAs<MVK_PlayeInfoPopupVo>();
    if (!request) {
        MVK_Debug::LogError("<MVK_PlayerInfoPopupView/Start> The request names no player");
        return;
    }
    const MVK_PlayerInfoVo& player = request->playerInfoVo;
    ShowIdentity(player);
    ShowLocation(player);
    // Rank 0 is shown as a localized symbol instead of a number.
    ShowFigure(rankText, "Player_Info_005",
               player.rank == 0 ? localizationService->GetText("Symbol_009") : ToText(player.rank));
    ShowFigure(macthesText, "Player_Info_006", ToText(player.matches));
}

void MVK_PlayerInfoPopupView::ShowIdentity(const MVK_PlayerInfoVo& player)
{
    const QString separator = ":  ";
    avatarImage->SetSource(player.GetAvatarSprite());
    nameText->SetPlainText(GetSubstring(player.name, MVK_Constants::NAME_CHARACTER_LIMIT));
    usernameText->SetPlainText(separator + player.username);
    mobileNoText->SetPlainText(separator + player.mobileNumber.ToString());
    // A dialing code alone is no number.
    mobileNoText->setVisible(!player.mobileNumber.number.isEmpty());
    ipText->SetPlainText(separator + player.ip);
    // Only the server knows a player's address, and a game that builds the player's own card has none.
    ipText->setVisible(!player.ip.isEmpty());
    verifiedRect->setVisible(player.isKycVerified);
}

void MVK_PlayerInfoPopupView::ShowLocation(const MVK_PlayerInfoVo& player)
{
    // An unknown dialing code gives no country, and then neither a flag nor a country name is
    // shown.
    const auto country = appModel->AppConfig.GetCountryByDialingCode(player.mobileNumber.dialingCode);
    countryFlagImage->SetSource(country ? country->GetFlagSprite() : QUrl());
    countryFlagImage->setVisible(!countryFlagImage->IsEmpty());

    // Empty parts are dropped before joining, so that no stray comma is left: "Goa" and "India"
    // give "Goa, India", while a player who is not Indian gets the country name alone.
    QStringList place{player.IsIndian() ? player.address.state : QString(), country ? country->name : QString()};
    place.removeAll(QString());
    countryNameText->SetPlainText(place.join(", "));
}

void MVK_PlayerInfoPopupView::ShowFigure(Label* label, const QString& captionKey, const QString& figure)
{
    localizationService->LocalizeText(label, Format("{0} {1}", localizationService->GetText(captionKey), figure),
                                      false);
}

} // namespace ostrel
