/*
 * Generates a fresh P-256 key for each object, signs content with it and gives out the public half
 * as PEM for checking those signatures.
 */
#pragma once

#include <QByteArray>

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

// A signing key of the test's own, standing for the deployment's: detached
// signatures over SHA-256, as the setup programs are signed.
struct TestSigningKey
{
    EVP_PKEY* key = nullptr;

    TestSigningKey()
    {
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_EC, nullptr);
        EVP_PKEY_keygen_init(ctx);
        // The curve has to be set between init and keygen.
        EVP_PKEY_CTX_set_ec_paramgen_curve_nid(ctx, NID_X9_62_prime256v1);
        EVP_PKEY_keygen(ctx, &key);
        EVP_PKEY_CTX_free(ctx);
    }
    ~TestSigningKey() { EVP_PKEY_free(key); }
    // The object owns the key; a copy would free it twice.
    TestSigningKey(const TestSigningKey&) = delete;
    TestSigningKey& operator=(const TestSigningKey&) = delete;

    QByteArray publicPem() const
    {
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, key);
        char* data = nullptr;
        const long n = BIO_get_mem_data(bio, &data);
        // Copies the text, since data points into memory that BIO_free releases.
        QByteArray pem(data, int(n));
        BIO_free(bio);
        return pem;
    }

    QByteArray sign(const QByteArray& content) const
    {
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        size_t size = 0;
        EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, key);
        EVP_DigestSignUpdate(ctx, content.constData(), size_t(content.size()));
        // With a null buffer this only reports the largest possible size. The real signature may
        // be shorter, hence the resize.
        EVP_DigestSignFinal(ctx, nullptr, &size);
        QByteArray sig(int(size), '\0');
        EVP_DigestSignFinal(ctx, reinterpret_cast<unsigned char*>(sig.data()), &size);
        sig.resize(int(size));
        EVP_MD_CTX_free(ctx);
        return sig;
    }
};
