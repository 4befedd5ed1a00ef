#pragma once

#include <QByteArray>
#include <QString>

// Puts the fuzzed text in place as a settings file. Each write gets a newer
// modification time, so that the settings cache of the process, which
// compares size and time, always reads the file anew.
void WriteSettingsFile(const QString& path, const QByteArray& text);

// A value as the settings keep an enciphered one: the built-in key's cipher,
// in base 64, in hexadecimal.
QByteArray StoredCipher(const QByteArray& plain);
