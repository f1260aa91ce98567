#pragma once

#include "core/preferences/MVK_ICryptographyService.h"
#include "platform/injection/Inject.h"

namespace ostrel {

class AesCbc;
struct MVK_BuildConfig;

class MVK_CryptographyService : public MVK_ICryptographyService, public Service {
public:
    std::optional<QString> Encrypt(const QString& plainText) override;
    QString Decrypt(const QString& encryptedText) override;

private:
    AesCbc Cipher();

    Inject<MVK_BuildConfig> buildConfig{this};
    /// Deriving the key takes a thousand rounds, so it is done again only for another password or salt.
    struct DerivedKey {
        QString password;
        QString salt;
        QByteArray key;
    };
    std::optional<DerivedKey> derivedKey;
};

} // namespace ostrel
