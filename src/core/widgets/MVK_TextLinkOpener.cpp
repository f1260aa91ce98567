/*
 * Hands every link clicked in the parent label to the device, from this object's creation onwards.
 */
#include "core/widgets/MVK_TextLinkOpener.h"

#include "platform/device/Device.h"
#include "ui/text/Label.h"

namespace ostrel {

void MVK_TextLinkOpener::OnCreate()
{
    const Ref<Label> label = qobject_cast<Label*>(parentItem());
    Listen(label->LinkClicked, [this](const QString& link) { device->OpenUrl(link); });
}

} // namespace ostrel
