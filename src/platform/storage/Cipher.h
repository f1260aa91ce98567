#pragma once

#include <QByteArray>
#include <stdexcept>

namespace ostrel {

class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// AES-256 in CBC mode, over whole blocks: padding is the caller's. Every operation throws CipherError when it fails.
class AesCbc {
public:
    static constexpr int KeySize = 32;
    static constexpr int BlockSize = 16;

    AesCbc(QByteArray key, QByteArray vector);

    QByteArray Encrypt(const QByteArray& blocks) const;
    QByteArray Decrypt(const QByteArray& blocks) const;

private:
    QByteArray Run(const QByteArray& blocks, bool encrypt) const;

    QByteArray key;
    QByteArray vector;
};

/// PBKDF2 with HMAC-SHA1 (RFC 8018). Throws CipherError.
QByteArray DeriveKey(const QByteArray& password, const QByteArray& salt, int iterations, int size);

} // namespace ostrel
