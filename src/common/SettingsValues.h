#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSettings;

// Typed reads of settings values. A value of another type is converted; a
// damaged value (letters where a number belongs) reads as false, 0, or empty.
bool SettingsBool(const QVariant& value);
int SettingsInt(const QVariant& value);
qint64 SettingsInt64(const QVariant& value);
QString SettingsText(const QVariant& value);
QByteArray SettingsBytes(const QVariant& value);

// Removes a settings writer's lock file left behind by a process that is
// gone. A lock whose owner still runs is left alone, so another program's
// write in progress is never broken. True when a file was removed.
bool RemoveStaleLockFile(const QString& path);

// The lock files a settings write looks at: the settings writer's own beside
// the file, then "<folder>/<lockFileName>" in each application-data folder.
QStringList SettingsLockFiles(const QString& settingsFile, const QString& lockFileName);
// Removes the stale ones among them, tracing each under the writer's name.
void RemoveStaleSettingsLocks(const QStringList& paths, const QString& function, const QString& group,
                              const QString& key);

// Keeps a settings file to this user alone (it may hold the sign-in token):
// the folders from the user's configuration folder down to it 0700, the
// file 0600 (a settings write keeps the mode of the file it replaces), and
// its lock and set-aside files 0600. With create (before a first write) the
// missing folders and an empty file are made so; without, only existing
// ones are narrowed. Links and other users' files are left alone and traced.
void KeepSettingsPrivate(const QSettings& settings, bool create);

// Reads every value of the file once; false when one cannot be read at all
// (Qt gives up on a stored value that claims more memory than there is, as a
// damaged or hostile file may).
bool SettingsFileReadable(QSettings& settings);
// Moves an unreadable file aside to "<file>.damaged" (replacing an older
// one), so that nothing of it is lost and the settings read as their
// defaults; traced under the reader's name.
void SetDamagedSettingsAside(QSettings& settings, const QString& function);
