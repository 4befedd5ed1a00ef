// Notes, the service's internal mail: pages of the received and sent boxes,
// one note in full or as a heading, search, deletion, sending and recall.

#include "api/ApiCall.h"
#include "api/JsonFields.h"
#include "api/RefusalReaders.h"
#include "api/ReplyObjects.h"
#include "api/records/note_records.h"
#include "common/TraceLog.h"

#include <algorithm>

namespace {

using RecipientFields = JsonFields<note_user_info>;
using RF = RecipientFields::Field;

// Which keys of a recipient a reply gives: the search only the user, the
// lists the read time too, the full note also when the sender took it back.
const RecipientFields kRecipientUser {
    RF::Read("user", [](const QJsonValue& v, note_user_info& u) { u.user = IdReading(v); }),
};
const RecipientFields kRecipientRead {
    RF::Read("user", [](const QJsonValue& v, note_user_info& u) { u.user = IdReading(v); }),
    RF::Read("readtime", [](const QJsonValue& v, note_user_info& u) { u.readtime = IdReading(v); }),
};
const RecipientFields kRecipientAll {
    RF::Read("user", [](const QJsonValue& v, note_user_info& u) { u.user = IdReading(v); }),
    RF::Read("readtime", [](const QJsonValue& v, note_user_info& u) { u.readtime = IdReading(v); }),
    RF::Read("retrievetime", [](const QJsonValue& v, note_user_info& u) { u.retrievetime = IdReading(v); }),
};

// One role's recipients, each read in one pass over its keys; an element
// that is not an object is a recipient of zeros.
void readRecipients(const QJsonValue& value, const RecipientFields& keys, QVector<note_user_info>& list,
                    int* readCount = nullptr)
{
    const QJsonArray array = value.toArray();
    list.resize(array.size());
    auto entry = list.begin();
    for (const QJsonValue& v : array) {
        if (v.isObject())
            keys.Read(v.toObject(), *entry);
        if (readCount && entry->readtime != 0)
            ++*readCount;
        ++entry;
    }
}

int countValue(const QJsonValue& v)
{
    return int(static_cast<unsigned int>(quint64(IdReading(v))));
}

using NoteFields = JsonFields<notes_info>;
using NF = NoteFields::Field;

// A note of a box page, read in one pass over its keys.
const NoteFields kListNote {
    NF::Read("team", [](const QJsonValue& v, notes_info& n) { n.team = IdReading(v); }),
    NF::Read("note", [](const QJsonValue& v, notes_info& n) { n.note = IdReading(v); }),
    NF::Read("user", [](const QJsonValue& v, notes_info& n) { n.user = IdReading(v); }),
    NF::Read(
        "to",
        [](const QJsonValue& v, notes_info& n) { readRecipients(v, kRecipientRead, n.to, &n.readcount); }),
    NF::Read(
        "cc",
        [](const QJsonValue& v, notes_info& n) { readRecipients(v, kRecipientRead, n.cc, &n.readcount); }),
    NF::Read(
        "bcc",
        [](const QJsonValue& v, notes_info& n) { readRecipients(v, kRecipientRead, n.bcc, &n.readcount); }),
    NF::Read("title", [](const QJsonValue& v, notes_info& n) { n.title = LooseText(v); }),
    NF::Read("created", [](const QJsonValue& v, notes_info& n) { n.created = IdReading(v); }),
    NF::Read("readtime", [](const QJsonValue& v, notes_info& n) { n.readtime = IdReading(v); }),
    NF::Read("sendtime", [](const QJsonValue& v, notes_info& n) { n.sendtime = IdReading(v); }),
    NF::Read("status", [](const QJsonValue& v, notes_info& n) { n.status = countValue(v); }),
    NF::Read("filecount", [](const QJsonValue& v, notes_info& n) { n.filecount = countValue(v); }),
    NF::Read("vote", [](const QJsonValue& v, notes_info& n) { ReadVoteSummary(v, n.vote); }),
};

// A search hit: its recipients carry only their ids.
const NoteFields kSearchNote {
    NF::Read("note", [](const QJsonValue& v, notes_info& n) { n.note = IdReading(v); }),
    NF::Read("user", [](const QJsonValue& v, notes_info& n) { n.user = IdReading(v); }),
    NF::Read("to", [](const QJsonValue& v, notes_info& n) { readRecipients(v, kRecipientUser, n.to); }),
    NF::Read("cc", [](const QJsonValue& v, notes_info& n) { readRecipients(v, kRecipientUser, n.cc); }),
    NF::Read("bcc", [](const QJsonValue& v, notes_info& n) { readRecipients(v, kRecipientUser, n.bcc); }),
    NF::Read("title", [](const QJsonValue& v, notes_info& n) { n.title = LooseText(v); }),
    NF::Read("created", [](const QJsonValue& v, notes_info& n) { n.created = IdReading(v); }),
    NF::Read("sendtime", [](const QJsonValue& v, notes_info& n) { n.sendtime = IdReading(v); }),
    NF::Read("status", [](const QJsonValue& v, notes_info& n) { n.status = countValue(v); }),
};

// Each element of "notes", whatever its id; one that is not an object keeps its initial values.
void readNotes(const QJsonObject& reply, const NoteFields& fields, QVector<notes_info>& notes, qint64 team,
               bool teamFromRequest)
{
    const QJsonArray list = ReadArray(reply, "notes");
    notes.resize(list.size());
    auto note = notes.begin();
    for (const QJsonValue& v : list) {
        if (teamFromRequest)
            note->team = team;
        fields.Read(v.toObject(), *note);
        ++note;
    }
}

void addBox(ApiRequest& r, int box)
{
    if (box == 0)
        r.Query("box", QStringLiteral("inbox"));
    else if (box == 1)
        r.Query("box", QStringLiteral("sent"));
}

QJsonArray recipientArray(const QVector<note_user_info>& users)
{
    QJsonArray list;
    for (const note_user_info& u : users)
        list.append(QJsonObject { { "user", JsonId(u.user) }, { "name", u.name } });
    return list;
}

} // namespace

