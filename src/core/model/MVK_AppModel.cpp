/*
 * Sets up the shared state from injected services, then answers questions that combine
 * configuration, profile and edition. PostConstruct must come first: it copies the build
 * configuration, resets the global constants and loads the stored record. The other methods work
 * out their answers afresh on each call, so a changed profile or edition shows at once.
 */
#include "core/model/MVK_AppModel.h"

#include "core/logging/MVK_Debug.h"
#include "core/preferences/MVK_IPreferencesService.h"
#include "platform/net/Address.h"
#include "platform/text/Format.h"

namespace ostrel {

using MVK_Constants::IS_PRO_VERSION;

void MVK_AppModel::PostConstruct()
{
    MVK_Debug::Log("<MVK_AppModel/PostConstruct>");
    BuildConfig = *loadedBuildConfig;

    // The flags outlive an application that is restarted within one process.
    MVK_Constants::Reset();
    MVK_Constants::IS_UPDATE_AVAILABLE = false;
    MVK_Constants::APP_VERSION = BuildConfig.applicationVersion;
    MVK_Constants::APP_VERSION_CODE = BuildConfig.bundleVersionCode;

    // The record keeps a pointer to this model, so that a later Save can read the current profile.
    PersistentData.Load(*preferencesService, *this);
}

std::optional<MVK_Country> MVK_AppModel::Country() const
{
    return AppConfig.GetCountryByDialingCode(Profile.mobileNumber.dialingCode);
}

bool MVK_AppModel::IsProActive() const
{
    return !IS_PRO_VERSION && Profile.isProActive;
}

bool MVK_AppModel::IsConvertedToPro() const
{
    return !IS_PRO_VERSION && Profile.isConvertedToPro;
}

QString MVK_AppModel::EmailContent() const
{
    const QString subject = Format("Username: {0}, Mobile: {1}", Profile.username, Profile.mobileNumber.ToString());
    const QString body = Format("\n\n\n\n\nDeviceInfo: {0}", MVK_Device::Current().ToJson());
    // FormatAddress escapes the values, so an "&" in a username stays inside the subject instead
    // of opening a new field.
    return FormatAddress("mailto:?to={0}&subject={1}&body={2}", AppConfig.support.email, subject, body);
}

QString MVK_AppModel::LanguageTag() const
{
    // Any stored number but 0 means Hindi.
    return preferencesService->GetInt(MVK_Constants::LANGUAGE_KEY) == 0 ? "english" : "hindi";
}

QString MVK_AppModel::GetUPIWithdrawLimit() const
{
    return IS_PRO_VERSION ? AppConfig.limits.upiWithdrawalLimit : AppConfig.freeGames.upiWithdrawalLimit;
}

QString MVK_AppModel::GetBankWithdrawLimit() const
{
    return IS_PRO_VERSION ? AppConfig.limits.bankWithdrawalLimit : AppConfig.freeGames.bankWithdrawalLimit;
}

QString MVK_AppModel::GetMaxWithdrawalsPerDayLimit() const
{
    return IS_PRO_VERSION ? AppConfig.limits.maxWithdrawalsPerDay : AppConfig.freeGames.maxWithdrawalsPerDay;
}

QString MVK_AppModel::GetMaxWithdrawalLimit() const
{
    // The editions keep this limit under different names, unlike the three limits above.
    return IS_PRO_VERSION ? AppConfig.limits.autoTransferLimit : AppConfig.freeGames.maxLifetimeWithdrawalLimit;
}

bool MVK_AppModel::IsValidState(const QString& state) const
{
    // Null falls back on the profile, but an empty text does not and is refused below.
    const QString& name = state.isNull() ? Profile.address.state : state;
    const std::optional<MVK_Country> country = Country();
    // The restricted list is asked first, so a state on both lists is refused.
    if (name.isEmpty() || !country || country->restrictedStates.contains(name))
        return false;
    // A country without listed states admits whatever is not restricted; otherwise the name must
    // match exactly, so "goa" fails against "Goa".
    return country->states.isEmpty() || country->states.contains(name);
}

} // namespace ostrel
