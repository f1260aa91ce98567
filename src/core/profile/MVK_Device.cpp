/*
 * Describes the device at hand and decides whether a blocked-device entry applies to it. One table
 * of text members serves both the test for an entry that says nothing and the match itself, so the
 * two cannot disagree on which texts count.
 */
#include "core/profile/MVK_Device.h"

#include "platform/device/DeviceInfo.h"
#include "platform/json/JsonFields.h"

#include <algorithm>

namespace ostrel {
namespace {

// The memory is left out, so an entry that states only `ram` counts as saying nothing. A text
// added here takes part in both tests below.
constexpr QString MVK_Device::*ComparedTexts[] = {&MVK_Device::deviceId, &MVK_Device::model, &MVK_Device::os,
                                                  &MVK_Device::processor, &MVK_Device::graphicsDeviceName};

} // namespace

MVK_Device MVK_Device::Current()
{
    const DeviceInfo& info = DeviceInfo::Current();
    return {
        .deviceId = info.uniqueIdentifier,
        .model = info.model,
        .os = info.operatingSystem,
        .processor = info.processorType,
        .ram = QString::number(info.memoryMegabytes),
        .graphicsDeviceName = info.graphicsDeviceName,
        .graphicsDeviceID = info.graphicsDeviceId,
    };
}

QString MVK_Device::GetDeviceUniqueIdentifier()
{
    return DeviceInfo::Current().uniqueIdentifier;
}

bool MVK_Device::IsInvalid(const MVK_Device& entry)
{
    return entry.graphicsDeviceID == 0
        && std::ranges::all_of(ComparedTexts, [&](auto text) { return (entry.*text).isEmpty(); });
}

// An entry's text need only occur within the device's, with the same capitals: "7 Plus" matches
// "Phone 7 Plus", but "phone" does not. The graphics id must be equal, where 0 means not stated.
bool MVK_Device::IsMatching(const MVK_Device& entry) const
{
    const auto matches = [&](auto text) { return (entry.*text).isEmpty() || (this->*text).contains(entry.*text); };
    // An entry without any statement would pass all the other conditions and so match every
    // device; this test comes first to rule it out.
    return !IsInvalid(entry) && std::ranges::all_of(ComparedTexts, matches)
        && (entry.graphicsDeviceID == 0 || entry.graphicsDeviceID == graphicsDeviceID);
}

QString MVK_Device::ToJson() const
{
    // The qualification is needed: inside the class the plain name finds this member, which takes
    // no argument.
    return ostrel::ToJson(*this);
}

void MVK_Device::Fields(JsonFields& f)
{
    f("deviceId", deviceId)("model", model)("os", os)("processor", processor)("ram", ram);
    f("graphicsDeviceName", graphicsDeviceName)("graphicsDeviceID", graphicsDeviceID);
}

} // namespace ostrel
