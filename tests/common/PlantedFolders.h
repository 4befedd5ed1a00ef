#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtTest>
#include <unistd.h>

// What another user (or an accident) may have put where the program's
// private folder belongs: each must be refused, and nothing written through it.
enum class Plant { LinkToFolder, File, ForeignFolder };
Q_DECLARE_METATYPE(Plant)

inline void addPlantRows()
{
    QTest::addColumn<Plant>("plant");
    QTest::newRow("link to a folder elsewhere") << Plant::LinkToFolder;
    QTest::newRow("a file") << Plant::File;
    QTest::newRow("another user's folder") << Plant::ForeignFolder;
}

// Only root can hand a folder to another user.
inline bool canPlant(Plant plant)
{
    return plant != Plant::ForeignFolder || geteuid() == 0;
}

// Puts the plant at path; a link leads to elsewhere, which is created empty.
inline void plantAt(Plant plant, const QString& path, const QString& elsewhere)
{
    QDir(path).removeRecursively();
    QFile::remove(path);
    QDir(elsewhere).removeRecursively();
    QVERIFY(QDir().mkpath(elsewhere));
    switch (plant) {
    case Plant::LinkToFolder:
        QVERIFY(QFile::link(elsewhere, path));
        break;
    case Plant::File: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
        break;
    }
    case Plant::ForeignFolder:
        QVERIFY(QDir().mkdir(path));
        QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
        QVERIFY(QFile::setPermissions(path, QFile::Permissions(0x7777)));
        break;
    }
}

inline void removePlant(const QString& path)
{
    if (!QFileInfo(path).isSymLink())
        QDir(path).removeRecursively();
    QFile::remove(path);
}

// Every entry under the folder, recursively, hidden ones included.
inline QStringList entriesUnder(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next().mid(folder.size());
    entries.sort();
    return entries;
}
