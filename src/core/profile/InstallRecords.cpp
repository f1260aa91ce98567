/*
 * Merges what is known now about an installation with what was stored earlier, and lists the JSON
 * keys of both records. The merging constructors send each text through one rule: the current
 * value wins, then the stored one, then a placeholder. A build's version and kind are not merged
 * but come from the running program.
 */
#include "core/profile/InstallRecords.h"

#include "core/build/MVK_Constants.h"
#include "platform/json/JsonFields.h"

namespace ostrel {
namespace {

// Null and empty count alike as unknown. With "none" as placeholder, ("", "abc") gives "abc" and
// ("", "") gives "none". A placeholder that was stored counts as a known text later, and stands
// until a current value arrives.
QString FirstKnown(const QString& current, const QString& stored, const QString& placeholder)
{
    if (!current.isEmpty())
        return current;
    return stored.isEmpty() ? placeholder : stored;
}

} // namespace

MVK_ExternalIdsVo::MVK_ExternalIdsVo(const MVK_ExternalIdsVo& stored, const QString& advertisingId,
                                     const QString& subscriptionId, const QString& attributionId)
    : googleAdvertisingId(FirstKnown(advertisingId, stored.googleAdvertisingId, "googleAdvertisingId"))
    , oneSignalId(FirstKnown(subscriptionId, stored.oneSignalId, "oneSignalId"))
    , afId(FirstKnown(attributionId, stored.afId, "afId"))
{
}

bool MVK_ExternalIdsVo::IsEquals(const MVK_ExternalIdsVo& other) const
{
    // QString holds a null text equal to an empty one, so without the null test two records that
    // were never filled would compare as equal. An empty text that is not null still equals a null
    // one on the other side.
    const auto same = [](const QString& mine, const QString& theirs) { return !mine.isNull() && mine == theirs; };
    return same(googleAdvertisingId, other.googleAdvertisingId) && same(oneSignalId, other.oneSignalId)
        && same(afId, other.afId);
}

void MVK_ExternalIdsVo::Fields(JsonFields& f)
{
    f("googleAdvertisingId", googleAdvertisingId)("oneSignalId", oneSignalId)("afId", afId);
}

MVK_Build::MVK_Build()
{
    Initalize();
}

// Only the origin is read from the stored build; its version is ignored, so a record from before
// an update cannot bring the old version back.
MVK_Build::MVK_Build(const MVK_Build& stored, const QString& source, const QString& channel)
    : installSource(FirstKnown(source, stored.installSource, "none"))
    , installChannel(FirstKnown(channel, stored.installChannel, "none"))
{
    Initalize();
}

// Leaves the source and channel alone, so the constructors can call it after setting them.
void MVK_Build::Initalize()
{
    appVersion = MVK_Constants::APP_VERSION;
    appCode = QString::number(MVK_Constants::APP_VERSION_CODE);
    isPlayStoreBuild = false;
    isGlobalBuild = true;
}

void MVK_Build::Fields(JsonFields& f)
{
    f("appVersion", appVersion)("appCode", appCode)("installSource", installSource)("installChannel", installChannel);
    f("isPlayStoreBuild", isPlayStoreBuild)("isGlobalBuild", isGlobalBuild);
}

} // namespace ostrel
