/*
 * Lists the addresses of the system's network interfaces for one family, and picks the last of
 * them as the device's own.
 */
#include "core/widgets/MVK_IPManager.h"

#include <QMetaEnum>
#include <QNetworkInterface>

namespace ostrel {
namespace {

constexpr int DescriptionWidth = 6;
constexpr int TypeWidth = 10;

QString Details(const QNetworkInterface& adapter)
{
    const QString type = QMetaEnum::fromType<QNetworkInterface::InterfaceType>().valueToKey(adapter.type());
    // Pads on the left but never cuts: "Ethernet" has 8 letters and gets 2 spaces, while a name
    // longer than its column pushes the rest along.
    return "  " + adapter.humanReadableName().rightJustified(DescriptionWidth) + type.rightJustified(TypeWidth);
}

} // namespace

std::optional<QStringList> MVK_IPManager::GetAllIPs(ADDRESSFAM family, bool includeDetails)
{
    const bool isIPv4 = family == ADDRESSFAM::IPv4;
    const auto protocol = isIPv4 ? QAbstractSocket::IPv4Protocol : QAbstractSocket::IPv6Protocol;
    QStringList addresses;
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : adapter.addressEntries()) {
            // An interface may hold several addresses of both families, so it can appear more than
            // once or not at all.
            if (entry.ip().protocol() == protocol)
                addresses.append(entry.ip().toString() + (includeDetails && isIPv4 ? Details(adapter) : QString()));
        }
    }
    // A system with IPv6 has at least its loopback address.
    if (!isIPv4 && addresses.isEmpty())
        return std::nullopt;
    // For IPv4 the list may be empty, but it is always given.
    return addresses;
}

QString MVK_IPManager::GetIP(ADDRESSFAM family)
{
    const QStringList addresses = GetAllIPs(family, false).value_or(QStringList());
    return addresses.isEmpty() ? QString() : addresses.last();
}

} // namespace ostrel