namespace RefusalReaders {

// A refused note names the recipients the service would not take, the limit
// it holds to, or the service's own error code.
void Note(const QJsonObject& reply, post_note_Ret* record)
{
    if (record->result == 403)
        Zentroapi::ParseInvalidUsers(reply, record->invalid_users);
    else if (record->result == 413)
        Zentroapi::ParseMaxUserCount(reply, record->max_usercount);
    else if (record->result == 400)
        Zentroapi::ParseApiErrorCode(reply, record);
}

} // namespace RefusalReaders

bool Zentroapi::get_notes(get_notes_Arg& arg, void* userData, void (*callback)(void*, get_notes_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/notes/%1/%2/%3", { Seg(arg.limit), Seg(arg.pageMode), Seg(arg.cursor) }));
    addBox(r, arg.box);
    static const char* const kFilters[] = { "all", "unread", "reserve" };
    if (arg.filtertype >= 0 && arg.filtertype < 3)
        r.Query("filtertype", QString::fromLatin1(kFilters[arg.filtertype]));
    if (arg.team != 0)
        r.Query("team", QString::number(quint64(arg.team)));
    r.ContentType("application/json; charset=utf-8").Accept({ 200, 204 });
    return Send<&Zentroapi::get_notes, &Zentroapi::get_notes_finished>(r, arg, userData, callback);
}

void Zentroapi::get_notes_finished(const ReplyContext& reply, get_notes_Ret* record)
{
    readNotes(reply.Object(), kListNote, record->notes, 0, false);
    const auto missing = std::count_if(record->notes.cbegin(), record->notes.cend(),
                                       [](const notes_info& n) { return n.note == 0; });
    // Notes are private mail: the log names how many came without an id, never their text.
    if (missing > 0)
        WriteTraceLog(1, QStringLiteral("Zentroapi::get_notes_finished"), "notes without id: %d of %d, %ls",
                      int(missing), int(record->notes.size()), qUtf16Printable(record->arg.requestUrl));
}

bool Zentroapi::get_note(get_note_Arg& arg, void* userData, void (*callback)(void*, get_note_Ret*))
{
    // Note 0 has no precondition: it is sent as it is.
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, ApiPath("/v3/note/%1", { Seg(arg.note) }));
    return Send<&Zentroapi::get_note, &Zentroapi::get_note_finished>(r, arg, userData, callback);
}

