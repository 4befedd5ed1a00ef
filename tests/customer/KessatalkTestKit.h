#pragma once

// What the Kessatalk tests share: the directory web service on TLS with the
// test CA, and the settings that point the client at it.

#include "KessatalkDirectory.h"
#include "TestService.h"

#include "customer/sync/KessatalkSettings.h"

#include <QFile>
#include <QTemporaryDir>

namespace kessatalk {

// The test CA as a file, for the SOAP runtime's TLS.
inline QString writeCaFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("ca.pem"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(TestService::caCertificate().toPem());
    return path;
}

inline KessatalkSettings settingsFor(const TestService& soap, const QString& caFile, const QString& host = "localhost")
{
    KessatalkSettings settings;
    settings.endpoint = QStringLiteral("https://%0:%1/service/zentro.asmx").arg(host).arg(soap.port());
    settings.caFile = caFile;
    settings.soapTimeoutSec = 5;
    settings.callTimeoutMs = 5000;
    return settings;
}

inline KessatalkDirectory::Row row(const QString& id, const QString& hotline, const QString& mobile = QString())
{
    KessatalkDirectory::Row r;
    r.insert(QStringLiteral("ID"), id);
    if (!hotline.isNull())
        r.insert(QStringLiteral("내선"), hotline);
    if (!mobile.isNull())
        r.insert(QStringLiteral("핸드폰"), mobile);
    return r;
}

} // namespace kessatalk
