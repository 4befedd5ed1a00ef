#pragma once

#include <QString>

namespace platform {

// The desktop's secret store (the Secret Service of the session, through
// QtKeychain), for the few secrets the program keeps between runs. Each call
// waits for the store's answer, at most kSecretStoreWaitMs, on a thread of
// its own: the GUI thread runs no loop of its own meanwhile.
enum class SecretAnswer {
    Done, // read, written or removed
    NotFound, // the store answers but holds nothing under the key
    NoStore, // no secret store answers here (no session bus, no service, no answer in time)
    Refused, // the store answered with an error (a locked keyring, a denied prompt)
};

constexpr int kSecretStoreWaitMs = 5000;

// True when the session bus has a Secret Service (running or startable).
bool SecretStoreAvailable();
SecretAnswer ReadSecret(const QString& service, const QString& key, QString* value);
SecretAnswer WriteSecret(const QString& service, const QString& key, const QString& value);
SecretAnswer RemoveSecret(const QString& service, const QString& key);
// For the log.
const char* SecretAnswerText(SecretAnswer answer);

} // namespace platform
