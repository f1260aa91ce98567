#pragma once

#include <QString>
#include <optional>

namespace ostrel {

/// Turns texts into their stored form and back: Base64 of AES-256-CBC, the last block filled up with zero bytes.
class MVK_ICryptographyService {
public:
    virtual ~MVK_ICryptographyService() = default;

    /// Nothing when the cipher fails.
    virtual std::optional<QString> Encrypt(const QString& plainText) = 0;
    /// A text that is not in the stored form comes back unchanged.
    virtual QString Decrypt(const QString& encryptedText) = 0;
};

} // namespace ostrel
