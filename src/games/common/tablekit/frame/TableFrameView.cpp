/*
 * Switches the parts around a table's play: the loading text, the wallet plate and the back
 * button. A press on back reports whether a table is still missing and then locks the button with
 * a busy look, until BackButtonInteractable frees it.
 */
#include "games/common/tablekit/frame/TableFrameView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/profile/MVK_WalletResponseVo.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/common/tablekit/frame/DetailColumns.h"

namespace ostrel::games {

void TableFrameView::OnCreate()
{
    ListenToClick(backButton->Clicked, [this] {
        BackButtonClicked.Dispatch(!hasTable);
        // Runs after the listeners, so one that frees the button during the dispatch is overruled.
        BackButtonInteractable(false, true);
    });
}

void TableFrameView::SetActiveLoadingView(bool active, const QString& tableText)
{
    const std::optional<DetailColumns> columns = loadingTableLabels
        ? DetailColumns::Split(tableText, localizationService->GetText(DetailColumns::SeparatorKey))
        : std::nullopt;
    // Clears the labels when the text doesn't split, or old ones would stand beside the whole
    // text.
    if (loadingTableLabels)
        loadingTableLabels->SetPlainText(columns ? columns->labels : QString());
    loadingTableText->SetPlainText(columns ? columns->values : tableText);
    loadingView->setVisible(active);
}

void TableFrameView::BackButtonInteractable(bool interactable, bool showLoading)
{
    // Turning the button off without showLoading leaves its busy look as it was.
    if (showLoading)
        backButton->SetBusy(!interactable);
    else if (interactable)
        backButton->SetBusy(false);
    backButton->SetInteractable(interactable);
}

void TableFrameView::SetFetchingProfile()
{
    if (walletLoader)
        walletLoader->setVisible(true);
}

void TableFrameView::SetWallet(const QString& balance)
{
    // The loader stops even where there is no plate to fill.
    if (walletLoader)
        walletLoader->setVisible(false);
    if (!walletLayoutRect || !walletText)
        return;
    walletLayoutRect->setVisible(!balance.isEmpty());
    walletText->SetPlainText(balance);
}

QString TableFrameView::WalletText(const MVK_WalletResponseVo& wallet)
{
    return ToCurrency(wallet.Main() + wallet.Win());
}

} // namespace ostrel::games
