/*
 * Encrypts and decrypts byte arrays with AES, and scrambles others with a lighter rolling XOR. The
 * AES calls turn away empty input, stretch the key, then pass through one guarded routine that
 * picks the cipher and runs it, so a failure inside it comes back as an empty array. The scrambler
 * shares nothing with that path except the deployment header, which supplies its constants as well
 * as the built-in keys. No state is kept between calls, so they may come in any order.
 */
#include "common/CryptoHelper.h"

#include "DeploymentConfig.h"

#include <openssl/evp.h>

#include <memory>

namespace {

enum class Direction { Encrypt, Decrypt };
enum class Chaining { Ecb, Cbc };

const EVP_CIPHER* chooseCipher(Chaining chaining, int cipherMode)
{
    if (cipherMode == 0)
        return chaining == Chaining::Ecb ? EVP_aes_128_ecb() : EVP_aes_128_cbc();
    if (cipherMode == 1)
        return chaining == Chaining::Ecb ? EVP_aes_256_ecb() : EVP_aes_256_cbc();
    // An unknown mode has no cipher, which runCipher turns into an empty result.
    return nullptr;
}

// Frees the context on every early return of runCipher and when an exception passes through.
struct ContextDeleter
{
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

QByteArray runCipher(Direction direction, Chaining chaining, const QByteArray& data,
                     const QByteArray& paddedKey, int cipherMode)
{
    const EVP_CIPHER* cipher = chooseCipher(chaining, cipherMode);
    if (!cipher)
        return QByteArray();
    // The cipher reads its fixed key length from the start of the key; a key
    // shorter than that would make it read past the end, so it is refused.
    if (paddedKey.size() < EVP_CIPHER_key_length(cipher))
        return QByteArray();

    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return QByteArray();
    // Written in place: a large payload is not copied once more. An
    // allocation that fails throws, which the caller's guard turns into
    // an empty result.
    QByteArray out(data.size() + 17, Qt::Uninitialized);
    // Padding adds 1 to 16 bytes, so the 17 spare ones suffice: 16 bytes in give 32 out, in a
    // buffer of 33.
    auto* buffer = reinterpret_cast<unsigned char*>(out.data());

    const auto* key = reinterpret_cast<const unsigned char*>(paddedKey.constData());
    const auto* in = reinterpret_cast<const unsigned char*>(data.constData());
    int produced = 0;
    int tail = 0;
    if (direction == Direction::Encrypt) {
        if (EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, key, nullptr) != 1)
            return QByteArray();
        EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
        if (EVP_EncryptUpdate(ctx.get(), buffer, &produced, in, data.size()) != 1)
            return QByteArray();
        // Final writes after what Update produced. For 20 bytes in, Update gives 16 and Final the
        // padded last block of 16, 32 in all.
        if (EVP_EncryptFinal_ex(ctx.get(), buffer + produced, &tail) != 1)
            return QByteArray();
    } else {
        if (EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, key, nullptr) != 1)
            return QByteArray();
        EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
        if (EVP_DecryptUpdate(ctx.get(), buffer, &produced, in, data.size()) != 1)
            return QByteArray();
        // Fails when the data is not whole blocks or its padding does not check out, as a wrong
        // key usually causes. The bytes already in the buffer are then dropped.
        if (EVP_DecryptFinal_ex(ctx.get(), buffer + produced, &tail) != 1)
            return QByteArray();
    }
    out.resize(produced + tail);
    return out;
}

QByteArray guarded(Direction direction, Chaining chaining, const QByteArray& data,
                   const QByteArray& paddedKey, int cipherMode)
{
    try {
        return runCipher(direction, chaining, data, paddedKey, cipherMode);
    } catch (...) {
        return QByteArray();
    }
}

} // namespace

QByteArray CryptoHelper::PadKey(const QByteArray& key, int padMode) const
{
    QByteArray out = key;
    if (padMode == 0) {
        // A key that already fills whole blocks still gains one: 16 bytes become 32, while 5 bytes
        // gain eleven bytes of value 11. A key under 16 bytes thus ends at 16, too short for
        // AES-256.
        const int n = 16 - (key.size() % 16);
        out.append(n, char(n));
    } else if (padMode == 1) {
        // Doubling an empty key would never reach 32 bytes and the loop would not end.
        if (out.isEmpty())
            return out;
        // A 12-byte key grows to 24, then 48, of which the cipher reads just the first 16 or 32.
        while (out.size() < 32)
            out += out;
    }
    return out;
}

QByteArray CryptoHelper::Encrypt(const QByteArray& data, const QByteArray& key, int padMode,
                                 int cipherMode) const
{
    if (data.isEmpty() || key.isEmpty())
        return QByteArray();
    return guarded(Direction::Encrypt, Chaining::Ecb, data, PadKey(key, padMode), cipherMode);
}

