#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The check of a downloaded program's signature: a detached signature in
// "<file>.sig" (raw bytes or Base64), over the file's SHA-256, made with the
// private key that belongs to the given PEM public key. An unsigned file, a
// changed byte, another key or a missing file all fail.
bool VerifyDetachedSignature(const QString& filePath, const QByteArray& publicKeyPem);

QString SignaturePathFor(const QString& filePath);

} // namespace platform
