/*
 * Checks the AES helper and the byte scrambler from outside: known answers for key padding, round
 * trips, refusals, and a comparison with OpenSSL called directly. The _data slots fill tables
 * whose rows QtTest feeds one at a time to the slot of the same name, which fetches them by column
 * name. No state passes between slots; one that needs a CryptoHelper makes its own. In the numeric
 * arguments, padding 0 fills to whole blocks and 1 repeats the key, while cipher 0 is AES-128 and
 * 1 is AES-256.
 */
#include "TestMain.h"
#include "common/CryptoHelper.h"

#include <QtTest>
#include <openssl/evp.h>

namespace {

// Reference AES-ECB with the raw key, to check which key bytes are used.
QByteArray referenceEcb(const QByteArray& data, const QByteArray& rawKey, bool aes256)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // OpenSSL pads by default and adds 1 to 16 bytes, so 32 spare bytes are enough. For the 9
    // bytes of "some data" the update gives n = 0, the final call gives tail = 16, and the result
    // is cut to 16.
    QByteArray out(data.size() + 32, '\0');
    int n = 0, tail = 0;
    // The cipher reads 16 or 32 bytes from the key pointer whatever the array's length, so rawKey
    // must hold at least that many.
    EVP_EncryptInit_ex(ctx, aes256 ? EVP_aes_256_ecb() : EVP_aes_128_ecb(), nullptr,
                       reinterpret_cast<const unsigned char*>(rawKey.constData()), nullptr);
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                      reinterpret_cast<const unsigned char*>(data.constData()), data.size());
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &tail);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(n + tail);
    return out;
}

} // namespace

