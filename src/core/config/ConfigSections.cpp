/*
 * Ties the sections of the remote configuration to their JSON keys and answers the questions that
 * need more than a stored value. Each Fields method pairs keys with members, and the member's type
 * decides how the value is read. Amounts stay decimal texts and are turned into numbers only when
 * a method asks whether they are above zero. Support pages are stored as templates and completed
 * on each request, so the stored text keeps its placeholder.
 */
#include "core/config/ConfigSections.h"

#include "core/build/MVK_Constants.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "platform/json/JsonFields.h"
#include "platform/text/Format.h"

namespace ostrel {
namespace {

// An empty amount means that the feature is off, and it is settled before ToFloat sees it. "0"
// gives false and "2.5" gives true.
bool IsAboveZero(const QString& amount)
{
    return !amount.isEmpty() && ToFloat(amount) > 0;
}

} // namespace

void MVK_Payments::Fields(JsonFields& f)
{
    f("depositGateway", depositGateway)("withdrawGateway", withdrawGateway);
    f("isGstDeductionEnabled", isGstDeductionEnabled)("isGstCashbackEnabled", isGstCashbackEnabled);
    f("isTaxDeductionEnabled", isTaxDeductionEnabled)("isTaxCashbackEnabled", isTaxCashbackEnabled);
    f("isQuickWithdrawEnabled", isQuickWithdrawEnabled)("isFreeWithdrawEnabled", isFreeWithdrawEnabled);
    f("isCouponsEnabled", isCouponsEnabled)("isFullConversionEnabled", isFullConversionEnabled);
    // The key of the payment modes differs from the member's name. The text is searched for "UPI"
    // and "Others" in any case, so "upi, others" turns both on. A frequency of 0 or less turns the
    // status check off.
    f("pendingIdsStatusCheckFrequency", pendingIdsStatusCheckFrequency)("androidPaymentModes", paymentModes);
}

void MVK_Limits::Fields(JsonFields& f)
{
    f("autoTransferLimit", autoTransferLimit)("minDepositLimit", minDepositLimit)("maxDepositLimit", maxDepositLimit);
    f("upiWithdrawalLimit", upiWithdrawalLimit)("bankWithdrawalLimit", bankWithdrawalLimit);
    f("kycUPIDepositLimit", kycUPIDepositLimit)("kycOthersDepositLimit", kycOthersDepositLimit);
    f("kycWithdrawalLimit", kycWithdrawalLimit)("maxWithdrawalsPerDay", maxWithdrawalsPerDay);
    f("restrictedMatchesLimit", restrictedMatchesLimit);
}

void MVK_FreeGames::Fields(JsonFields& f)
{
    f("allowedGamesPerDay", allowedGamesPerDay)("winningsToPro", winningsToPro);
    // These two keys also occur in MVK_Limits. They don't clash, because each section is read from
    // its own JSON object.
    f("upiWithdrawalLimit", upiWithdrawalLimit)("bankWithdrawalLimit", bankWithdrawalLimit);
    f("maxWithdrawalsPerDay", maxWithdrawalsPerDay)("maxLifetimeWithdrawalLimit", maxLifetimeWithdrawalLimit);
}

bool MVK_Commissions::IsBonusCommisionEnabled() const
{
    return IsAboveZero(bonusCommission);
}

// Unlike the other two commissions, this one also needs the pro edition: with a commission of "5"
// the base edition still answers false.
bool MVK_Commissions::IsReferralCommissionEnabled() const
{
    return MVK_Constants::IS_PRO_VERSION && IsAboveZero(referralCommission);
}

bool MVK_Commissions::IsConversionCommisionEnabled() const
{
    return IsAboveZero(conversionCommission);
}

void MVK_Commissions::Fields(JsonFields& f)
{
    f("bonusCommission", bonusCommission)("referralCommission", referralCommission);
    f("conversionCommission", conversionCommission);
}

// Depends on the amount alone, in either edition, unlike the referral commission.
bool MVK_Bonuses::IsReferralBonusEnabled() const
{
    return IsAboveZero(referralBonus);
}

void MVK_Bonuses::Fields(JsonFields& f)
{
    f("referralBonus", referralBonus);
}

void MVK_SecurityChecks::Fields(JsonFields& f)
{
    // The platform lists are searched for "Android" with case respected, so a configuration that
    // says "android" turns the location check off.
    f("isDeviceBlockingEnabled", isDeviceBlockingEnabled)("locationCheckPlatforms", locationCheckPlatforms);
    f("webLocationCheckPlatforms", webLocationCheckPlatforms)("ipCheckSites", ipCheckSites);
}

void MVK_Reviews::Fields(JsonFields& f)
{
    f("isEnabled", isEnabled)("frequency", frequency);
}

QString MVK_Support::ProOrFree()
{
    return MVK_Constants::IS_PRO_VERSION ? "pro" : "free";
}

// Puts the edition's word in place of {0}: "terms-{0}" becomes "terms-pro" in the pro edition and
// "terms-free" in the other.
QString MVK_Support::Page(const QString& address)
{
    return Format(address, ProOrFree());
}

void MVK_Support::Fields(JsonFields& f)
{
    // The chat addresses have placeholders of their own, which GetChatUrl returns unfilled; its
    // caller has to supply the values.
    f("crispId", crispId)("chat", chat)("chatUrl", chatUrl)("email", email)("website", website)("aboutUs", aboutUs);
    f("privacy", privacy)("refundAndCancellation", refundAndCancellation)("termsAndConditions", termsAndConditions);
    f("tds", tds)("fairPlay", fairPlay)("safeAndSecure", safeAndSecure)("responsibleGaming", responsibleGaming);
}

std::pair<bool, QString> MVK_Builds::GetUpdateUrl() const
{
    // A redirect page wins over the website whenever it is set. With neither set, the result is
    // false and an empty address, so callers must be ready for that.
    const bool isRedirect = !redirectUrl.isEmpty();
    return {isRedirect, isRedirect ? redirectUrl : website};
}

void MVK_Builds::Fields(JsonFields& f)
{
    f("playStore", playStore)("appStore", appStore)("corvane", corvane)("website", website);
    f("redirectUrl", redirectUrl);
}

} // namespace ostrel
