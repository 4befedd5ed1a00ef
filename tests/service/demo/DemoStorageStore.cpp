/*
 * Holds each team's drive as one flat list of entries, where folders, files, stash and trash
 * differ only by the fields of an entry. Loading builds complete new maps first and swaps them in
 * at the end, so a faulty seed changes nothing. Reads take the mutex, copy what they need and do
 * slower work such as sorting or nesting on the copy. Writes append entries or set flags under the
 * same mutex, and one counter supplies the ids of everything made after the seed.
 */
#include "DemoStorageStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>

#include <algorithm>
#include <functional>

namespace {

// "folder" is left out on purpose of the callers: load then refuses a seeded file that claims to
// be a folder, and copy picks another type from the name.
bool isKnownType(const QString& type)
{
    return type == QLatin1String("normal") || type == QLatin1String("image") || type == QLatin1String("video");
}

// Only the ending counts, in any letter case: "A.JPG" is an image, while "a.png.txt" is normal.
QString typeOfName(const QString& name)
{
    const QString lower = name.toLower();
    for (const char* ext : { ".png", ".jpg", ".jpeg", ".gif", ".bmp", ".webp" }) {
        if (lower.endsWith(QLatin1String(ext)))
            return QStringLiteral("image");
    }
    for (const char* ext : { ".mp4", ".mov", ".avi", ".mkv" }) {
        if (lower.endsWith(QLatin1String(ext)))
            return QStringLiteral("video");
    }
    return QStringLiteral("normal");
}

} // namespace

bool DemoStorageStore::load(const QJsonObject& root, qint64 nowSecs, QString* error)
{
    // Filled locally, so each early return below leaves the current drives as they were.
    QMap<qint64, QVector<Entry>> drives;
    QMap<qint64, qint64> reserved;
    const QJsonArray list = root.value("storage").toArray();
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject drive = list.at(i).toObject();
        const qint64 team = qint64(drive.value("team").toDouble());
        // A missing or non-numeric "team" reads as 0 and is refused here too.
        if (team <= 0) {
            *error = QStringLiteral("storage[%1]: no team").arg(i);
            return false;
        }
        // The cast comes before the multiplication, so large values are computed in 64 bits; 5
        // becomes 5242880 bytes.
        if (drive.contains("reserved_mb"))
            reserved[team] = qint64(drive.value("reserved_mb").toDouble()) * 1024 * 1024;
        for (const QJsonValue& v : drive.value("folders").toArray()) {
            const QJsonObject o = v.toObject();
            Entry e;
            e.id = o.value("id").toString();
            e.name = o.value("name").toString();
            e.parent = o.value("parent").toString();
            e.type = QStringLiteral("folder");
            e.created = e.modified = nowSecs;
            e.pageOverlap = qBound(0, o.value("page_overlap").toInt(), 1000);
            if (e.id.isEmpty() || e.name.isEmpty()) {
                *error = QStringLiteral("storage[%1]: a folder without id or name").arg(i);
                return false;
            }
            drives[team].append(e);
            const int generate = qBound(0, o.value("generate").toInt(), 5000);
            for (int n = 1; n <= generate; ++n) {
                static const char* const kinds[] = { "Scan %1.pdf", "Photo %1.jpg", "Photo %1.png", "Clip %1.mp4" };
                Entry f;
                // Built from the folder's id, so the same seed gives the same ids on each load:
                // folder "a" gets "a-1", "a-2" and so on.
                f.id = QStringLiteral("%1-%2").arg(e.id).arg(n);
                // The remainder picks the kind and the number is padded to three digits: n = 1
                // gives "Photo 001.jpg", 2 "Photo 002.png", 3 "Clip 003.mp4" and 4 "Scan 004.pdf".
                f.name = QString::fromLatin1(kinds[n % 4]).arg(n, 3, 10, QLatin1Char('0'));
                f.type = typeOfName(f.name);
                f.parent = e.id;
                f.owner = qint64(o.value("owner").toDouble(1001));
                // The line is repeated one to seven times so that sizes vary: n = 6 gives seven
                // copies, n = 7 just one.
                f.content = QStringLiteral("Demo file %1\n").arg(f.name).toUtf8().repeated(1 + n % 7);
                // A higher number is an older file, which makes the order by "created" the reverse
                // of the order by number.
                f.created = f.modified = nowSecs - qint64(n) * 3600;
                f.generated = true;
                drives[team].append(f);
            }
        }
        for (const QJsonValue& v : drive.value("files").toArray()) {
            const QJsonObject o = v.toObject();
            Entry e;
            e.id = o.value("id").toString();
            e.name = o.value("name").toString();
            // The name decides only when "type" is absent or no string; an unknown type that is
            // given fails the check below.
            e.type = o.value("type").toString(typeOfName(e.name));
            e.parent = o.value("parent").toString();
            e.owner = qint64(o.value("owner").toDouble());
            e.content = o.value("content").toString().toUtf8();
            e.created = e.modified = nowSecs - qint64(o.value("days_ago").toDouble()) * 86400;
            e.stash = o.value("stash").toBool();
            e.generated = o.value("drawn").toBool();
            if (e.id.isEmpty() || e.name.isEmpty() || !isKnownType(e.type)) {
                *error = QStringLiteral("storage[%1]: a file without id, name or known type").arg(i);
                return false;
            }
            drives[team].append(e);
        }
    }
    // Locked only for the swap, so readers are not held up by parsing. The id counter is not
    // reset, so nextId does not repeat a number after a reload.
    QMutexLocker lock(&m_mutex);
    m_drives = drives;
    m_reserved = reserved;
    return true;
}