class TestCryptoHelper : public QObject
{
    Q_OBJECT
private slots:
    void padKey_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("padMode");
        QTest::addColumn<QByteArray>("expected");
        // Mode 0 fills up to the next multiple of 16 with bytes that hold the fill count: 10 bytes
        // get six bytes of value 6. A key already on a multiple gets a whole extra block of value
        // 16.
        QTest::newRow("block 10") << QByteArray("0123456789") << 0
                                  << QByteArray("0123456789") + QByteArray(6, 6);
        QTest::newRow("block 16") << QByteArray(16, 'k') << 0 << QByteArray(16, 'k') + QByteArray(16, 16);
        QTest::newRow("block 32") << QByteArray(32, 'k') << 0 << QByteArray(32, 'k') + QByteArray(16, 16);
        // Mode 1 appends the key to itself until it has at least 32 bytes: 5, 10, 20, 40, which is
        // eight copies. A 32-byte key is long enough and stays as it is.
        QTest::newRow("double 5") << QByteArray("abcde") << 1 << QByteArray("abcde").repeated(8);
        QTest::newRow("double 32") << QByteArray(32, 'z') << 1 << QByteArray(32, 'z');
        QTest::newRow("unknown mode") << QByteArray("abc") << 7 << QByteArray("abc");
    }

    void padKey()
    {
        QFETCH(QByteArray, key);
        QFETCH(int, padMode);
        QFETCH(QByteArray, expected);
        QCOMPARE(CryptoHelper().PadKey(key, padMode), expected);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("padMode");
        QTest::addColumn<int>("cipherMode");
        QTest::addColumn<int>("cipherSize");
        // The cipher size follows from block padding, which adds at least one byte: 1 gives 16,
        // but 16 gives 32, as does 17. The UTF-8 row has 16 bytes too: four Hangul syllables of 3,
        // a space and a check mark of 3.
        QTest::newRow("1 byte aes256") << QByteArray("x") << QByteArray(32, 'k') << 0 << 1 << 16;
        QTest::newRow("16 bytes aes256") << QByteArray(16, 'd') << QByteArray(32, 'k') << 0 << 1 << 32;
        QTest::newRow("17 bytes aes128") << QByteArray(17, 'd') << QByteArray("0123456789") << 0 << 0 << 32;
        QTest::newRow("doubling key") << QByteArray("token-value") << QByteArray("id@x") << 1 << 1 << 16;
        QTest::newRow("utf8 text") << QString::fromUtf8("비밀번호 ✓").toUtf8() << QByteArray(16, 'q') << 0
                                   << 1 << 32;
    }

    void roundTrip()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, key);
        QFETCH(int, padMode);
        QFETCH(int, cipherMode);
        QFETCH(int, cipherSize);
        CryptoHelper crypto;
        const QByteArray cipher = crypto.Encrypt(data, key, padMode, cipherMode);
        QCOMPARE(cipher.size(), cipherSize);
        QVERIFY(cipher != data);
        QCOMPARE(crypto.Decrypt(cipher, key, padMode, cipherMode), data);

        // CBC gets a 32-byte key of its own in every row, also under AES-128. The expected size is
        // the same as for ECB, so the output has no room for an IV in front.
        const QByteArray cbc = crypto.EncryptCbc(data, QByteArray(32, 'c'), cipherMode);
        QCOMPARE(cbc.size(), cipherSize);
        QCOMPARE(crypto.DecryptCbc(cbc, QByteArray(32, 'c'), cipherMode), data);
    }

    void keyBytesUsed()
    {
        CryptoHelper crypto;
        const QByteArray data("some data");
        // A 10-byte key under AES-128 is those bytes and six bytes of value 6.
        QCOMPARE(crypto.Encrypt(data, "0123456789", 0, 0),
                 referenceEcb(data, QByteArray("0123456789") + QByteArray(6, 6), false));
        // A 16-byte key under AES-128 and a 32-byte key under AES-256 are used unchanged.
        QCOMPARE(crypto.Encrypt(data, QByteArray(16, 'a'), 0, 0),
                 referenceEcb(data, QByteArray(16, 'a'), false));
        QCOMPARE(crypto.Encrypt(data, QByteArray(32, 'b'), 0, 1),
                 referenceEcb(data, QByteArray(32, 'b'), true));
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("padMode");
        QTest::addColumn<int>("cipherMode");
        QTest::newRow("empty data") << QByteArray() << QByteArray(32, 'k') << 0 << 1;
        QTest::newRow("empty key") << QByteArray("d") << QByteArray() << 0 << 1;
        QTest::newRow("unknown cipher mode") << QByteArray("d") << QByteArray(32, 'k') << 0 << 2;
        // Padding mode 0 turns 10 bytes into 16, enough for AES-128 but not for the 32 of AES-256.
        // In the next row the unknown padding leaves 5 bytes, too few even for AES-128.
        QTest::newRow("key short for aes256") << QByteArray("d") << QByteArray(10, 'k') << 0 << 1;
        QTest::newRow("short key, unknown pad") << QByteArray("d") << QByteArray(5, 'k') << 9 << 0;
    }

    void failures()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, key);
        QFETCH(int, padMode);
        QFETCH(int, cipherMode);
        CryptoHelper crypto;
        QVERIFY(crypto.Encrypt(data, key, padMode, cipherMode).isEmpty());
        // One whole block is passed, so that the length alone is no reason to refuse it; the empty
        // row stays empty.
        QVERIFY(
            crypto.Decrypt(data.isEmpty() ? data : QByteArray(16, 'x'), key, padMode, cipherMode).isEmpty());
    }

    void damagedCipherText()
    {
        CryptoHelper crypto;
        const QByteArray key(32, 'k');
        const QByteArray cipher = crypto.Encrypt("hello world", key, 0, 1);
        // The 11 bytes of text make one block of 16, so 15 and 17 bytes are both no whole number
        // of blocks.
        QVERIFY(crypto.Decrypt(cipher.left(15), key, 0, 1).isEmpty());
        QVERIFY(crypto.Decrypt(cipher + "x", key, 0, 1).isEmpty());
        // A wrong key fails whenever the padding of the last block does not check.
        int failed = 0;
        for (char c = 'a'; c <= 'z'; ++c) {
            // The right key is all 'k', so that letter is swapped for 'K' to keep all 26 keys
            // wrong.
            const QByteArray plain = crypto.Decrypt(cipher, QByteArray(32, c == 'k' ? 'K' : c), 0, 1);
            if (plain.isEmpty())
                ++failed;
            QVERIFY(plain != QByteArray("hello world"));
        }
        // A wrong key leaves padding that checks by chance about once in 256 times, so a few of
        // the 26 may give garbage instead of nothing.
        QVERIFY(failed > 20);
    }

    void builtInKeys()
    {
        CryptoHelper crypto;
        QSet<QByteArray> keys;
        const QList<QByteArray> deployment = QByteArray(EXPECTED_CIPHER_KEYS).split(',');
        QCOMPARE(deployment.size(), 4);
        for (int i = 0; i < 4; ++i) {
            const QByteArray key = crypto.BuiltInKey(i);
            QCOMPARE(key.size(), 32);
            // Rebuilt at run time, the key is the deployment's value.
            QCOMPARE(key.toHex(), deployment.at(i).toLower());
            keys.insert(key);
            const QByteArray cipher = crypto.EncryptWithBuiltInKey("value", i);
            // The built-in key goes through the same path as a caller's key, with block padding
            // and AES-256.
            QCOMPARE(cipher, crypto.Encrypt("value", key, 0, 1));
            QCOMPARE(crypto.DecryptWithBuiltInKey(cipher, i), QByteArray("value"));
        }
        // A set drops duplicates, so four entries mean that no two indexes share a key.
        QCOMPARE(keys.size(), 4);
        for (int bad : { -1, 4 }) {
            QVERIFY(crypto.BuiltInKey(bad).isEmpty());
            QVERIFY(crypto.EncryptWithBuiltInKey("value", bad).isEmpty());
            QVERIFY(crypto.DecryptWithBuiltInKey(QByteArray(16, 'x'), bad).isEmpty());
        }
    }

    void scrambler_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("seed");
        // The length is given because the data starts with a zero byte, at which the constructor
        // without a length would stop.
        QTest::newRow("bytes") << QByteArray("\x00\x01\x7f\x80\xff image bytes", 17) << 0;
        QTest::newRow("long") << QByteArray(5000, '\xa5') << ImageCacheScrambleSeed();
        QTest::newRow("negative seed") << QByteArray("png data here") << -12345;
    }

    void scrambler()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, seed);
        QByteArray scrambled;
        ScrambleBytes(scrambled, input, input.size(), seed);
        QCOMPARE(scrambled.size(), input.size());
        QVERIFY(scrambled != input);
        QByteArray back;
        UnscrambleBytes(back, scrambled, scrambled.size(), seed);
        QCOMPARE(back, input);
        QByteArray other;
        // A seed off by one must not bring the input back, so the seed really takes part in the
        // result.
        UnscrambleBytes(other, scrambled, scrambled.size(), seed + 1);
        QVERIFY(other != input);
    }

    void scramblerEdges()
    {
        QByteArray out("untouched");
        // A count of 0 returns without clearing the output, so a caller's old bytes stay in it.
        ScrambleBytes(out, "abc", 0, 1);
        QCOMPARE(out, QByteArray("untouched"));
        // A count past the input's end is cut to the input.
        QByteArray cut;
        ScrambleBytes(cut, "abc", 100, 1);
        QCOMPARE(cut.size(), 3);
    }
};

ZENTRO_TEST_APPLESS_MAIN(TestCryptoHelper)
#include "tst_cryptohelper.moc"
