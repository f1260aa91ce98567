#pragma once

#include <QStringList>
#include <optional>

namespace ostrel {

/// The device's own network addresses. It keeps no state, so any thread may ask.
class MVK_IPManager {
public:
    enum class ADDRESSFAM { IPv4 = 0, IPv6 = 1 };

    /// In the system's order; no list for IPv6 on a system without it. Details are added to IPv4 addresses only.
    static std::optional<QStringList> GetAllIPs(ADDRESSFAM family, bool includeDetails);
    /// The last address, or the empty text.
    static QString GetIP(ADDRESSFAM family);
};

} // namespace ostrel
