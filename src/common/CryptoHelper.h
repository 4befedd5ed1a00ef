#pragma once

#include <QByteArray>

// AES over OpenSSL's EVP interface. Stateless; every operation returns a new
// array and an empty array means failure.
//   cipher mode: 0 = AES-128, 1 = AES-256
//   pad mode:    0 = block padding of the key, 1 = doubling, other = as given
class CryptoHelper
{
public:
    QByteArray Encrypt(const QByteArray& data, const QByteArray& key, int padMode, int cipherMode) const;
    QByteArray Decrypt(const QByteArray& data, const QByteArray& key, int padMode, int cipherMode) const;
    QByteArray EncryptWithBuiltInKey(const QByteArray& data, int index) const;
    QByteArray DecryptWithBuiltInKey(const QByteArray& data, int index) const;
    QByteArray EncryptCbc(const QByteArray& data, const QByteArray& key, int cipherMode) const;
    QByteArray DecryptCbc(const QByteArray& data, const QByteArray& key, int cipherMode) const;
    QByteArray PadKey(const QByteArray& key, int padMode) const;
    QByteArray BuiltInKey(int index) const;
};

// Rolling-XOR scrambler of the image cache's files: writes count bytes of out
// from the first count bytes of in. Unscramble undoes Scramble for one seed.
void ScrambleBytes(QByteArray& out, const QByteArray& in, int count, int seed);
void UnscrambleBytes(QByteArray& out, const QByteArray& in, int count, int seed);

// The seed the image cache passes to the scrambler.
int ImageCacheScrambleSeed();
