/*
 * Wraps OpenSSL's AES-256-CBC and PBKDF2 for byte arrays and turns their failures into
 * CipherError. Encrypt and Decrypt share Run, which sets up a fresh context from the stored key
 * and vector, so no call depends on the one before.
 */
#include "platform/storage/Cipher.h"

#include <memory>
#include <openssl/evp.h>

namespace ostrel {

namespace {

const unsigned char* In(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* Out(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace

AesCbc::AesCbc(QByteArray key, QByteArray vector)
    : key(std::move(key))
    , vector(std::move(vector))
{
    // The parameters have the members' names and are already moved from, hence this->.
    if (this->key.size() != KeySize || this->vector.size() != BlockSize)
        throw CipherError("The key or the vector has the wrong length");
}

QByteArray AesCbc::Encrypt(const QByteArray& blocks) const
{
    return Run(blocks, true);
}

QByteArray AesCbc::Decrypt(const QByteArray& blocks) const
{
    return Run(blocks, false);
}

QByteArray AesCbc::Run(const QByteArray& blocks, bool encrypt) const
{
    if (blocks.size() % BlockSize != 0)
        throw CipherError("The input is not a whole number of blocks");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // One block to spare, since an update may write more than it is given: 48 bytes get a buffer
    // of 64, cut back to 48 below.
    QByteArray result(blocks.size() + BlockSize, '\0');
    int size = 0;
    // With padding off and whole blocks in, the update delivers all of the output and no final
    // step is needed. The order matters: each call needs the context that the one before has
    // prepared.
    const bool done = context
        && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(vector), encrypt)
        && EVP_CIPHER_CTX_set_padding(context.get(), 0)
        && EVP_CipherUpdate(context.get(), Out(result), &size, In(blocks), int(blocks.size()));
    // A shorter output counts as a failure too, so no partial result gets out.
    if (!done || size != blocks.size())
        throw CipherError("The cipher failed");
    result.truncate(size);
    return result;
}

QByteArray DeriveKey(const QByteArray& password, const QByteArray& salt, int iterations, int size)
{
    QByteArray key(size, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()), In(salt), int(salt.size()), iterations,
                                size, Out(key)))
        throw CipherError("The key cannot be derived");
    return key;
}

} // namespace ostrel
