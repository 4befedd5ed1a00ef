/*
 * Turns the JSON of group lists and file lists into records, once from a parsed QJsonObject and
 * once straight from a JsonScanner. Two field tables, one for groups and one for files, pair each
 * key with a reader for both forms, so a key added there serves the two at once. The file scanner
 * reads with the full table and afterwards puts back from the request's context whatever the
 * caller's key bits do not ask for. Changes to one form of a list need the same change in the
 * other, because both must give equal records for equal replies.
 */
#include "api/FeedGroupReaders.h"

#include "api/JsonFields.h"
#include "api/ReplyObjects.h"
#include "api/records/feed_group_records.h"
#include "api/records/file_records.h"

namespace FeedGroupReaders {

bool FlagValue(const QJsonValue& v)
{
    return FlagReading(v);
}

// The body lives in this source file, so callers elsewhere link against the instantiations listed
// below it.
template<class Cover> void ReadCover(const QJsonValue& v, Cover& c)
{
    const QJsonObject o = v.toObject();
    // toObject() gives an empty object for null, text, numbers and arrays too, so this one test
    // covers them all and the cover keeps its earlier values.
    if (o.isEmpty())
        return;
    c.host = ReadText(o, "host");
    c.path = ReadText(o, "path");
    c.width = ReadStrictInt(o, "width");
    c.height = ReadStrictInt(o, "height");
}

// Each cover type used outside this file needs a line here; without it the template compiles at
// the caller but fails to link.
template void ReadCover<feedgroups_info>(const QJsonValue&, feedgroups_info&);
template void ReadCover<feedgroup_info>(const QJsonValue&, feedgroup_info&);
template void ReadCover<feedgroups_public_info>(const QJsonValue&, feedgroups_public_info&);
template void ReadCover<get_feedgroup_base_Ret>(const QJsonValue&, get_feedgroup_base_Ret&);

} // namespace FeedGroupReaders

namespace {

using FeedGroupReaders::FlagValue;
using FeedGroupReaders::ReadCover;

// ---------------------------------------------------------------- groups

using ListFields = JsonFields<feedgroups_info>;
using LF = ListFields::Field;

// Each rule in both forms: the object path and the scanner path read alike.
#define GROUP_FLAG(key, member)                                                                              \
    LF::Read(                                                                                                \
        key, [](const QJsonValue& v, feedgroups_info& g) { g.member = FlagValue(v); },                       \
        [](JsonScanner& s, feedgroups_info& g) { g.member = FlagReading(s); })
// Ids go through IdReading in both forms, unlike the counts below, which use the strict integer
// reading.
#define GROUP_ID(key, member)                                                                                \
    LF::Read(                                                                                                \
        key, [](const QJsonValue& v, feedgroups_info& g) { g.member = IdReading(v); },                       \
        [](JsonScanner& s, feedgroups_info& g) { g.member = IdReading(s); })

// A group as the list sends it.
const ListFields kListGroup {
    GROUP_ID("team", team),
    GROUP_ID("feedgroup", feedgroup),
    LF::Text("groupname", &feedgroups_info::groupname),
    GROUP_FLAG("writable", writable),
    LF::Read(
        "alerttype", [](const QJsonValue& v, feedgroups_info& g) { g.alert.alerttype = v.toInt(0); },
        [](JsonScanner& s, feedgroups_info& g) { g.alert.alerttype = StrictIntValue(s, 0); }),
    GROUP_FLAG("alertfeed", alert.alertfeed),
    GROUP_FLAG("alertreply", alert.alertreply),
    GROUP_FLAG("star", star),
    GROUP_FLAG("freeze", freeze),
    LF::StrictInt("newfeed", &feedgroups_info::newfeed),
    LF::Read("thumbnail", &ReadCover<feedgroups_info>, &ScanCover<feedgroups_info>),
};

#undef GROUP_FLAG
#undef GROUP_ID

// ---------------------------------------------------------------- files

using FileFields = JsonFields<file_info>;
using FF = FileFields::Field;

// Besides ids, this also reads "size" and "created", which share the same number reading.
#define FILE_ID(key, member)                                                                                 \
    FF::Read(                                                                                                \
        key, [](const QJsonValue& v, file_info& f) { f.member = IdReading(v); },                             \
        [](JsonScanner& s, file_info& f) { f.member = IdReading(s); })

// A kind outside the table reads as none; a folder is noted beside it.
void readType(const QString& text, file_info& f)
{
    // The kind and the folder mark are set together, so a repeated "type" key leaves no folder
    // mark behind from an earlier value.
    f.type = FileTypeFromText(text, false);
    f.listedFolder = text == QLatin1String("folder");
}

// Every key a file list may read; what a list does not read is put back
// from its context after the pass (see scanFile).
const FileFields kFile {
    FF::Text("id", &file_info::id),
    FF::Read(
        "owner", [](const QJsonValue& v, file_info& f) { f.owner = v.isNull() ? -1 : IdReading(v); },
        [](JsonScanner& s, file_info& f) {
            // Peek looks at the value without taking it, so a null owner becomes -1 before
            // IdReading could read it as an id.
            f.owner = s.Peek() == JsonScanner::Type::Null ? -1 : IdReading(s);
        }),
    // Files start without a kind.
    FF::Read(
        "type", [](const QJsonValue& v, file_info& f) { readType(v.toString(), f); },
        [](JsonScanner& s, file_info& f) { readType(TextValue(s), f); }),
    FF::Text("name", &file_info::name),
    FILE_ID("size", size),
    FF::Read(
        "thumbnail", [](const QJsonValue& v, file_info& f) { ReadThumbnail(v.toObject(), f.thumbnail); },
        [](JsonScanner& s, file_info& f) { ScanCover(s, f.thumbnail); }),
    FILE_ID("created", created),
    FILE_ID("msg", msg),
    FILE_ID("user", user),
    FILE_ID("feed", feed),
    FILE_ID("reply", reply),
    FILE_ID("feedgroup", feedgroup),
    FF::Text("groupname", &file_info::groupname),
    FILE_ID("parent", parent),
    FILE_ID("room", room),
};

#undef FILE_ID

// One file of a list, from the element the scanner stands at: anything but
// an object leaves the context as it is, as an empty object does.
void scanFile(JsonScanner& s, file_info& f, const file_info& context, unsigned keys)
{
    // The caller has already filled f with the context, so returning here leaves a complete
    // record.
    if (!s.EnterObject())
        return;
    // This pass reads the keys of every kind of list, wanted or not; the steps after it undo the
    // unwanted ones.
    kFile.Read(s, f);
    // An unknown kind has written 0 over the one the context gave, so the context's kind is put
    // back.
    if (f.type == 0)
        f.type = context.type;
    // Restores a field whose bit is missing from keys. With keys = FileMsg, a "msg" of 7 in the
    // element stays, while its "user" is replaced by context.user. A new optional key in the table
    // needs its own line here, or it would be read for every list.
    const auto keep = [keys](unsigned key, auto& field, const auto& before) {
        if (!(keys & key))
            field = before;
    };
    keep(FileCreated, f.created, context.created);
    keep(FileMsg, f.msg, context.msg);
    keep(FileUser, f.user, context.user);
    keep(FileFeed, f.feed, context.feed);
    keep(FileReply, f.reply, context.reply);
    keep(FileFeedGroup, f.feedgroup, context.feedgroup);
    keep(FileGroupName, f.groupname, context.groupname);
    keep(FileParent, f.parent, context.parent);
    keep(FileRoom, f.room, context.room);
}

} // namespace

