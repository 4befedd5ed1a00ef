#include "widgets/PixPool.h"

#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "platform/DataFolders.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QMultiMap>

namespace {

PixPool* instance = nullptr;
QMap<quint32, QPixmap> emojiImages;
QMultiMap<int, QString> emojiList;

void readEmojiList(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    int category = 0;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (line.contains(QLatin1Char('['))) {
            QString header = line;
            header.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
            category = header.trimmed().toInt();
            continue;
        }
        if (category >= 1 && category <= 7)
            emojiList.insert(category, line.simplified());
    }
}

} // namespace

PixPool::PixPool() = default;

PixPool* PixPool::Instance()
{
    if (!instance)
        instance = new PixPool;
    return instance;
}

void PixPool::Release()
{
    delete instance;
    instance = nullptr;
}

QPixmap PixPool::EmojiPixmap(quint32 codePoint, const QSize& size) const
{
    QPixmap pixmap = emojiImages.value(codePoint);
    if (pixmap.isNull())
        return QPixmap();
    if (pixmap.size() != size && size.isValid() && !size.isEmpty())
        pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return DpiScalePixmap(pixmap);
}

QPixmap PixPool::RawEmojiPixmap(quint32 codePoint) const
{
    return emojiImages.value(codePoint);
}

QStringList PixPool::EmojiList(int category) const
{
    return emojiList.values(category);
}

void PixPool::LoadEmoji()
{
    LoadEmojiFrom(platform::ProgramDataPath(QStringLiteral("image/emoji")));
}

void PixPool::LoadEmojiFrom(const QString& folder)
{
    const QDir dir(folder);
    readEmojiList(dir.filePath(QStringLiteral("emoji.dat")));
    const QStringList names = dir.entryList(QDir::Files, QDir::Unsorted);
    for (const QString& name : names) {
        if (name == QLatin1String("emoji.dat"))
            continue;
        bool ok = false;
        const quint32 codePoint = name.section(QLatin1Char('.'), 0, 0).toUInt(&ok, 16);
        if (!ok)
            continue;
        const QPixmap pixmap = LoadPixmapFromFile(dir.filePath(name));
        if (!pixmap.isNull())
            emojiImages.insert(codePoint, pixmap);
    }
    WriteTraceLog(2, QStringLiteral("PixPool::LoadEmoji"), "[images:%d, list:%d]", emojiImages.size(),
                  emojiList.size());
}