QJsonObject DemoStorageStore::usage(qint64 team) const
{
    QMutexLocker lock(&m_mutex);
    // The reserved bytes start the total without belonging to any entry, so they show up in no
    // other size.
    qint64 used = m_reserved.value(team), trash = 0, image = 0, video = 0;
    for (const Entry& e : m_drives.value(team)) {
        if (e.type == QLatin1String("folder"))
            continue;
        // Trashed files still count as used until the trash is emptied. With 100 bytes reserved
        // and a 10 byte image in the trash, used is 110, trash 10 and image 10.
        used += e.content.size();
        if (e.trashed)
            trash += e.content.size();
        if (e.type == QLatin1String("image"))
            image += e.content.size();
        if (e.type == QLatin1String("video"))
            video += e.content.size();
    }
    return QJsonObject { { "usesize", double(used) },   { "trashsize", double(trash) }, { "chatsize", 0 },
                         { "feedsize", 0 },             { "imagesize", double(image) }, { "videosize", double(video) } };
}

QJsonArray DemoStorageStore::folderTree(qint64 team) const
{
    // Copied out so that the recursion below runs without the mutex.
    QVector<Entry> folders;
    {
        QMutexLocker lock(&m_mutex);
        for (const Entry& e : m_drives.value(team)) {
            if (e.type == QLatin1String("folder") && !e.trashed)
                folders.append(e);
        }
    }
    // Children under their parent, any depth; a folder whose parent is gone
    // stands at the top. Depth is bounded by the number of folders.
    std::function<QJsonArray(const QString&, int)> level = [&](const QString& parent, int depth) {
        QJsonArray out;
        if (depth > folders.size())
            return out;
        for (const Entry& f : folders) {
            if (f.parent != parent)
                continue;
            QJsonObject o { { "id", f.id }, { "name", f.name } };
            const QJsonArray children = level(f.id, depth + 1);
            // A folder without subfolders has no "folders" key at all, rather than an empty array.
            if (!children.isEmpty())
                o.insert("folders", children);
            out.append(o);
        }
        return out;
    };
    // A null string equals an empty one in Qt, so this starts with the folders whose parent is "".
    return level(QString(), 0);
}

QVector<DemoStorageStore::Entry> DemoStorageStore::page(qint64 team, bool stash, const QString& parent,
                                                        const QString& order, bool reverse, int offset, int limit,
                                                        int* total) const
{
    QVector<Entry> all;
    int overlap = 0;
    {
        QMutexLocker lock(&m_mutex);
        for (const Entry& e : m_drives.value(team)) {
            // The stash is flat: `parent` is ignored for it. For the drive, folders and files
            // directly in `parent` both match, and trashed entries are left out.
            if (!e.trashed && e.stash == stash && (stash || e.parent == parent))
                all.append(e);
            // The overlap belongs to the folder being listed, so the stash and the top level have
            // none.
            if (!stash && !parent.isEmpty() && e.id == parent)
                overlap = e.pageOverlap;
        }
    }
    // Stable sorting keeps equal keys in drive order, so pages fetched one after another agree.
    // Any other order value leaves the drive order.
    if (order == QLatin1String("name"))
        std::stable_sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) {
            return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
        });
    else if (order == QLatin1String("created"))
        std::stable_sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.created < b.created; });
    if (reverse)
        std::reverse(all.begin(), all.end());
    *total = all.size();
    // With an overlap of 3, offset 20 starts at 17, repeating three entries of the page before;
    // offset 2 is held at 0. The limit is not widened to make up for it.
    const int start = offset > 0 ? qMax(0, offset - overlap) : 0;
    // A length of -1 means everything up to the end, and a start past the end gives an empty page.
    return all.mid(start, limit > 0 ? limit : -1);
}

