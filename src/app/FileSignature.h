#pragma once

#include <QByteArray>
#include <QString>

// True when the file carries a valid signature of the deployment's signing
// key. Blocks while it reads the file.
bool VerifyFileSignature(const QString& path);

// The PEM public key the check trusts: the deployment's, unless replaced
// (tests sign with a key of their own).
QByteArray TrustedSigningKey();
void SetTrustedSigningKey(const QByteArray& pem);
