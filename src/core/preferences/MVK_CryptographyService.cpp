/*
 * Encrypts texts for storage and decrypts them again, with a key derived from the password and
 * salt of the build configuration. Both directions get their cipher from Cipher(), which keeps the
 * derived key between calls. A CipherError ends here: it is logged, and the caller gets nothing or
 * its own input back.
 */
#include "core/preferences/MVK_CryptographyService.h"

#include "core/build/MVK_BuildConfig.h"
#include "core/logging/MVK_Debug.h"
#include "platform/storage/Cipher.h"

namespace ostrel {

namespace {

// Part of the stored form: with another count the key differs, and texts stored before could not
// be read.
constexpr int KeyIterations = 1000;

QByteArray DecodeBase64(const QString& text)
{
    const auto bytes = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Padded Base64 comes in groups of four characters, so another length is refused too.
    if (!bytes || text.size() % 4 != 0)
        throw CipherError("The input is not Base64");
    return *bytes;
}

} // namespace

std::optional<QString> MVK_CryptographyService::Encrypt(const QString& plainText)
{
    QByteArray blocks = plainText.toUtf8();
    // A text of 5 bytes gets 11 zeros; one of exactly 16 gets none.
    while (blocks.size() % AesCbc::BlockSize != 0)
        blocks.append('\0');
    try {
        return QString::fromLatin1(Cipher().Encrypt(blocks).toBase64());
    } catch (const CipherError& error) {
        MVK_Debug::LogErrorFormat("<MVK_CryptographyService/Encrypt> Exception: {0}", error.what());
        return std::nullopt;
    }
}

QString MVK_CryptographyService::Decrypt(const QString& encryptedText)
{
    try {
        QByteArray bytes = Cipher().Decrypt(DecodeBase64(encryptedText));
        while (bytes.endsWith('\0'))
            bytes.chop(1);
        return QString::fromUtf8(bytes);
    } catch (const CipherError& error) {
        MVK_Debug::LogErrorFormat("<MVK_CryptographyService/Decrypt> Exception: {0}", error.what());
        return encryptedText;
    }
}

AesCbc MVK_CryptographyService::Cipher()
{
    const MVK_CryptographyConstants& keys = buildConfig->cryptography;
    // The initialization vector is not compared, since the key does not depend on it.
    if (!derivedKey || derivedKey->password != keys.PASSWORD_HASH || derivedKey->salt != keys.SALT_KEY) {
        const QByteArray key =
            DeriveKey(keys.PASSWORD_HASH.toUtf8(), keys.SALT_KEY.toLatin1(), KeyIterations, AesCbc::KeySize);
        derivedKey = DerivedKey{keys.PASSWORD_HASH, keys.SALT_KEY, key};
    }
    return {derivedKey->key, keys.VI_KEY.toLatin1()};
}

} // namespace ostrel
