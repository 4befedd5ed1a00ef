/*
 * Checks a file against a detached signature with OpenSSL. VerifyDetachedSignature loads the
 * public key, reads the signature from the neighbouring file, feeds the content in chunks to a
 * SHA-256 digest context and lets the final step compare. Each failure along the way ends in
 * false, the same answer as a wrong signature.
 */
#include "platform/SignatureCheck.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace platform {

namespace {

struct KeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct BioFree
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct DigestFree
{
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

std::unique_ptr<EVP_PKEY, KeyFree> readPublicKey(const QByteArray& pem)
{
    if (pem.isEmpty())
        return nullptr;
    // The BIO reads pem's own bytes without a copy, so pem must outlive it.
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.constData(), pem.size()));
    if (!bio)
        return nullptr;
    return std::unique_ptr<EVP_PKEY, KeyFree>(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
}

QByteArray readSignature(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray raw = file.read(64 * 1024);
    const QByteArray trimmed = raw.trimmed();
    // Accept the signature as Base64 text too, as signing tools often write it.
    const QByteArray decoded = QByteArray::fromBase64(trimmed, QByteArray::AbortOnBase64DecodingErrors);
    // Encoding back must give the same text: "TWFu" decodes to "Man" and returns to "TWFu", so it
    // counts as Base64. Other content is returned untrimmed, since a raw signature may begin or
    // end with whitespace bytes.
    if (!decoded.isEmpty() && decoded.toBase64() == trimmed)
        return decoded;
    return raw;
}

} // namespace

QString SignaturePathFor(const QString& filePath)
{
    return filePath + QStringLiteral(".sig");
}

bool VerifyDetachedSignature(const QString& filePath, const QByteArray& publicKeyPem)
{
    auto key = readPublicKey(publicKeyPem);
    if (!key)
        return false;
    const QByteArray signature = readSignature(SignaturePathFor(filePath));
    if (signature.isEmpty())
        return false;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    std::unique_ptr<EVP_MD_CTX, DigestFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return false;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(1 << 16);
        if (chunk.isEmpty() && file.error() != QFile::NoError)
            return false;
        if (EVP_DigestVerifyUpdate(ctx.get(), chunk.constData(), size_t(chunk.size())) != 1)
            return false;
    }
    // Only 1 means a match; 0 and negative results both give false.
    return EVP_DigestVerifyFinal(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                                 size_t(signature.size()))
        == 1;
}

} // namespace platform