// Finds folders and trashed entries too, so callers must check those fields themselves. `out` is
// untouched when the id is unknown.
bool DemoStorageStore::entry(qint64 team, const QString& id, Entry* out) const
{
    QMutexLocker lock(&m_mutex);
    for (const Entry& e : m_drives.value(team)) {
        if (e.id == id) {
            *out = e;
            return true;
        }
    }
    return false;
}

// Drives are searched in ascending team order and the first match wins; folders are passed over,
// trashed files are not.
bool DemoStorageStore::file(const QString& id, Entry* out) const
{
    QMutexLocker lock(&m_mutex);
    for (const QVector<Entry>& drive : m_drives) {
        for (const Entry& e : drive) {
            if (e.id == id && e.type != QLatin1String("folder")) {
                *out = e;
                return true;
            }
        }
    }
    return false;
}

// The caller must hold the mutex. Both prefixes share the counter, so "folder-1" may be followed
// by "file-2".
QString DemoStorageStore::nextId(const char* prefix)
{
    return QLatin1String(prefix) + QString::number(m_nextId++);
}

QString DemoStorageStore::addFolder(qint64 team, const QString& parent, const QString& name, qint64 owner,
                                    qint64 nowSecs)
{
    QMutexLocker lock(&m_mutex);
    Entry e;
    e.id = nextId("folder-");
    e.name = name;
    e.parent = parent;
    e.type = QStringLiteral("folder");
    e.owner = owner;
    e.created = e.modified = nowSecs;
    m_drives[team].append(e);
    return e.id;
}

// The id and both times of the given entry are overwritten; its parent, stash flag, owner and
// content are kept as the caller set them.
QString DemoStorageStore::addFile(qint64 team, Entry entry, qint64 nowSecs)
{
    QMutexLocker lock(&m_mutex);
    entry.id = nextId("file-");
    if (entry.type.isEmpty())
        entry.type = typeOfName(entry.name);
    entry.created = entry.modified = nowSecs;
    m_drives[team].append(entry);
    return entry.id;
}

QVector<QPair<QString, QString>> DemoStorageStore::copy(qint64 team, const QStringList& origins, bool stash,
                                                        qint64 owner, qint64 nowSecs,
                                                        const QMap<QString, Entry>& elsewhere)
{
    QVector<QPair<QString, QString>> made;
    QMutexLocker lock(&m_mutex);
    for (const QString& origin : origins) {
        // An id missing from the map gives a blank entry, which the next two checks turn into an
        // empty file with a usable name and type.
        Entry source = elsewhere.value(origin);
        if (source.name.isEmpty())
            source.name = origin;
        if (!isKnownType(source.type))
            source.type = typeOfName(source.name);
        // A stored file from any team's drive takes precedence over `elsewhere`. It is copied by
        // value, because the append below may move the list it was found in.
        for (const QVector<Entry>& drive : qAsConst(m_drives)) {
            for (const Entry& e : drive) {
                if (e.id == origin && e.type != QLatin1String("folder"))
                    source = e;
            }
        }
        // Content, counts and the generated flag carry over, but the copy lands outside any
        // folder, since the source's folder may belong to another team.
        Entry e = source;
        e.id = nextId("file-");
        e.origin = origin;
        e.parent.clear();
        e.stash = stash;
        e.trashed = false;
        e.owner = owner;
        e.created = e.modified = nowSecs;
        m_drives[team].append(e);
        // One pair for each requested id, in request order; an id named twice is copied twice.
        made.append({ e.id, origin });
    }
    return made;
}

// Only sets a flag, so the content stays and still counts in usage. Ids that are unknown or
// already trashed are not counted.
int DemoStorageStore::trash(qint64 team, const QStringList& ids)
{
    QMutexLocker lock(&m_mutex);
    int moved = 0;
    for (Entry& e : m_drives[team]) {
        if (ids.contains(e.id) && !e.trashed) {
            e.trashed = true;
            ++moved;
        }
    }
    return moved;
}

int DemoStorageStore::emptyTrash(qint64 team)
{
    QMutexLocker lock(&m_mutex);
    QVector<Entry>& drive = m_drives[team];
    const int before = drive.size();
    drive.erase(std::remove_if(drive.begin(), drive.end(), [](const Entry& e) { return e.trashed; }), drive.end());
    return before - drive.size();
}

// JSON numbers are doubles, hence the casts; whole numbers stay exact up to 2^53.
QJsonObject DemoStorageStore::entryObject(const Entry& e, bool withModified)
{
    QJsonObject o { { "id", e.id },
                    { "type", e.type },
                    { "name", e.name },
                    { "created", double(e.created) },
                    { "size", double(e.content.size()) },
                    { "feedcount", e.feedcount },
                    { "chatcount", e.chatcount },
                    { "owner", double(e.owner) } };
    if (withModified)
        o.insert("modified", double(e.modified));
    return o;
}
