/*
 * Fetches pictures over the service client and serves them from memory or disk. A request enters
 * its address in pendingKeys_ and waiting_ before it is sent; the reply comes back through a
 * static handler to FinishRequest, which clears both entries, stores the outcome in pixmaps_,
 * writes a readable picture to disk and repaints the waiting widget. A null pixmap in pixmaps_ is
 * a remembered failure and holds off further downloads. Emoji data sits in namespace-level
 * variables instead of the pool: loading reads the list and queues the folder, and the first
 * picture lookup goes through the queue.
 */
#include "widgets/PixPool.h"

#include "api/ApiRequest.h"
#include "api/Zentroapi.h"
#include "api/records/storage_records.h"
#include "api/records/user_presence_records.h"
#include "app/AppConfig.h"
#include "common/CryptoHelper.h"
#include "common/ImageFormats.h"
#include "common/LocalFiles.h"
#include "common/NameTexts.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "image/DpiScale.h"
#include "platform/DataFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMultiMap>
#include <QSaveFile>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace {

// Created by the first Instance call and set back to null by Release, so a later Instance call
// starts a new pool with empty picture maps.
PixPool* instance = nullptr;
QMap<quint32, QPixmap> emojiPixmaps;
// The emoji pictures found but not read yet, and the folders not yet looked
// through: the set is large, and only the ones a picker or a text shows are
// ever decoded.
QHash<quint32, QString> emojiFiles;
QStringList emojiFoldersToList;
QMultiMap<int, QString> emojiCategories;

// Held outside the pool, so a fetch function that was set stays in force when the pool is released
// and created again.
PixPool::ProfileFetch& profileFetch()
{
    static PixPool::ProfileFetch fetch;
    return fetch;
}

// A profile picture comes through the profile-picture call, which carries
// the token only to a configured service host over HTTPS.
bool defaultProfileFetch(Zentroapi* client, const QString& address)
{
    get_thumb_profile_Arg arg;
    arg.requestUrl = address;
    return client->get_thumb_profile(arg, PixPool::Instance(),
                                     &PixPool::OnThumbProfileReply<get_thumb_profile_Ret>);
}

// Gives 0 while there is no configuration, so the tests for edition 4 are then false.
int edition()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

QString imagesServer()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ImagesServer() : QString();
}

QPixmap defaultProfilePixmap()
{
    return ResourcePixmap(QStringLiteral("img_profile.png"));
}

// A list read replaces the one before, so that loading again lists nothing twice.
void readEmojiList(const QString& path)
{
    QFile file(path);
    // A list that can't be opened leaves the one read before in place, because the clearing comes
    // after this test.
    if (!file.open(QIODevice::ReadOnly))
        return;
    emojiCategories.clear();
    QByteArray bytes = file.readAll();
    // Text after the first NUL byte is ignored.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // "[3]" sets category 3 for the lines below it. Lines before the first header, or under one
    // that is no number (toInt gives 0), fall outside 1 to 7 and are skipped.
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
            emojiCategories.insert(category, line.simplified());
    }
}

// A picture of a later folder replaces one of an earlier folder.
void listEmojiFolders()
{
    // Emptying the queue as it is taken means a folder is looked through once for each time it is
    // queued.
    const QStringList folders = std::exchange(emojiFoldersToList, QStringList());
    for (const QString& folder : folders) {
        const QDir dir(folder);
        const QStringList names = dir.entryList(QDir::Files, QDir::Unsorted);
        for (const QString& name : names) {
            if (name == QLatin1String("emoji.dat"))
                continue;
            bool ok = false;
            // The name up to its first dot is read as hexadecimal: "1f600.png" gives 0x1F600.
            // Names that don't parse this way are passed over.
            const quint32 codePoint = name.section(QLatin1Char('.'), 0, 0).toUInt(&ok, 16);
            if (!ok)
                continue;
            // Without this a picture already decoded from an earlier folder would still be found
            // first, and the new path would never be read.
            emojiPixmaps.remove(codePoint);
            emojiFiles.insert(codePoint, dir.filePath(name));
        }
    }
}

