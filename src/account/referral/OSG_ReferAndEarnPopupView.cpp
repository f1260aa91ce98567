/*
 * Shows what a referral earns, as set in the app's configuration. Clicks are passed on as signals
 * for the mediator to handle. Visibility is decided in SetReferralBonusAndCommission, which first
 * calls LocalizeTexts; that one can also run alone when the language changes.
 */
#include "account/referral/OSG_ReferAndEarnPopupView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::account {

void OSG_ReferAndEarnPopupView::OnCreate()
{
    MVK_PanelView::OnCreate();
    ListenToClick(referralCodeButton->Clicked, ReferralCodeClickAction);
    ListenToClick(inviteButton->Clicked, InviteClickAction);
    ListenToClick(referralHistoryButton->Clicked, ReferralHistoryClickAction);
    ListenToClick(leaderboardButton->Clicked, LeaderboardClickAction);
}

void OSG_ReferAndEarnPopupView::SetReferralBonusAndCommission()
{
    LocalizeTexts();
    const bool hasBonus = appModel->AppConfig.bonuses.IsReferralBonusEnabled();
    const bool hasCommission = appModel->AppConfig.commissions.IsReferralCommissionEnabled();
    referralBonusObject->setVisible(hasBonus);
    referralCommissionObject->setVisible(hasCommission);
    // The graphic fills the space only when both offers are off. With a bonus and no commission,
    // the bonus shows and the graphic stays hidden.
    graphicObject->setVisible(!hasBonus && !hasCommission);
}

void OSG_ReferAndEarnPopupView::LocalizeTexts()
{
    const MVK_ConfigResponseVo& config = appModel->AppConfig;
    const QString get = localizationService->GetText("ReferAndEarn_007");
    const QString bonus = localizationService->LocalizeNumber(ToCurrency(ToDouble(config.bonuses.referralBonus)));
    // Configuration text that goes into the label as it is, so it is escaped lest a character such
    // as "<" be read as markup. The bonus is turned into a number first.
    const QString commission = Markup::Escape(config.commissions.referralCommission);
    const QString percent = localizationService->GetText("Symbol_004");
    localizationService->LocalizeText(referralBonusText, Format("{0}  {1}", get, bonus), false);
    localizationService->LocalizeText(referralCommissionText, Format("{0} {1} {2}", get, commission, percent), false);
}

} // namespace ostrel::account