namespace FeedGroupReaders {

void ReadGroupList(const QJsonObject& reply, QVector<feedgroups_info>& groups)
{
    const QJsonArray list = ReadArray(reply, "feedgroups");
    // One default group for each element; the iterator is taken after the resize, which may move
    // the storage.
    groups.resize(list.size());
    auto group = groups.begin();
    for (const QJsonValue& v : list)
        kListGroup.Read(v.toObject(), *group++);
}

void ScanGroupList(JsonScanner& reply, QVector<feedgroups_info>& groups)
{
    ScanListAt(
        reply, { "feedgroups" }, [&groups] { groups.clear(); },
        [&groups](JsonScanner& element) {
            // The group is appended before the element is known to be an object, so a stray null
            // or number still takes a place as a default group, just as in the object form.
            groups.append(feedgroups_info());
            if (element.EnterObject())
                kListGroup.Read(element, groups.last());
        });
}

void ReadFileList(const QJsonObject& reply, int* count, QVector<file_info>& files, const file_info& context,
                  unsigned keys)
{
    if (count)
        *count = ReadStrictInt(reply, "cnt");
    const QJsonArray list = ReadArray(reply, "files");
    files.reserve(list.size());
    for (const QJsonValue& v : list) {
        // Each file starts from a fresh copy of the context, so values of one file cannot leak
        // into the next.
        file_info file = context;
        ReadFileObject(v.toObject(), file, keys);
        files.append(file);
    }
}

void ScanFileList(JsonScanner& reply, int* count, QVector<file_info>& files, const file_info& context,
                  unsigned keys)
{
    // Set before the body is looked at, so a reply without "cnt", or one that is no object, gives
    // 0 instead of the caller's old value.
    if (count)
        *count = 0;
    if (!reply.EnterObject())
        return;
    JsonScanner::Key key;
    while (reply.NextMember(key)) {
        // With a null count the "cnt" member is simply left unread, like any unknown key.
        if (count && reply.KeyIs(key, "cnt")) {
            *count = StrictIntValue(reply, 0);
        } else if (reply.KeyIs(key, "files")) {
            // Cleared before the array test, so of two "files" keys the last counts even when it
            // is no array: the list then ends empty, as it does in the object form.
            files.clear();
            if (!reply.EnterArray())
                continue;
            while (reply.NextElement()) {
                // The record is filled in place at the end of the vector. The context must not be
                // an element of files itself, since clearing or growing the vector would
                // invalidate it.
                files.append(context);
                scanFile(reply, files.last(), context, keys);
            }
        }
    }
}

} // namespace FeedGroupReaders