QPixmap emojiImage(quint32 codePoint)
{
    if (!emojiFoldersToList.isEmpty())
        listEmojiFolders();
    const auto loaded = emojiPixmaps.constFind(codePoint);
    if (loaded != emojiPixmaps.constEnd())
        return *loaded;
    // Taking the path out means a file is tried once. One that doesn't decode gives null from then
    // on, until its folder is loaded again.
    const QString path = emojiFiles.take(codePoint);
    if (path.isEmpty())
        return QPixmap();
    const QPixmap pixmap = LoadPixmapFromFile(path);
    if (!pixmap.isNull())
        emojiPixmaps.insert(codePoint, pixmap);
    return pixmap;
}

} // namespace

// The pool outlives the clients it is handed: a request whose client is
// cancelled or deleted still ends here, so its address is not pending for good.
PixPool::PixPool()
{
    Zentroapi::AddLastingReceiver(this);
}

PixPool::~PixPool()
{
    Zentroapi::RemoveLastingReceiver(this);
}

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

void PixPool::Clear()
{
    pixmaps_.clear();
    pendingKeys_.clear();
    waiting_.clear();
    localPixmaps_.clear();
    WriteTraceLog(2, QStringLiteral("PixPool::Clear"), "cleared");
}

void PixPool::SetProfileFetch(const ProfileFetch& fetch)
{
    profileFetch() = fetch;
}

// ---- addresses ----

QString PixPool::BuildImageUrl(const QString& base, const QString& path, int size)
{
    if (base.isEmpty() || path.isEmpty())
        return QString();
    QString url;
    if (size > 0) {
        // The sized form puts no slash before the path, the other one does. Base "host", path
        // "/a.jpg" and a scaled size of 40 give "host/r40x40/a.jpg", before the scheme is added.
        // The path is filled in last, so a percent sequence in it isn't taken for a place marker.
        const int scaled = DpiScaled(size);
        url = QStringLiteral("%1/r%2x%3%4").arg(base).arg(scaled).arg(scaled).arg(path);
    } else {
        url = QStringLiteral("%1/%2").arg(base, path);
    }
    if (!url.startsWith(QLatin1String("http")))
        url.prepend(QLatin1String("https://"));
    if (edition() == 4 && base.contains(QLatin1String(":310")))
        url.replace(QLatin1String("https://"), QLatin1String("http://"));
    return url;
}

QString PixPool::ImageUrl(const QString& host, const QString& path, int size)
{
    if (path.isEmpty())
        return QString();
    // In edition 4 the host passed in is ignored in favour of the configured images server.
    return BuildImageUrl(edition() == 4 ? imagesServer() : host, path, size);
}

QString PixPool::ResizedImageUrl(const QString& address, int size)
{
    if (address.isEmpty())
        return QString();
    const QUrl url(address);
    QString path = url.path(QUrl::FullyDecoded);
    if (url.hasQuery())
        path += QLatin1Char('?') + url.query();
    if (edition() == 4) {
        const QString base = imagesServer();
        // BuildImageUrl puts the server in front again, so its own segments are taken out of the
        // path first: with server "host/img", "/img/a.jpg" becomes "/a.jpg".
        const QStringList pieces = base.split(QLatin1Char('/'));
        for (const QString& piece : pieces)
            path.remove(QLatin1Char('/') + piece);
        return BuildImageUrl(base, path, size);
    }
    QString base = url.host();
    if (base.isEmpty() && path.startsWith(QLatin1Char('/'))) {
        // A bare path lives on the images server, reached like the service.
        base = imagesServer();
        if (!base.isEmpty() && !base.startsWith(QLatin1String("http")))
            base.prepend(Zentroapi::Server(ApiServer::Api).useSsl ? QLatin1String("https://")
                                                                  : QLatin1String("http://"));
    }
    return BuildImageUrl(base, path, size);
}

// ---- the picture cache ----

