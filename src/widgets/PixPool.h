#pragma once

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QStringList>

// The process-wide image cache. This holds its emoji part: the emoji images
// of the program's "image/emoji" folder and the picker's emoji list. GUI
// thread only; the emoji data outlive Release and stay until the process ends.
class PixPool : public QObject
{
    Q_OBJECT
public:
    static PixPool* Instance();
    static void Release();

    // The emoji image scaled to the size (aspect kept) and then by the DPI
    // factor; null when the code point has none.
    QPixmap EmojiPixmap(quint32 codePoint, const QSize& size) const;
    QPixmap RawEmojiPixmap(quint32 codePoint) const;
    // The category's emoji (hexadecimal code points), last line of the file first.
    QStringList EmojiList(int category) const;

    // Reads "emoji.dat" and the images of the program folder's "image/emoji".
    void LoadEmoji();
    // The same from another folder.
    void LoadEmojiFrom(const QString& folder);

private:
    PixPool();
    Q_DISABLE_COPY(PixPool)
};