QByteArray CryptoHelper::Decrypt(const QByteArray& data, const QByteArray& key, int padMode,
                                 int cipherMode) const
{
    if (data.isEmpty() || key.isEmpty())
        return QByteArray();
    return guarded(Direction::Decrypt, Chaining::Ecb, data, PadKey(key, padMode), cipherMode);
}

QByteArray CryptoHelper::EncryptCbc(const QByteArray& data, const QByteArray& key, int cipherMode) const
{
    if (data.isEmpty() || key.isEmpty())
        return QByteArray();
    // Pad mode is fixed at 0 here, so cipher mode 1 needs a key of at least 16 bytes.
    return guarded(Direction::Encrypt, Chaining::Cbc, data, PadKey(key, 0), cipherMode);
}

QByteArray CryptoHelper::DecryptCbc(const QByteArray& data, const QByteArray& key, int cipherMode) const
{
    if (data.isEmpty() || key.isEmpty())
        return QByteArray();
    return guarded(Direction::Decrypt, Chaining::Cbc, data, PadKey(key, 0), cipherMode);
}

QByteArray CryptoHelper::EncryptWithBuiltInKey(const QByteArray& data, int index) const
{
    const QByteArray key = BuiltInKey(index);
    // The padding takes the 32-byte key to 48, but AES-256 reads the first 32, so the key is used
    // unchanged.
    return key.isEmpty() ? QByteArray() : Encrypt(data, key, 0, 1);
}

QByteArray CryptoHelper::DecryptWithBuiltInKey(const QByteArray& data, int index) const
{
    const QByteArray key = BuiltInKey(index);
    return key.isEmpty() ? QByteArray() : Decrypt(data, key, 0, 1);
}

QByteArray CryptoHelper::BuiltInKey(int index) const
{
    // The deployment's keys are kept as masked bytes and rebuilt one byte at
    // a time, so no key stands in the program as one piece.
    static const unsigned char masked[4][32] = {
        ZENTRO_CIPHER_KEY0_BYTES,
        ZENTRO_CIPHER_KEY1_BYTES,
        ZENTRO_CIPHER_KEY2_BYTES,
        ZENTRO_CIPHER_KEY3_BYTES,
    };
    static const int masks[4] = { ZENTRO_CIPHER_KEY0_MASK, ZENTRO_CIPHER_KEY1_MASK, ZENTRO_CIPHER_KEY2_MASK,
                                  ZENTRO_CIPHER_KEY3_MASK };
    if (index < 0 || index > 3)
        return QByteArray();
    QByteArray key;
    key.reserve(32);
    // The mask moves on by 37 per byte and wraps at 256: at i = 7 it is the starting mask plus
    // 259, the same as plus 3.
    for (int i = 0; i < 32; ++i)
        key.append(char(masked[index][i] ^ ((masks[index] + i * 37) & 0xff)));
    return key;
}

namespace {

void scramble(QByteArray& out, const QByteArray& in, int count, int seed, bool forward)
{
    if (count <= 0)
        return;
    // Count is cut to the input's length, while out only grows: bytes it already holds past count
    // stay as they were.
    count = qMin(count, in.size());
    if (out.size() < count)
        out.resize(count);
    // Unsigned, so that overflow wraps in a defined way and both directions compute the same
    // states.
    quint32 state = quint32(seed) + quint32(ZENTRO_SCRAMBLE_OFFSET);
    for (int i = 0; i < count; ++i) {
        const char inByte = in.at(i);
        const char outByte = char(quint8(inByte) ^ quint8((state >> ZENTRO_SCRAMBLE_SHIFT) & 0xffu));
        out[i] = outByte;
        // The scrambled byte is fed back in both directions: it is the output when scrambling and
        // the input when undoing it. The signed cast makes 0xff count as -1 whatever the
        // platform's plain char is.
        const qint32 feedback = qint32(static_cast<signed char>(forward ? outByte : inByte));
        state = (state + quint32(feedback)) * quint32(ZENTRO_SCRAMBLE_MULTIPLIER)
            + quint32(ZENTRO_SCRAMBLE_ADDEND);
    }
}

} // namespace

void ScrambleBytes(QByteArray& out, const QByteArray& in, int count, int seed)
{
    scramble(out, in, count, seed, true);
}

void UnscrambleBytes(QByteArray& out, const QByteArray& in, int count, int seed)
{
    scramble(out, in, count, seed, false);
}

int ImageCacheScrambleSeed()
{
    return ZENTRO_SCRAMBLE_SEED;
}
