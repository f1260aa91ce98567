/*
 * Runs the wallet popup. Presses and links end in the same handlers, which check the
 * configuration, and for a withdrawal the profile too, before they open anything. What needs the
 * backend goes out as a signal and comes back through a listener, as the profile and the TDS
 * details do. The view draws from the model, so a new profile or language just calls for a redraw.
 */
#include "account/wallet/OSG_WalletPopupMediator.h"

#include "core/build/MVK_Constants.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/payments/PayoutRecords.h"
#include "core/payments/TaxRecords.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

#include <QFile>

namespace ostrel::account {

namespace {

const QString TDS_DETAILS_PATH = ":/account/wallet/data/TDS_Details.{0}.txt";
const QString TdsTitle = "Scrollable_001";
// Filled by ConfirmFullConversion with the winnings, the bonus percentage and the sum of both, in
// this order. The tabs line up the three colons.
const QString FullConversionQuestion =
    "<size=40>Are you sure you want to convert your winnings to main amount?</size>\n\n"
    "\tConvertible Amount\t:\t{0}\n"
    "\tConversion Bonus\t\t:\t{1}%\n"
    "\tConverted Amount\t:\t{2}";
constexpr int FullConversionFontSize = 34;

QString TdsStatement(const MVK_TDSDetailsResponseVo& details, const QString& language)
{
    // The path points into the Qt resources and takes the language tag, so each language needs a
    // text of its own there.
    QFile file(Format(TDS_DETAILS_PATH, language));
    file.open(QIODevice::ReadOnly);
    // The two amounts pass through numbers and come out as currency, while the year goes in as
    // text and is therefore escaped.
    return Format(QString::fromUtf8(file.readAll()).trimmed(), ToCurrency(ToDouble(details.tdsLiability)),
                  ToCurrency(ToDouble(details.paidTds)), Markup::Escape(details.financialYear));
}

} // namespace

void OSG_WalletPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->OnCloseButtonClicked, &OSG_WalletPopupMediator::ClosePanel);
    Listen(view->OnAddCashButtonClicked, [this] { OpenDeposit(MVK_PopupNames::DEPOSIT_POPUP); });
    Listen(view->OnAddCoinsButtonClicked, [this] { OpenDeposit(MVK_PopupNames::DEPOSIT_COINS_POPUP); });
    Listen(view->OnContactUsButtonClicked, [this] { appSignals->GetSupport.Dispatch(); });
    Listen(view->OnWithdrawButtonClicked, &OSG_WalletPopupMediator::Withdraw);
    Listen(view->OnConvertButtonClicked, &OSG_WalletPopupMediator::Convert);
    Listen(view->OnTDSDetailsButtonClicked, &OSG_WalletPopupMediator::GetTDSDetails);
    Listen(view->OnTransactionHistoryButtonClicked, &OSG_WalletPopupMediator::OpenTransactionHistory);
    Listen(view->OnBalanceInfoButtonClicked, &OSG_WalletPopupMediator::ExplainBalance);
    Listen(view->scrollRect->RefreshRequested, &OSG_WalletPopupMediator::RefreshProfile);
    Listen(appSignals->SetProfile, view, &OSG_WalletPopupView::SetProfile);
    // The amounts and the texts are redrawn together, so a new language takes the same path as a
    // new profile.
    Listen(localizationService->OnSwitchLanguage, view, &OSG_WalletPopupView::SetProfile);
    Listen(appSignals->SetTDSDetails, &OSG_WalletPopupMediator::SetTDSDetails);
    Listen(appSignals->GetDeeplinking, &OSG_WalletPopupMediator::OnDeeplinking);

    // Shows the stored balances at once; the fresh profile requested next arrives through the
    // listener above and redraws them.
    view->SetProfile();
    RefreshProfile();
}

void OSG_WalletPopupMediator::RefreshProfile()
{
    appSignals->GetProfile.Dispatch("");
}

void OSG_WalletPopupMediator::OnDeeplinking(const QString& segment)
{
    // Lowered once, so the words below must be in lower case. "deposit" and "withdraw" have to be
    // the whole segment, while the others may be part of a longer one: "TDSDetails" fetches the
    // details, but "WithdrawNow" does nothing.
    const QString word = segment.toLower();
    if (word == "deposit") {
        // The link does not say whether cash or coins are meant, so the build decides; the two
        // buttons each name their own popup.
        OpenDeposit(MVK_Constants::IS_GLOBALLY_AVAILABLE ? MVK_PopupNames::DEPOSIT_COINS_POPUP
                                                         : MVK_PopupNames::DEPOSIT_POPUP);
    } else if (word == "withdraw") {
        Withdraw();
    } else if (word.contains("tds")) {
        GetTDSDetails();
    } else if (word.contains("transactionhistory")) {
        // The list lets the link go on once it has loaded.
        appModel->CanDeeplink = false;
        OpenTransactionHistory();
    } else if (word.contains("converttomain")) {
        Convert();
    }
}

void OSG_WalletPopupMediator::OpenDeposit(const QString& popupName)
{
    // Outside the pro version a deposit is ignored without a message, whether it came from a
    // button or a link. A missing gateway, by contrast, is reported.
    if (!MVK_Constants::IS_PRO_VERSION)
        return;
    if (appModel->AppConfig.payments.depositGateway.isEmpty())
        ReportTechnicalDifficulties();
    else
        OpenPopup(popupName);
}

