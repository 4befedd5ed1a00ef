/*
 * Checks a file's detached signature against one PEM key shared by the whole process. The key
 * starts as the deployment's and can be replaced; a mutex guards each access to it.
 */
#include "app/FileSignature.h"

#include "DeploymentConfig.h"
#include "platform/SignatureCheck.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex keyMutex;
QByteArray& trustedKey()
{
    static QByteArray key = QByteArray(ZENTRO_UPDATE_PUBLIC_KEY_PEM);
    return key;
}
} // namespace

QByteArray TrustedSigningKey()
{
    QMutexLocker lock(&keyMutex);
    return trustedKey();
}

void SetTrustedSigningKey(const QByteArray& pem)
{
    QMutexLocker lock(&keyMutex);
    trustedKey() = pem;
}

bool VerifyFileSignature(const QString& path)
{
    // TrustedSigningKey returns a copy and releases the mutex, so reading a large file holds up no
    // other caller.
    return platform::VerifyDetachedSignature(path, TrustedSigningKey());
}