QString PixPool::CacheFilePath(const QString& key)
{
    const QString folder = ThumbTempDir();
    if (folder.isEmpty() || key.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + HashHexText(key, QCryptographicHash::Sha256);
}

bool PixPool::FileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool PixPool::ReadCacheFile(const QString& path, QPixmap& pixmap)
{
    // True means that bytes were read, not that they are a picture: the pixmap can still be null,
    // which GetPixmap checks for itself.
    const QByteArray bytes = ReadCachedBytes(path);
    if (bytes.isEmpty())
        return false;
    pixmap = ReadPixmapBytes(bytes);
    return true;
}

bool PixPool::WriteCacheFile(const QString& path, const QString& format, const QPixmap& pixmap)
{
    if (path.isEmpty() || pixmap.isNull())
        return false;
    const QImage image = pixmap.toImage();
    QByteArray bytes;
    // PNG is written only when the format asks for it. Any other format, the null one that
    // AddPixmap and FinishRequest pass, or a PNG encode that yields nothing ends in JPEG at
    // quality 100.
    if (format.compare(QLatin1String("PNG"), Qt::CaseInsensitive) == 0)
        bytes = EncodeImage(image, "png");
    if (bytes.isEmpty())
        bytes = EncodeImage(image, "jpg", 100);
    if (bytes.isEmpty())
        return false;
    return StoreDownloadedBytes(path, bytes);
}

QPixmap PixPool::ReadCachedImage(const QString& path)
{
    QPixmap pixmap;
    if (!ReadCacheFile(path, pixmap))
        return QPixmap();
    return pixmap;
}

void PixPool::RewriteCachedImage(const QString& path, const QString& format, const QPixmap& pixmap)
{
    // Written aside and swapped in: a failed encode keeps the old file.
    if (path.isEmpty() || pixmap.isNull() || !QFileInfo::exists(path))
        return;
    WriteCacheFile(path, format, pixmap);
}

QByteArray PixPool::ReadCachedBytes(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray scrambled = file.readAll();
    QByteArray bytes;
    // The seed has to be the one StoreDownloadedBytes scrambles with, or the stored pictures no
    // longer decode.
    UnscrambleBytes(bytes, scrambled, scrambled.size(), ImageCacheScrambleSeed());
    return bytes;
}

bool PixPool::StoreDownloadedBytes(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty() || bytes.isEmpty())
        return false;
    // The bytes keep their own format (a GIF stays a GIF whatever its name
    // says); they are scrambled, written aside and swapped in only whole,
    // so a crash never leaves half a picture.
    QByteArray scrambled;
    ScrambleBytes(scrambled, bytes, bytes.size(), ImageCacheScrambleSeed());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(scrambled) != scrambled.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QPixmap PixPool::GetPixmap(const QString& key, bool remember)
{
    if (key.isEmpty())
        return QPixmap();
    // A remembered failure is returned here as a null pixmap, without a look at the disk.
    const auto it = pixmaps_.constFind(key);
    if (it != pixmaps_.constEnd())
        return it.value();
    const QString path = CacheFilePath(key);
    // QFileInfo gives size 0 for a missing file, so this one test covers missing and empty alike.
    if (path.isEmpty() || QFileInfo(path).size() <= 0)
        return QPixmap();
    QPixmap pixmap;
    if (!ReadCacheFile(path, pixmap))
        return QPixmap();
    // An unreadable file is not remembered as a failed address: that would
    // block its download until logout.
    if (remember && !pixmap.isNull())
        pixmaps_.insert(key, pixmap);
    return pixmap;
}

bool PixPool::Contains(const QString& key)
{
    // An empty key counts as present, which is what stops RequestThumb from asking for an empty
    // address.
    if (key.isEmpty() || pixmaps_.contains(key))
        return true;
    return !GetPixmap(key, true).isNull();
}

bool PixPool::AddPixmap(const QString& key, const QPixmap& pixmap, bool saveToDisk, bool remember)
{
    if (key.isNull())
        return false;
    // Remembering a null pixmap makes Contains true for the key, so the request methods don't
    // fetch it until Clear or a later insert.
    if (remember)
        pixmaps_.insert(key, pixmap);
    if (pixmap.isNull())
        return false;
    if (saveToDisk)
        WriteCacheFile(CacheFilePath(key), QString(), pixmap);
    return true;
}

qint64 PixPool::CachedBytes() const
{
    qint64 total = 0;
    // Depth is in bits and is rounded up to whole bytes: 100 x 50 at 32 bits counts 20000. The
    // cast comes before the first multiplication to keep the product out of int range limits. Null
    // pixmaps add 0.
    for (const QPixmap& pixmap : pixmaps_)
        total += qint64(pixmap.width()) * pixmap.height() * ((pixmap.depth() + 7) / 8);
    return total;
}

// ---- downloads ----

void PixPool::RequestThumb(Zentroapi* client, const QString& address, QWidget* widget)
{
    // Contains also tries the disk file and loads a readable one into memory, so a picture saved
    // earlier is not fetched again.
    if (!client || Contains(address) || pendingKeys_.contains(address))
        return;
    // Entered before the send, so that a reply delivered from within the call would already find
    // its address.
    pendingKeys_.append(address);
    waiting_.insert(address, widget);
    get_thumb_file_Arg arg;
    arg.requestUrl = address;
    if (!client->get_thumb_file(arg, this, &PixPool::OnThumbFileReply)) {
        // Nothing was sent, so no reply will clear these entries. The null pixmap then keeps each
        // repaint from trying the send again.
        TakePending(address);
        waiting_.remove(address);
        pixmaps_.insert(address, QPixmap());
        WriteTraceLog(1, QStringLiteral("PixPool::RequestThumb"), "not sent");
    }
}

void PixPool::RequestProfileThumb(Zentroapi* client, const QString& address, int size, QWidget* widget)
{
    // The resized address is the key throughout, so the same picture at two sizes is two
    // downloads, two entries and two disk files.
    const QString key = ResizedImageUrl(address, size);
    if (!client || key.isEmpty() || Contains(key) || pendingKeys_.contains(key))
        return;
    pendingKeys_.append(key);
    waiting_.insert(key, widget);
    const ProfileFetch& fetch = profileFetch();
    const bool sent = fetch ? fetch(client, key) : defaultProfileFetch(client, key);
    if (!sent) {
        TakePending(key);
        waiting_.remove(key);
        // A profile picture that can't be fetched is remembered as the default portrait, where
        // RequestThumb keeps a null pixmap.
        pixmaps_.insert(key, defaultProfilePixmap());
        WriteTraceLog(1, QStringLiteral("PixPool::RequestProfileThumb"), "not sent");
    }
}

void PixPool::OnThumbFileReply(void* pool, get_thumb_file_Ret* record)
{
    // The pointer may belong to a pool already deleted, so it is looked up among the receivers
    // before it is used as a PixPool.
    if (!Zentroapi::IsLastingReceiver(pool))
        return;
    static_cast<PixPool*>(pool)->FinishRequest(record->arg.requestUrl, record->result, record->imageData, false);
}

QString PixPool::TakePending(const QString& address)
{
    // The exact text is tried first, then both sides are compared fully encoded: a pending "/a
    // b.jpg" matches a reply for "/a%20b.jpg". The pending spelling is what is returned, because
    // callers look the picture up under that one. Empty means that no request is waiting.
    QString key = address;
    if (!pendingKeys_.contains(key)) {
        const QString sent = QUrl(address).toString(QUrl::FullyEncoded);
        key.clear();
        for (const QString& entry : qAsConst(pendingKeys_)) {
            if (QUrl(entry).toString(QUrl::FullyEncoded) == sent) {
                key = entry;
                break;
            }
        }
        if (key.isEmpty())
            return QString();
    }
    pendingKeys_.removeOne(key);
    return key;
}

void PixPool::FinishRequest(const QString& address, int result, const QByteArray& body, bool profile)
{
    const QString key = TakePending(address);
    // The QPointer turns null when the widget is destroyed during the download, so the test before
    // update() is enough.
    const QPointer<QWidget> widget = waiting_.take(key);
    if (key.isEmpty())
        return; // a reply from before the last Clear
    // An aborted request, and an empty success that holds no picture, leave
    // no entry, so that a later request tries again.
    if (result == 6 || (result == 0 && body.isEmpty())) {
        WriteTraceLog(2, QStringLiteral("PixPool::FinishRequest"), "[result:%d, bytes:%d] not kept", result,
                      body.size());
        return;
    }
    // A failure is remembered without a repaint; the widget shows the stored default only when it
    // next paints for another reason.
    if (result != 0) {
        pixmaps_.insert(key, profile ? defaultProfilePixmap() : QPixmap());
        WriteTraceLog(1, QStringLiteral("PixPool::FinishRequest"), "[result:%d]", result);
        return;
    }
    const QPixmap pixmap = ReadPixmapBytes(body);
    // Stored before the repaint is asked for, so that the widget finds it. A body that doesn't
    // decode is kept as null and counts as a failed address, but isn't written to disk.
    pixmaps_.insert(key, pixmap);
    if (!pixmap.isNull())
        WriteCacheFile(CacheFilePath(key), QString(), pixmap);
    if (widget)
        widget->update();
}

// ---- local previews ----

bool PixPool::AddLocalPixmap(const QString& fileName, const QPixmap& pixmap)
{
    if (fileName.isEmpty() || pixmap.isNull())
        return false;
    localPixmaps_.insert(fileName, pixmap);
    return true;
}

QPixmap PixPool::LocalPixmap(const QString& fileName) const
{
    return fileName.isEmpty() ? QPixmap() : localPixmaps_.value(fileName);
}

// ---- presence icons ----

const QPixmap& PixPool::StateIcon(int code)
{
    static QPixmap icons[5];
    // The return type is a reference, so "no icon" needs an object that outlives the call.
    static const QPixmap none;
    // Cells of "icon_state.png": on line, left the seat, off line without
    // and with the client installed.
    static const QRect cells[4] = { QRect(QPoint(39, 0), QPoint(50, 11)), QRect(QPoint(26, 0), QPoint(37, 11)),
                                    QRect(QPoint(0, 0), QPoint(11, 11)), QRect(QPoint(13, 0), QPoint(24, 11)) };
    // Codes 1 to 4 map to indexes 0 to 3. Code 2 takes the cell from x 26 to 37; both corners
    // belong to the cell, so it is 12 x 12. An icon is cut out on first use and tried again on the
    // next call if it came out null.
    if (code >= 1 && code <= 4) {
        QPixmap& icon = icons[code - 1];
        if (icon.isNull())
            icon = ResourcePixmap(QStringLiteral("icon_state.png"), cells[code - 1]);
        return icon;
    }
    if (code == 5) {
        QPixmap& icon = icons[4];
        // Only the QB edition's skin holds this image.
        if (icon.isNull() && edition() == 4)
            icon = ResourcePixmap(QStringLiteral("ico_state_arimi.png"));
        return edition() == 4 ? icon : none;
    }
    return none;
}

// ---- emoji ----

QPixmap PixPool::EmojiPixmap(quint32 codePoint, const QSize& size) const
{
    QPixmap pixmap = emojiImage(codePoint);
    if (pixmap.isNull())
        return QPixmap();
    // Fitting a 128 x 128 picture into 20 x 30 gives 20 x 20. An empty or invalid size leaves the
    // picture's own size. The scaled copy isn't kept: emojiPixmaps holds the full-size one, and
    // scaling is done on each call.
    if (pixmap.size() != size && size.isValid() && !size.isEmpty())
        pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return DpiScalePixmap(pixmap);
}

QPixmap PixPool::RawEmojiPixmap(quint32 codePoint) const
{
    return emojiImage(codePoint);
}

QStringList PixPool::EmojiList(int category) const
{
    return emojiCategories.values(category);
}

void PixPool::LoadEmoji()
{
    LoadEmojiFrom(platform::ProgramDataPath(QStringLiteral("image/emoji")));
}

void PixPool::LoadEmojiFrom(const QString& folder)
{
    readEmojiList(QDir(folder).filePath(QStringLiteral("emoji.dat")));
    // Removing before appending keeps a waiting folder from being listed twice and moves it to the
    // end, where its pictures win over those of the other folders. A folder looked through before
    // is queued afresh.
    emojiFoldersToList.removeAll(folder);
    emojiFoldersToList << folder;
    WriteTraceLog(2, QStringLiteral("PixPool::LoadEmoji"), "[folder:%ls, list:%d]", qUtf16Printable(folder),
                  emojiCategories.size());
}
