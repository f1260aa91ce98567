#pragma once

#include <QString>

namespace ostrel {

class MVK_ISupportService {
public:
    virtual ~MVK_ISupportService() = default;

    virtual void Initialize() = 0;
    /// False when the native chat could not be opened; the caller then opens the web chat.
    virtual bool Chat(const QString& websiteID, const QString& nickname, const QString& phone) = 0;
};

} // namespace ostrel
