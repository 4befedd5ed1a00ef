#pragma once

#include "api/Zentroapi.h"

#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include <functional>

class QWidget;
class Zentroapi;
class get_thumb_file_Ret;

// The process-wide image cache: downloaded pictures by address in memory
// and, scrambled, in the "thumb" cache folder; one download per address
// however many widgets want it; the emoji images and list; the presence
// icons; the previews of local images being sent. GUI thread only.
//
// The picture caches are emptied by Clear (logout); the emoji data and the
// presence icons stay until the process ends, also across Release.
class PixPool : public QObject
{
    Q_OBJECT
public:
    static PixPool* Instance();
    static void Release();

    // Empties the picture cache, the pending list and the local previews.
    void Clear();

    // The picture under the key: from memory, else from its disk file (kept
    // in memory when remember is set). Never downloads. Null when unknown, and
    // for an address whose download failed since the last Clear.
    QPixmap GetPixmap(const QString& key, bool remember = true);
    // Whether the key needs no download: it is in memory (even as a failed
    // address) or its disk file holds a readable picture (which is then
    // kept in memory). An empty or unreadable disk file counts as absent.
    bool Contains(const QString& key);
    // With remember the pixmap is kept under the key, null or not; with
    // saveToDisk a non-null one is also written to the key's disk file as
    // JPEG. False for a null key or a null pixmap.
    bool AddPixmap(const QString& key, const QPixmap& pixmap, bool saveToDisk, bool remember);

    // Downloads the picture at the address once; the widget (may be null) is
    // repainted when it arrives. Only the first requester is repainted; the
    // others find the picture in the cache.
    void RequestThumb(Zentroapi* client, const QString& address, QWidget* widget);
    // The same for a profile picture, fetched at ResizedImageUrl(address, size).
    void RequestProfileThumb(Zentroapi* client, const QString& address, int size, QWidget* widget);

    // How a profile picture is fetched: the function sends the request for
    // the address on the client, with this object as user data and
    // OnThumbProfileReply<its record> as callback, and says whether it was
    // sent. Null restores the default, get_thumb_profile.
    using ProfileFetch = std::function<bool(Zentroapi* client, const QString& address)>;
    static void SetProfileFetch(const ProfileFetch& fetch);

    // The address of a picture of the host and path at a size (96-dpi pixels).
    static QString ImageUrl(const QString& host, const QString& path, int size);
    // The address of a resized copy of a picture. An address without a host
    // (a path on the image server, as the demo and some services give it) is
    // taken to be on the configured images server.
    static QString ResizedImageUrl(const QString& address, int size);
    static QString BuildImageUrl(const QString& base, const QString& path, int size);

    // The emoji image scaled to the size (aspect kept) and then by the DPI
    // factor; null when the code point has none.
    QPixmap EmojiPixmap(quint32 codePoint, const QSize& size) const;
    QPixmap RawEmojiPixmap(quint32 codePoint) const;
    // The category's emoji (hexadecimal code points), last line of the file first.
    QStringList EmojiList(int category) const;
    // Reads "emoji.dat" of the program folder's "image/emoji" (a list read
    // replaces the one before); the folder's images are looked for when the
    // first one is asked for and each is read the first time it is, so
    // loading costs next to nothing.
    void LoadEmoji();
    // The same from another folder.
    void LoadEmojiFrom(const QString& folder);

    // The presence icon of a code of TeamPool::GetUserStatus; a null pixmap
    // for codes without one. The reference lives as long as the process.
    const QPixmap& StateIcon(int code);

    bool AddLocalPixmap(const QString& fileName, const QPixmap& pixmap);
    QPixmap LocalPixmap(const QString& fileName) const;

    static bool FileExists(const QString& path);
    // A file of the disk cache's form (scrambled image bytes), decoded; null
    // when it cannot be read or decoded.
    static QPixmap ReadCachedImage(const QString& path);
    // Replaces an existing file of the disk cache's form by the pixmap.
    static void RewriteCachedImage(const QString& path, const QString& format, const QPixmap& pixmap);
    // A file of the disk cache's form, unscrambled: the image bytes as stored.
    static QByteArray ReadCachedBytes(const QString& path);
    // A downloaded original put into the disk cache's form at the path, in
    // the bytes' own format; the file there is replaced only on success.
    static bool StoreDownloadedBytes(const QString& path, const QByteArray& bytes);
    // The disk file of a key: its SHA-256 in the "thumb" folder; empty when
    // the folder is unavailable.
    static QString CacheFilePath(const QString& key);

    // Reply handlers: the service client calls them with this object as user
    // data. A reply that outlived its pool (Release with a request under way)
    // is dropped: the pool is no lasting receiver any more.
    static void OnThumbFileReply(void* pool, get_thumb_file_Ret* record);
    template<class Ret> static void OnThumbProfileReply(void* pool, Ret* record)
    {
        if (!Zentroapi::IsLastingReceiver(pool))
            return;
        static_cast<PixPool*>(pool)->FinishRequest(record->arg.requestUrl, record->result, record->imageData,
                                                   true);
    }

    // For tests and the debug dialog.
    int PendingCount() const { return pendingKeys_.size(); }
    bool IsPending(const QString& address) const { return pendingKeys_.contains(address); }
    int CachedCount() const { return pixmaps_.size(); }
    // Bytes of the pixel data held by the picture cache.
    qint64 CachedBytes() const;

private:
    PixPool();
    ~PixPool() override;
    Q_DISABLE_COPY(PixPool)

    static bool ReadCacheFile(const QString& path, QPixmap& pixmap);
    static bool WriteCacheFile(const QString& path, const QString& format, const QPixmap& pixmap);
    // The pending entry a reply belongs to: its address as sent, or as the
    // network layer wrote it back.
    QString TakePending(const QString& address);
    void FinishRequest(const QString& address, int result, const QByteArray& body, bool profile);

    QMap<QString, QPixmap> pixmaps_;
    QStringList pendingKeys_;
    QMap<QString, QPointer<QWidget>> waiting_; // the first requester of a pending address
    QMap<QString, QPixmap> localPixmaps_;
};
