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
    AesCbc Cipher() const;

    Inject<MVK_BuildConfig> buildConfig{this};
};

} // namespace ostrel
