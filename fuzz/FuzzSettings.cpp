/*
 * Writes fuzzed settings files with steadily rising modification times and builds enciphered
 * values for them.
 */
#include "FuzzSettings.h"

#include "common/CryptoHelper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

void WriteSettingsFile(const QString& path, const QByteArray& text)
{
    // Starts 100,000,000 seconds back, about three years, so that adding one a write stays behind
    // the clock.
    static qint64 stamp = QDateTime::currentSecsSinceEpoch() - 100000000;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(text);
    file.setFileTime(QDateTime::fromSecsSinceEpoch(++stamp), QFileDevice::FileModificationTime);
    file.close();
}

QByteArray StoredCipher(const QByteArray& plain)
{
    return CryptoHelper().EncryptWithBuiltInKey(plain, 3).toBase64().toHex();
}
