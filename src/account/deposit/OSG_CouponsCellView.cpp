/*
 * Draws one coupon and answers a press on its button. Initialize() stores the record and redraws
 * from it, so the cell can be filled again for another coupon or amount. The same cell serves the
 * list, where a press looks the code up, and the applied coupon, where it opens the terms.
 */
#include "account/deposit/OSG_CouponsCellView.h"

#include "core/requests/MVK_Dialogs.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/text/Markup.h"

namespace ostrel::account {

namespace {

struct Inks {
    QString text;
    QString highlight;
    // Opacity of the cell's background, from 0 to 1.
    float groundAlpha;
};

const Inks ValidInks{"#FFFFFF", "#FCEE22", 1};
const Inks InvalidInks{"#B2B2B2", "#BCA148", 0.8F};

QColor GroundOf(const MVK_CouponsCellResponseVo& coupon)
{
    // Tested first, so a first deposit coupon keeps this colour even when its bonus is a
    // percentage.
    if (coupon.isOnlyForFirstDeposit)
        return {0xE59037};
    return {coupon.bonusType.compare("percentage", Qt::CaseInsensitive) == 0 ? 0x664DE0U : 0x3CC800U};
}

} // namespace

MVK_ConfirmationPopupVo CouponDetails(const MVK_ILocalizationService& texts, const MVK_CouponsCellResponseVo& coupon)
{
    // The code is escaped so that no character in it is read as markup.
    auto dialog = TextNotice(Markup::Escape(coupon.promoCode), coupon.GetCouponInfoText(texts));
    dialog.Footer = coupon.GetFooterMessage(texts, ValidInks.text, ValidInks.highlight);
    return dialog;
}

void OSG_CouponsCellView::OnCreate()
{
    MVK_CellView::OnCreate();
    ListenToClick(applyButton->Clicked, &OSG_CouponsCellView::OnApplyClicked);
}

void OSG_CouponsCellView::Initialize(const OSG_CouponsCellVo& record)
{
    CouponsCellVo = record;
    RefreshCellView();
}

void OSG_CouponsCellView::RefreshCellView()
{
    // Bound by position, in the order of the fields of OSG_CouponsCellVo; swapping its two bools
    // there would compile and mix them up here.
    const auto& [coupon, amount, isValid, isApplied] = CouponsCellVo;
    const Inks& inks = isValid ? ValidInks : InvalidInks;
    QColor ground = GroundOf(coupon);
    // GroundOf() gives an opaque colour; a coupon out of reach is faded to 0.8.
    ground.setAlphaF(inks.groundAlpha);
    backgroundImage->SetColor(ground);
    couponCodeBgImage->SetColor(inks.highlight);
    sepratorImage->SetColor(inks.highlight);

    const QString tint = "<color=" + inks.text + ">";
    couponCodeText->SetText(tint + Markup::Escape(coupon.promoCode));
    nameText->SetText(tint + coupon.GetNameText());
    infoText->SetText(tint + coupon.GetCouponText(*localizationService, amount, isApplied, inks.highlight));
    notesText->SetText(coupon.GetFooterMessage(*localizationService, inks.text, inks.highlight));
    applyButton->SetInteractable(isValid);
    viewMoreText->setVisible(isValid);
}

void OSG_CouponsCellView::OnApplyClicked()
{
    const MVK_CouponsCellResponseVo& coupon = CouponsCellVo.couponsCellResponseVo;
    if (CouponsCellVo.isAppliedCoupon)
        panelSignals->OpenPanel.Dispatch(
            std::make_shared<MVK_ConfirmationPopupVo>(CouponDetails(*localizationService, coupon)));
    else
        appSignals->GetCouponByCode.Dispatch(coupon.promoCode, CouponsCellVo.currentAmount);
}

} // namespace ostrel::account