// The first check that fails decides what the player sees: the gateway, then the profile, then the
// address. Someone who lacks both of the last two is asked for the profile first. Quick withdrawal
// skips those two, but still needs a gateway.
void OSG_WalletPopupMediator::Withdraw()
{
    const MVK_Payments& payments = appModel->AppConfig.payments;
    if (payments.withdrawGateway.isEmpty())
        ReportTechnicalDifficulties();
    else if (!payments.isQuickWithdrawEnabled && !appModel->Profile.IsProfileValid())
        AskToComplete("Confirmation_053", "Confirmation_054", "Confirmation_055", MVK_PopupNames::EDIT_PROFILE_POPUP);
    else if (!payments.isQuickWithdrawEnabled && !appModel->Profile.isAddressValid)
        AskToComplete("Confirmation_007", "Confirmation_056", "Confirmation_057", MVK_PopupNames::ADDRESS_POPUP);
    else
        OpenPopup(MVK_PopupNames::WITHDRAW_POPUP);
}

void OSG_WalletPopupMediator::Convert()
{
    // With the conversion commission off, the request is dropped silently.
    if (!appModel->AppConfig.commissions.IsConversionCommisionEnabled())
        return;
    // Without full conversion a popup takes over. With it the whole of the winnings is converted,
    // so there is nothing to ask when they are zero.
    if (!appModel->AppConfig.payments.isFullConversionEnabled)
        OpenPopup(MVK_PopupNames::CONVERT_TO_MAIN_POPUP);
    else if (appModel->Profile.wallet.Win() > 0)
        ConfirmFullConversion();
}

void OSG_WalletPopupMediator::ConfirmFullConversion()
{
    const double win = appModel->Profile.wallet.Win();
    const QString& percent = appModel->AppConfig.commissions.conversionCommission;
    // The percentage is a bonus on top of the winnings, not a deduction: 200 at 5 percent gives
    // 200 + 200 * 5 / 100 = 210.
    const double converted = win + win * ToDouble(percent) / 100;

    auto dialog = TextNotice(
        "Wallet_018", Format(FullConversionQuestion, ToCurrency(win), Markup::Escape(percent), ToCurrency(converted)));
    dialog.YesButtonText = "Common_014";
    dialog.NoButtonText = "Common_015";
    dialog.TextAlignment = Qt::AlignJustify;
    dialog.FontSize = FullConversionFontSize;
    // The amount that was shown, even if the balance changes while the dialog is open.
    dialog.OnYesButtonClicked = Guard([this, win] {
        MVK_ConvertToMainRequestVo order;
        order.amount = ToText(win);
        appSignals->GetConvertToMainOrder.Dispatch(order);
        // Opened straight after the order is sent; the result is not looked at here.
        OpenPanel(MVK_DialogVo(MVK_PopupNames::CONVERT_TO_MAIN_STATUS_POPUP));
    });
    OpenPanel(std::move(dialog));
}

void OSG_WalletPopupMediator::GetTDSDetails()
{
    // Turned off again in SetTDSDetails, when the answer comes.
    view->tdsDetailsButtonLoader->SetActive(true);
    appSignals->GetTDSDetails.Dispatch();
}

void OSG_WalletPopupMediator::SetTDSDetails(const std::optional<MVK_BackendResponseVo>& response)
{
    // Comes before the early return, so that the loader also stops when there is no answer or its
    // data cannot be read as details. In both cases no statement is opened.
    view->tdsDetailsButtonLoader->SetActive(false);
    const auto details = response ? response->GetData<MVK_TDSDetailsResponseVo>() : std::nullopt;
    if (!details)
        return;

    MVK_ScrollablePopupVo statement;
    statement.Heading = TdsTitle;
    statement.Messages = {TdsStatement(*details, appModel->LanguageTag())};
    statement.YesButtonText = "Common_003";
    statement.NoButtonText = "Common_021";
    // The second button does not decline anything but opens a web page, so the statement stays
    // open for the player to return to.
    statement.ShouldClosePopupWhenNoButtonClicked = false;
    statement.OnNoButtonClicked = Guard([this] { OpenWebview(appModel->AppConfig.support.Tds(), TdsTitle); });
    OpenPanel(std::move(statement));
}

void OSG_WalletPopupMediator::OpenTransactionHistory()
{
    OpenPopup(MVK_PopupNames::TRANSACTION_HISTORY_POPUP);
}

void OSG_WalletPopupMediator::ExplainBalance(OSG_WalletPopupView::Balance balance)
{
    // There is no default, so a compiler that checks switches over enums can point out a balance
    // added later without an explanation.
    switch (balance) {
    case OSG_WalletPopupView::Balance::Main:
        return OpenPanel(Notice("Wallet_002", "Wallet_014"));
    case OSG_WalletPopupView::Balance::Win:
        return OpenPanel(Notice("Wallet_004", "Wallet_015"));
    case OSG_WalletPopupView::Balance::Bonus:
        return OpenPanel(Notice("Wallet_006", "Wallet_016"));
    }
}

void OSG_WalletPopupMediator::ReportTechnicalDifficulties()
{
    OpenPanel(Notice("Common_005", "Confirmation_052"));
}

void OSG_WalletPopupMediator::AskToComplete(const QString& heading, const QString& message, const QString& yes,
                                            const QString& popupName)
{
    auto dialog = Notice(heading, message);
    dialog.YesButtonText = yes;
    dialog.NoButtonText = "Common_004";
    // The name is captured by copy, because the parameter is a reference and the player answers
    // after this method has returned.
    dialog.OnYesButtonClicked = Guard([this, popupName] { OpenPopup(popupName); });
    OpenPanel(std::move(dialog));
}

} // namespace ostrel::account
