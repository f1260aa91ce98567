/*
 * Fills one tile of a bundle row and hands its coin text to the callback when the tile's button is
 * clicked.
 */
#include "account/deposit/OSG_InAppPurchaseCellView.h"

#include "platform/text/Markup.h"

namespace ostrel::account {

void OSG_InAppPurchaseView::OnCreate()
{
    MVK_EventView::OnCreate();
    // Both members are read at the click, so this one listener also serves a tile that is filled
    // again.
    ListenToClick(selectButton->Clicked, [this] { callback(coinBundle); });
}

void OSG_InAppPurchaseView::Initialize(const QString& bundle, const MVK_ConversionRateResponseVo& rate,
                                       Callback selected)
{
    coinBundle = bundle;
    callback = std::move(selected);
    setVisible(!bundle.isEmpty());
    if (bundle.isEmpty())
        return;
    coinText->SetText("<sprite=0> " + Markup::Escape(bundle));
    amountText->SetText(rate.GetConvertedCurrency(bundle));
}

} // namespace ostrel::account
