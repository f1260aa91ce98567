/*
 * Draws the wallet popup from the app model and passes clicks on as signals without acting on
 * them. OnCreate wires the buttons and settles once, from build constants, which parts this kind
 * of build has. SetProfile fills in the balances and the commission texts and may run again
 * whenever the profile changes. OnCreate does not call it, so a caller has to do so before the
 * amounts mean anything.
 */
#include "account/wallet/OSG_WalletPopupView.h"

#include "core/build/MVK_Constants.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::account {

namespace {

// The lead text, the percentage, the text of Symbol_004 and the tail text, in this order; the
// colour covers the two in the middle.
const QString INFO_TEXT_FORMAT = "{0} <color=#FFEF00>{1} {2}</color> {3}";
// The conversion popup rounds winnings down to whole units, so below 1 there would be nothing to
// convert: 0.99 hides the offer, 1 shows it.
constexpr double SmallestConversion = 1;

} // namespace

void OSG_WalletPopupView::OnCreate()
{
    MVK_PanelView::OnCreate();
    ListenToClick(closeButton->Clicked, OnCloseButtonClicked);
    ListenToClick(addCoinsButton->Clicked, OnAddCoinsButtonClicked);
    ListenToClick(addCashButton->Clicked, OnAddCashButtonClicked);
    ListenToClick(contactUsButton->Clicked, OnContactUsButtonClicked);
    ListenToClick(withdrawButton->Clicked, OnWithdrawButtonClicked);
    ListenToClick(convertButton->Clicked, OnConvertButtonClicked);
    ListenToClick(tdsDetailsButton->Clicked, OnTDSDetailsButtonClicked);
    ListenToClick(transactionHistoryButton->Clicked, OnTransactionHistoryButtonClicked);
    ListenToClick(mainBalanceInfoButton->Clicked, [this] { OnBalanceInfoButtonClicked.Dispatch(Balance::Main); });
    ListenToClick(winningBalanceInfoButton->Clicked, [this] { OnBalanceInfoButtonClicked.Dispatch(Balance::Win); });
    ListenToClick(bonusBalanceInfoButton->Clicked, [this] { OnBalanceInfoButtonClicked.Dispatch(Balance::Bonus); });
    SetLayout();
}

void OSG_WalletPopupView::SetLayout()
{
    const bool isPro = MVK_Constants::IS_PRO_VERSION;
    // A pro build shows exactly one of the two add buttons, depending on IS_GLOBALLY_AVAILABLE;
    // any other build shows neither and offers the contact button instead.
    addCashButton->setVisible(isPro && !MVK_Constants::IS_GLOBALLY_AVAILABLE);
    addCoinsButton->setVisible(isPro && MVK_Constants::IS_GLOBALLY_AVAILABLE);
    mainBalanceObject->setVisible(isPro);
    bonusBalanceObject->setVisible(isPro);
    winningBalanceInfoButton->SetInteractable(isPro);
    contactUsButton->setVisible(!isPro);

    const MVK_Assets& assets = appModel->AppConfig.assets;
    // The banner appears only when the profile has at least one tagged "wallet"; otherwise
    // bannerObject keeps the visibility it has.
    if (!isPro && !assets.GetHeaderBannersByProfileAndTag(*appModel, "wallet").isEmpty()) {
        bannerObject->setVisible(true);
        appSignals->SetHeaderBanners.Dispatch(assets);
    }
}

void OSG_WalletPopupView::SetProfile()
{
    // New figures mark the end of a refresh, so the list leaves its refreshing state here.
    scrollRect->EndRefreshing();
    const MVK_WalletResponseVo& wallet = appModel->Profile.wallet;
    mainBalance->SetText(ToCurrency(wallet.Main()));
    winBalance->SetText(ToCurrency(wallet.Win()));
    bonusBalance->SetText(ToCurrency(wallet.Bonus()));

    const MVK_Commissions& commissions = appModel->AppConfig.commissions;
    bonusBalanceInfoText->setVisible(commissions.IsBonusCommisionEnabled());
    ShowCommission(bonusBalanceInfoText, "Wallet_009", commissions.bonusCommission, "Wallet_010");
    if (commissions.IsConversionCommisionEnabled()) {
        // A conversionCommission of "5" reads "5% Extra".
        convertToMainTagText->SetPlainText(Format("{0}% Extra", commissions.conversionCommission));
        ShowCommission(winBalanceInfoText, "Wallet_019", commissions.conversionCommission, "Wallet_020");
    }
    convertObject->setVisible(commissions.IsConversionCommisionEnabled() && wallet.Win() >= SmallestConversion);
    tdsDetailsButton->setVisible(!MVK_Constants::IS_GLOBALLY_AVAILABLE);
}

void OSG_WalletPopupView::ShowCommission(Label* label, const QString& leadKey, const QString& percent,
                                         const QString& tailKey)
{
    // The percentage lands inside colour markup, so it is escaped; a "<" in it would otherwise be
    // read as the start of a tag.
    const QString text = Format(INFO_TEXT_FORMAT, localizationService->GetText(leadKey), Markup::Escape(percent),
                                localizationService->GetText("Symbol_004"), localizationService->GetText(tailKey));
    localizationService->LocalizeText(label, text, false);
}

} // namespace ostrel::account