void Zentroapi::get_note_finished(const QJsonObject& reply, get_note_Ret* record)
{
    note_info& n = record->note;
    n.note = record->arg.note;
    n.team = ReadIdKey(reply, "team");
    n.user = ReadIdKey(reply, "user");
    readRecipients(reply.value(QLatin1String("to")), kRecipientAll, n.to);
    readRecipients(reply.value(QLatin1String("cc")), kRecipientAll, n.cc);
    readRecipients(reply.value(QLatin1String("bcc")), kRecipientAll, n.bcc);
    // A reply without "type" reads 0, not the record's own 1.
    n.type = ReadStrictInt(reply, "type");
    n.title = LooseText(reply.value(QLatin1String("title")));
    n.content = ReadText(reply, "content");
    n.created = ReadIdKey(reply, "created");
    n.sendtime = ReadIdKey(reply, "sendtime");
    n.status = int(ReadCount(reply, "status"));
    n.tagusers = SplitIdText(ReadText(reply, "tagusers"));
    n.tagfeeds = SplitIdText(ReadText(reply, "tagfeeds"));
    const QJsonArray files = ReadArray(reply, "files");
    n.files.resize(files.size());
    auto file = n.files.begin();
    for (const QJsonValue& v : files) {
        // A later download of the file names the note.
        file->note = n.note;
        ReadFileObject(v.toObject(), *file, FileCreated);
        ++file;
    }
    ReadVoteSummary(reply.value(QLatin1String("vote")), n.vote);
}

bool Zentroapi::get_note_summary(get_note_summary_Arg& arg, void* userData,
                                 void (*callback)(void*, get_note_summary_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, ApiPath("/v3/note/summary/%1", { Seg(arg.note) }));
    return Send<&Zentroapi::get_note_summary, &Zentroapi::get_note_summary_finished>(r, arg, userData,
                                                                                     callback);
}

void Zentroapi::get_note_summary_finished(const QJsonObject& reply, get_note_summary_Ret* record)
{
    record->note.note = record->arg.note;
    record->note.team = ReadIdKey(reply, "team");
    record->note.user = ReadIdKey(reply, "user");
    record->note.title = LooseText(reply.value(QLatin1String("title")));
    record->note.created = ReadIdKey(reply, "created");
}

bool Zentroapi::get_note_search(get_note_search_Arg& arg, void* userData,
                                void (*callback)(void*, get_note_search_Ret*))
{
    if (arg.team == 0 || arg.limit == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/note/search/%1/%2/%3",
                         { Seg(arg.team), Seg(quint64(unsigned(arg.limit))), Seg(arg.cursor) }));
    addBox(r, arg.box);
    if (!arg.query.isEmpty())
        r.Query("query", arg.query);
    // The search text is the user's own: the log gets its length.
    r.LogDetail(QStringLiteral("(query:%1 chars)").arg(arg.query.size())).PrivateQuery();
    return Send<&Zentroapi::get_note_search, &Zentroapi::get_note_search_finished>(r, arg, userData,
                                                                                   callback);
}

void Zentroapi::get_note_search_finished(const QJsonObject& reply, get_note_search_Ret* record)
{
    readNotes(reply, kSearchNote, record->notes, record->arg.team, true);
}

bool Zentroapi::delete_note(delete_note_Arg& arg, void* userData, void (*callback)(void*, delete_note_Ret*))
{
    if (arg.note == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete, ApiPath("/v3/note/%1", { Seg(arg.note) }));
    r.ContentType("application/json; charset=utf-8").Accept({ 200, 204 });
    return Send<&Zentroapi::delete_note>(r, arg, userData, callback);
}

bool Zentroapi::delete_batch_notes(delete_batch_notes_Arg& arg, void* userData,
                                   void (*callback)(void*, delete_batch_notes_Ret*))
{
    if (arg.batchType == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete,
                 ApiPath("/v3/notes/%1", { Seg(arg.batchType) }));
    r.ContentType("application/json; charset=utf-8").Accept({ 200, 204 });
    return Send<&Zentroapi::delete_batch_notes>(r, arg, userData, callback);
}

QByteArray Zentroapi::PostNoteBody(const post_note_Arg& arg)
{
    const note_info& n = arg.note;
    QJsonObject body { { "content", n.content.trimmed() } };
    if (!n.title.isEmpty())
        body.insert(QStringLiteral("title"), n.title);
    if (!n.tagusers.isEmpty())
        body.insert(QStringLiteral("tagusers"), JsonIds(n.tagusers));
    if (!n.tagfeeds.isEmpty())
        body.insert(QStringLiteral("tagfeeds"), JsonIds(n.tagfeeds));
    if (!n.to.isEmpty())
        body.insert(QStringLiteral("to"), recipientArray(n.to));
    if (!n.cc.isEmpty())
        body.insert(QStringLiteral("cc"), recipientArray(n.cc));
    if (!n.bcc.isEmpty())
        body.insert(QStringLiteral("bcc"), recipientArray(n.bcc));
    // Files still to be uploaded have no id yet.
    QJsonArray files;
    for (const file_info& file : n.files) {
        if (!file.id.isEmpty())
            files.append(file.id);
    }
    body.insert(QStringLiteral("files"), files);
    // Seconds since 1970, past 2038 too; a negative time is never sent.
    if (n.sendtime > 0)
        body.insert(QStringLiteral("sendtime"), n.sendtime);
    if (n.vote.IsValid())
        body.insert(QStringLiteral("vote"), VoteObject(n.vote));
    return WriteJson(body);
}

bool Zentroapi::post_note(post_note_Arg& arg, void* userData, void (*callback)(void*, post_note_Ret*))
{
    const note_info& n = arg.note;
    if (arg.team == 0 || n.content.trimmed().isEmpty()
        || (n.to.isEmpty() && n.cc.isEmpty() && n.bcc.isEmpty()))
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post,
                 ApiPath("/v3/note/%1/%2", { Seg(arg.team), Seg(arg.contentType) }));
    if (arg.parent != 0)
        r.Query("parent", QString::number(quint64(arg.parent)));
    r.ContentType("application/json; charset=utf-8").Body(PostNoteBody(arg));
    // The service may already hold a note whose answer got lost, and a second
    // copy would reach every recipient: its sender hears of the failure instead.
    r.NoRetry();
    // The note's text is private: the log gets the recipient counts.
    r.LogDetail(QStringLiteral("(to:%1, cc:%2, bcc:%3, files:%4)")
                    .arg(n.to.size())
                    .arg(n.cc.size())
                    .arg(n.bcc.size())
                    .arg(n.files.size()));
    return Send<&Zentroapi::post_note, &Zentroapi::post_note_finished, &RefusalReaders::Note>(
        r, arg, userData, callback);
}

void Zentroapi::post_note_finished(const QJsonObject& reply, post_note_Ret* record)
{
    record->note = ReadIdKey(reply, "note");
}

bool Zentroapi::post_note_retrieve(post_note_retrieve_Arg& arg, void* userData,
                                   void (*callback)(void*, post_note_retrieve_Ret*))
{
    if (arg.note == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post,
                 ApiPath("/v3/note/retrieve/%1", { Seg(arg.note) }));
    // A second recall after a lost answer would find nothing left and report
    // "nothing taken back": the caller hears of the failure instead.
    r.ContentType("application/json; charset=utf-8").NoRetry();
    return Send<&Zentroapi::post_note_retrieve, &Zentroapi::post_note_retrieve_finished>(r, arg, userData,
                                                                                         callback);
}

void Zentroapi::post_note_retrieve_finished(const QJsonObject& reply, post_note_retrieve_Ret* record)
{
    record->cnt = int(ReadCount(reply, "cnt"));
}
