// Schedule calls: one entry, a team's public holidays, the schedule
// notifications, the search, and writing and deleting entries and
// notifications.

#include "api/ApiCall.h"
#include "api/JsonFields.h"
#include "api/ReplyObjects.h"
#include "api/records/schedule_records.h"
#include "common/TraceLog.h"

#include <QHash>

#include <algorithm>
#include <initializer_list>

namespace {

// Builds the schedule requests and turns their replies into records. A calling method puts its
// argument into an ApiRequest and hands it to Send, with a finishing method where the reply is to
// be read. Tables of Word turn the service's words into small codes, and scheduleBody turns the
// repeat codes back into words on the way out. An entry is read in two steps: a ScheduleFields
// table stores the keys through a ScheduleReading, then Finish joins the collected date and time
// texts. The finishing method owns the LocalTimes that this join uses, so its cache lasts for one
// reply.
struct Word
{
    const char* text;
    int code;
};

// The code of a word, or the fallback; exact and case-sensitive.
int codeOf(const QString& text, std::initializer_list<Word> words, int fallback = 0)
{
    for (const Word& w : words) {
        if (text == QLatin1String(w.text))
            return w.code;
    }
    return fallback;
}

// The array behind a namespace-scope initializer_list lives as long as the list itself, so passing
// a table by value to codeOf copies no words and leaves nothing dangling. NONE shares 0 with
// codeOf's default fallback, so an unknown word reads as no repeat.
const std::initializer_list<Word> kRepeatStatus {
    { "NONE", 0 }, { "DAY", 1 }, { "WEEK", 2 }, { "MONTH", 3 }, { "YEAR", 4 }
};
// scheduleBody writes some of these codes as bare numbers (1, 5 and 6), so a renumbering here must
// be made there too.
const std::initializer_list<Word> kRepeatType { { "NONE", 0 },      { "DAY", 1 },  { "WEEK", 2 },
                                                { "MONTH", 3 },     { "YEAR", 4 }, { "MONTH_DAY", 5 },
                                                { "MONTH_WEEK", 6 } };
// Codes start at 1, which leaves 0 free to mean an unknown kind; get_schedule_inform_finished
// relies on that.
const std::initializer_list<Word> kInformKind {
    { "ASSIGN", 1 }, { "DELETE", 2 }, { "UPDATE", 3 }, { "UPDATE_USER_OUT", 4 }
};
const std::initializer_list<Word> kScheduleChange { { "TITLE", 1 }, { "PLACE", 2 }, { "DATE", 3 },
                                                    { "USER", 4 },  { "DESC", 5 },  { "USER_OUT", 6 },
                                                    { "REPEAT", 7 } };

// The words of an array mapped to codes, unknown ones and non-texts
// skipped, repeats kept, ascending.
QVector<int> codeList(const QJsonValue& v, std::initializer_list<Word> words)
{
    // The fallback of -1 keeps a word with code 0 apart from a miss. With kScheduleChange, the
    // elements "USER", "TITLE", 7, "X", "DATE" give 4, 1, -1, -1, 3 and so the list 1, 3, 4. A
    // value that is not an array yields an empty list.
    QVector<int> codes;
    for (const QJsonValue& e : v.toArray()) {
        const int code = e.isString() ? codeOf(e.toString(), words, -1) : -1;
        if (code >= 0)
            codes.append(code);
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

// Fixed-width digits; -1 when any is not one.
int digits(const QChar* p, int n)
{
    // Signs and blanks are refused, which QString::toInt would let through: "+5" at width 2 gives
    // -1 here. The caller must make sure that n characters exist, as no length is checked; widths
    // of 2 and 4 keep value far from overflow.
    int value = 0;
    for (int i = 0; i < n; ++i) {
        const ushort c = p[i].unicode();
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "yyyyMMdd"; invalid for anything else.
QDate dateOf(const QString& text)
{
    // The length test comes first because the fixed offsets below read up to index 7. "20240309"
    // splits into 2024, 3 and 9. "20240230" passes the digit tests but still ends invalid, since
    // QDate refuses a day its month lacks.
    if (text.size() != 8)
        return QDate();
    const QChar* p = text.constData();
    const int y = digits(p, 4);
    const int m = digits(p + 4, 2);
    const int d = digits(p + 6, 2);
    return (y < 0 || m < 0 || d < 0) ? QDate() : QDate(y, m, d);
}

// The local date-times of one reply, from "yyyyMMdd" and "HHmm": invalid
// without a valid date or with a time that is not one; midnight when the
// time is absent. A calendar's entries share their days and hours, and each
// conversion from local time consults the zone's rules, so each moment is
// converted once.
class LocalTimes
{
public:
    QDateTime At(const QString& date, const QString& time)
    {
        const QDate day = dateOf(date);
        if (!day.isValid())
            return QDateTime();
        int minutes = 0;
        if (!time.isEmpty()) {
            // A text that is not four characters long gives -1 and fails the range test, so "930"
            // is refused rather than read as 9:30. "0930" gives 9 and 30, hence 570 minutes;
            // "2400" is refused because hours end at 23.
            const int h = time.size() == 4 ? digits(time.constData(), 2) : -1;
            const int m = time.size() == 4 ? digits(time.constData() + 2, 2) : -1;
            if (h < 0 || h > 23 || m < 0 || m > 59)
                return QDateTime();
            minutes = h * 60 + m;
        }
        // minutes stays below 1440, so two different moments cannot share a key. 2000-01-01 at
        // 09:30 is Julian day 2451545, and 2451545 * 1440 + 570 = 3530225370, more than a signed
        // 32-bit int holds, hence qint64.
        const qint64 key = day.toJulianDay() * 1440 + minutes;
        const auto it = known_.constFind(key);
        if (it != known_.constEnd())
            return *it;
        const QDateTime at(day, QTime(minutes / 60, minutes % 60), Qt::LocalTime);
        known_.insert(key, at);
        return at;
    }

private:
    QHash<qint64, QDateTime> known_;
};

// A schedule object read into its record, with its date and time texts,
// which make the date-times only once all keys are read.
struct ScheduleReading
{
    ScheduleReading(schedule_info& target, LocalTimes& localTimes) : info(target), times(localTimes) { }

    // Keys may arrive in any order, so startTime can come before startDate; the join waits until
    // here. Call it after the field table has read the object. Without a date text, At returns an
    // invalid date-time, which replaces whatever start or end held.
    void Finish()
    {
        info.start = times.At(startDate, startTime);
        info.end = times.At(endDate, endTime);
        if (hasRepeatEnd)
            info.repeatEndDate = times.At(repeatEnd, QString());
    }

    // The reading owns neither the record nor the cache, so both must outlive it.
    schedule_info& info;
    LocalTimes& times;
    QString startDate;
    QString startTime;
    QString endDate;
    QString endTime;
    QString repeatEnd;
    // Tells a missing repeatEndDate key from one with unusable text: without the key the record's
    // field is left alone, with it the field is assigned even if the result is invalid.
    bool hasRepeatEnd = false;
};

using ScheduleFields = JsonFields<ScheduleReading>;
using SF = ScheduleFields::Field;

// Each in both forms: from a QJsonValue and from a scanner.
#define SCHEDULE_ID(key, member)                                                                             \
    SF::Read(                                                                                                \
        key, [](const QJsonValue& v, ScheduleReading& r) { r.info.member = IdReading(v); },                  \
        [](JsonScanner& s, ScheduleReading& r) { r.info.member = IdReading(s); })
#define SCHEDULE_TEXT(key, member)                                                                           \
    SF::Read(                                                                                                \
        key, [](const QJsonValue& v, ScheduleReading& r) { r.info.member = LooseText(v); },                  \
        [](JsonScanner& s, ScheduleReading& r) { r.info.member = LooseText(s); })
// Unlike the two macros above, this one stores into the reading and not into its record, because a
// date or a time alone does not make a date-time.
#define SCHEDULE_CLOCK(key, member)                                                                          \
    SF::Read(                                                                                                \
        key, [](const QJsonValue& v, ScheduleReading& r) { r.member = LooseText(v); },                       \
        [](JsonScanner& s, ScheduleReading& r) { r.member = LooseText(s); })

bool flagOf(const QJsonValue& v)
{
    // A flag may come as a boolean, as a number where 0 is false, or as the exact text "true" or
    // "1". "TRUE", null and an absent value give false.
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() != 0;
    return v.isString() && (v.toString() == QLatin1String("true") || v.toString() == QLatin1String("1"));
}

// A number, a numeric text or a boolean; 0 for anything else.
int intOf(const QJsonValue& v)
{
    // toInt returns its default for a number with a fraction, so 2.5 gives 0, not 2. Further down,
    // the text "12" gives 12, while null, arrays and objects have an empty toString, which fails
    // to parse and gives 0.
    if (v.isDouble())
        return v.toInt(0);
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    bool ok = false;
    const int n = v.toString().toInt(&ok);
    return ok ? n : 0;
}

// The keys one entry read by its id carries.
const ScheduleFields kSingleSchedule {
    SCHEDULE_ID("teamSeq", teamSeq),
    SCHEDULE_ID("creatorSeq", creatorSeq),
    SCHEDULE_ID("scheduleSeq", scheduleSeq),
    SCHEDULE_ID("scheduleGroupSeq", scheduleGroupSeq),
    SCHEDULE_ID("repeatSeq", repeatSeq),
    SF::Read("repeatStatus",
             [](const QJsonValue& v, ScheduleReading& r) {
                 r.info.repeatStatus = codeOf(v.toString(), kRepeatStatus);
             }),
    SF::Read("repeatType",
             [](const QJsonValue& v, ScheduleReading& r) {
                 r.info.repeatType = codeOf(v.toString(), kRepeatType);
             }),
    SCHEDULE_TEXT("repeatInfo", repeatInfo),
    SF::Read("repeatPeriod", [](const QJsonValue& v, ScheduleReading& r) { r.info.repeatPeriod = intOf(v); }),
    SF::Read("repeatEndDate",
             [](const QJsonValue& v, ScheduleReading& r) {
                 r.repeatEnd = LooseText(v);
                 r.hasRepeatEnd = true;
             }),
    SCHEDULE_TEXT("title", title),
    SCHEDULE_TEXT("description", description),
    SCHEDULE_TEXT("place", place),
    SCHEDULE_CLOCK("startDate", startDate),
    SCHEDULE_CLOCK("startTime", startTime),
    SCHEDULE_CLOCK("endDate", endDate),
    SCHEDULE_CLOCK("endTime", endTime),
    SF::Read("allTime", [](const QJsonValue& v, ScheduleReading& r) { r.info.allTime = flagOf(v); }),
    SF::Read("delete", [](const QJsonValue& v, ScheduleReading& r) { r.info.deleted = flagOf(v); }),
    SCHEDULE_ID("created", created),
    SF::Read("attendees", [](const QJsonValue& v, ScheduleReading& r) { r.info.attendees = IdArray(v); }),
};

// The keys of a search hit.
const ScheduleFields kFoundSchedule {
    SCHEDULE_ID("userSeq", userSeq),
    SCHEDULE_ID("teamSeq", teamSeq),
    SCHEDULE_ID("creatorSeq", creatorSeq),
    SCHEDULE_ID("scheduleSeq", scheduleSeq),
    SCHEDULE_ID("scheduleGroupSeq", scheduleGroupSeq),
    SCHEDULE_TEXT("title", title),
    SCHEDULE_TEXT("place", place),
    SF::Read("allTime", [](const QJsonValue& v, ScheduleReading& r) { r.info.allTime = flagOf(v); }),
    SF::Read("remindSend",
             [](const QJsonValue& v, ScheduleReading& r) {
                 // Just the exact text "YES" sets this; a JSON true leaves it false, unlike
                 // allTime, which goes through flagOf.
                 r.info.remindSend = v.isString() && v.toString() == QLatin1String("YES");
             }),
    SCHEDULE_CLOCK("startDate", startDate),
    SCHEDULE_CLOCK("startTime", startTime),
    SCHEDULE_CLOCK("endDate", endDate),
    SCHEDULE_CLOCK("endTime", endTime),
    SF::Read("repeatStatus",
             [](const QJsonValue& v, ScheduleReading& r) {
                 r.info.repeatStatus = codeOf(v.toString(), kRepeatStatus);
             }),
    SF::Read("repeatEndDate",
             [](const QJsonValue& v, ScheduleReading& r) {
                 r.repeatEnd = LooseText(v);
                 r.hasRepeatEnd = true;
             }),
    SCHEDULE_TEXT("url", url),
    SCHEDULE_ID("created", created),
};

#undef SCHEDULE_ID
#undef SCHEDULE_TEXT
#undef SCHEDULE_CLOCK

// The entry as the service takes it on creation and change.
QJsonObject scheduleBody(const schedule_info& s)
{
    const QString day = QStringLiteral("yyyyMMdd");
    const QString clock = QStringLiteral("HHmm");
    // An all-day entry sends 0000 for both clocks whatever times the record holds, but keeps its
    // days. A start of 2024-03-09 14:30 goes out as 20240309 with 1430, or with 0000 if allTime is
    // set.
    QJsonObject o { { "teamSeq", JsonId(s.teamSeq) },
                    { "title", s.title },
                    { "description", s.description },
                    { "place", s.place },
                    { "startDate", s.start.toString(day) },
                    { "endDate", s.end.toString(day) },
                    { "allTime", s.allTime },
                    { "startTime", s.allTime ? QStringLiteral("0000") : s.start.toString(clock) },
                    { "endTime", s.allTime ? QStringLiteral("0000") : s.end.toString(clock) } };
    // The case numbers are the codes of kRepeatStatus. The keys sent grow with the kind: a daily
    // repeat has just its status, a weekly one adds type and info, and monthly and yearly ones add
    // the period. Status 3 with type 1 sends MONTH and DAY; with another type it sends MONTH and
    // WEEK.
    switch (s.repeatStatus) {
    case 1:
        o.insert(QStringLiteral("repeatStatus"), QStringLiteral("DAY"));
        break;
    case 2:
        o.insert(QStringLiteral("repeatStatus"), QStringLiteral("WEEK"));
        o.insert(QStringLiteral("repeatType"), QStringLiteral("WEEK"));
        o.insert(QStringLiteral("repeatInfo"), s.repeatInfo);
        break;
    case 3:
        o.insert(QStringLiteral("repeatStatus"), QStringLiteral("MONTH"));
        o.insert(QStringLiteral("repeatType"),
                 s.repeatType == 1 ? QStringLiteral("DAY") : QStringLiteral("WEEK"));
        o.insert(QStringLiteral("repeatInfo"), s.repeatInfo);
        o.insert(QStringLiteral("repeatPeriod"), s.repeatPeriod);
        break;
    case 4:
        o.insert(QStringLiteral("repeatStatus"), QStringLiteral("YEAR"));
        if (s.repeatType == 5)
            o.insert(QStringLiteral("repeatType"), QStringLiteral("MONTH_DAY"));
        else if (s.repeatType == 6)
            o.insert(QStringLiteral("repeatType"), QStringLiteral("MONTH_WEEK"));
        o.insert(QStringLiteral("repeatInfo"), s.repeatInfo);
        o.insert(QStringLiteral("repeatPeriod"), s.repeatPeriod);
        break;
    default:
        o.insert(QStringLiteral("repeatStatus"), QStringLiteral("NONE"));
        break;
    }
    // An invalid date has no text to send, so the key is left out then. The test does not depend
    // on repeatStatus.
    if (s.repeatEndDate.isValid())
        o.insert(QStringLiteral("repeatEndDate"), s.repeatEndDate.toString(day));
    o.insert(QStringLiteral("attendees"), JsonIds(s.attendees));
    return o;
}

// Titles, places and descriptions are the users' own text: the log gets sizes.
QString scheduleLogDetail(const schedule_info& s)
{
    return QStringLiteral("(attendees:%1)").arg(s.attendees.size());
}

void logBodySize(const char* name, const ReplyContext& reply)
{
    // The cast gives %d the int it expects whatever type size() returns, as a variadic call would
    // not convert it.
    WriteTraceLog(3, QLatin1String(name), "%d bytes", int(reply.Body().size()));
}

QJsonObject informBody(qint64 team, qint64 notifySeq, int status)
{
    return QJsonObject { { "team", JsonId(team) }, { "notifySeq", JsonId(notifySeq) }, { "status", status } };
}

} // namespace

bool Zentroapi::get_schedule(get_schedule_Arg& arg, void* userData,
                             void (*callback)(void*, get_schedule_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, QStringLiteral("/v3/schedule"));
    r.Query("scheduleSeq", Seg(arg.scheduleSeq));
    if (!arg.startDate.isEmpty())
        r.Query("startDate", arg.startDate);
    // The detail window may ask before a token is held; the service then refuses.
    r.NoToken().LogUrl();
    return Send<&Zentroapi::get_schedule, &Zentroapi::get_schedule_finished>(r, arg, userData, callback);
}

void Zentroapi::get_schedule_finished(const ReplyContext& reply, get_schedule_Ret* record)
{
    logBodySize("Zentroapi::get_schedule_finished", reply);
    // times is declared before reading, which holds a reference to it. Read must run before
    // Finish, since Finish joins the texts that Read collects.
    LocalTimes times;
    ScheduleReading reading(record->schedule, times);
    kSingleSchedule.Read(ReadObject(reply.Object(), "result"), reading);
    reading.Finish();
}

bool Zentroapi::get_schedule_holiday(get_schedule_holiday_Arg& arg, void* userData,
                                     void (*callback)(void*, get_schedule_holiday_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, QStringLiteral("/v3/schedule/holiday"));
    // A request always covers the whole year.
    r.Query("year", qint64(arg.year)).Query("month", qint64(0));
    // 204 means success without a body, so it is accepted beside 200 although it brings no entries
    // to read.
    r.ContentType("application/json; charset=utf-8").Accept({ 200, 204 });
    return Send<&Zentroapi::get_schedule_holiday, &Zentroapi::get_schedule_holiday_finished>(r, arg, userData,
                                                                                             callback);
}

void Zentroapi::get_schedule_holiday_finished(const ReplyContext& reply, get_schedule_holiday_Ret* record)
{
    logBodySize("Zentroapi::get_schedule_holiday_finished", reply);
    const QJsonArray list = ReadArray(reply.Object(), "result");
    record->holidays.reserve(list.size());
    // An element that is not an object turns into an empty one and still adds an entry, so the
    // list keeps the reply's length and order. The holiday key stays a text and is not parsed into
    // a date.
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        holiday_info h;
        h.seq = ReadIdKey(o, "seq");
        h.holiday = LooseText(o.value(QLatin1String("holiday")));
        h.description = LooseText(o.value(QLatin1String("description")));
        record->holidays.append(h);
    }
}

bool Zentroapi::get_schedule_inform(get_schedule_inform_Arg& arg, void* userData,
                                    void (*callback)(void*, get_schedule_inform_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, QStringLiteral("/v3/schedule/inform"));
    r.Query("team", Seg(arg.team)).Query("count", qint64(arg.count));
    // For way, -1 means not given, so 0 is still sent as a value; for start it is 0 that means not
    // given.
    if (arg.way != -1)
        r.Query("way", qint64(arg.way));
    if (arg.start != 0)
        r.Query("start", Seg(arg.start));
    r.ContentType("application/json; charset=utf-8").Accept({ 200, 204 });
    return Send<&Zentroapi::get_schedule_inform, &Zentroapi::get_schedule_inform_finished>(r, arg, userData,
                                                                                           callback);
}

void Zentroapi::get_schedule_inform_finished(const QJsonObject& reply, get_schedule_inform_Ret* record)
{
    const QJsonArray list = ReadArray(ReadObject(reply, "result"), "notis");
    // The reserved size is an upper limit, since the loop may skip elements.
    record->notis.reserve(list.size());
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        schedule_inform_info n;
        // A notification of a kind this client does not know is left out.
        n.type = codeOf(o.value(QLatin1String("type")).toString(), kInformKind);
        if (n.type == 0)
            continue;
        n.notiSeq = ReadIdKey(o, "notiSeq");
        n.teamSeq = ReadIdKey(o, "teamSeq");
        n.scheduleSeq = ReadIdKey(o, "scheduleSeq");
        n.title = LooseText(o.value(QLatin1String("title")));
        n.userSeq = ReadIdKey(o, "userSeq");
        n.createdUser = ReadIdKey(o, "createdUser");
        n.created = ReadIdKey(o, "created");
        n.detailType = codeList(o.value(QLatin1String("detailType")), kScheduleChange);
        n.status = ReadStrictInt(o, "status");
        n.startDate = dateOf(LooseText(o.value(QLatin1String("startDate"))));
        record->notis.append(n);
    }
}

bool Zentroapi::get_schedule_search(get_schedule_search_Arg& arg, void* userData,
                                    void (*callback)(void*, get_schedule_search_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, QStringLiteral("/v3/schedule/search"));
    r.Query("team", Seg(arg.team))
        .Query("search", arg.search)
        .Query("sort", arg.sort)
        .Query("orderBy", arg.orderBy)
        .Query("startDate", arg.startDate)
        .Query("endDate", arg.endDate);
    // The search text is the user's own: the log gets the query's size.
    r.PrivateQuery().ContentType("application/json; charset=utf-8").Accept({ 200, 204 });
    return Send<&Zentroapi::get_schedule_search, &Zentroapi::get_schedule_search_finished>(r, arg, userData,
                                                                                           callback);
}

void Zentroapi::get_schedule_search_finished(const ReplyContext& reply, JsonScanner& s,
                                             get_schedule_search_Ret* record)
{
    logBodySize("Zentroapi::get_schedule_search_finished", reply);
    LocalTimes times;
    // The first lambda empties the list, the second adds one entry per element. times lives
    // outside both, so hits that share a day and hour reuse one conversion. The second lambda
    // holds it by reference, so the scan must not outlast this method.
    ScanListAt(
        s, { "result" }, [record] { record->schedules.clear(); },
        [record, &times](JsonScanner& element) {
            // The entry is appended first and filled in place, which saves a copy. A later append
            // may move the vector's storage and leave the reference to last() dangling, so reading
            // lives for this one element.
            record->schedules.append(schedule_info());
            ScheduleReading reading(record->schedules.last(), times);
            // An element that is not an object skips the table but keeps its entry, with the
            // invalid start and end that Finish sets.
            if (element.EnterObject())
                kFoundSchedule.Read(element, reading);
            reading.Finish();
        });
}

bool Zentroapi::delete_schedule(delete_schedule_Arg& arg, void* userData,
                                void (*callback)(void*, delete_schedule_Ret*))
{
    // A delete without an id is refused before a request is built; on this path the callback is
    // not called, so the caller must look at the returned false.
    if (arg.scheduleSeq == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete, QStringLiteral("/v3/schedule"));
    r.Query("scheduleSeq", Seg(arg.scheduleSeq));
    if (!arg.startDate.isEmpty())
        r.Query("startDate", arg.startDate);
    if (!arg.endDate.isEmpty())
        r.Query("endDate", arg.endDate);
    // 0 sends CURRENT, 1 sends AFTER and any other number sends ALL, so a new scope needs its own
    // test ahead of that fallback.
    r.Query("changeType",
            QString::fromLatin1(arg.changeType == 0       ? "CURRENT"
                                    : arg.changeType == 1 ? "AFTER"
                                                          : "ALL"));
    r.ContentType("application/json").Accept({ 200, 204 }).LogUrl();
    return Send<&Zentroapi::delete_schedule>(r, arg, userData, callback);
}

bool Zentroapi::delete_schedule_inform(delete_schedule_inform_Arg& arg, void* userData,
                                       void (*callback)(void*, delete_schedule_inform_Ret*))
{
    QString path = QStringLiteral("/v3/schedule/inform");
    // A notifySeq of 0 leaves the path without an id, and the request then carries just team and
    // type; 42 gives /v3/schedule/inform/42.
    if (arg.notifySeq != 0)
        path += ApiPath("/%1", { Seg(arg.notifySeq) });
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete, path);
    r.Query("team", Seg(arg.team)).Query("type", arg.type);
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::delete_schedule_inform>(r, arg, userData, callback);
}

bool Zentroapi::post_schedule(post_schedule_Arg& arg, void* userData,
                              void (*callback)(void*, post_schedule_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post, QStringLiteral("/v3/schedule"));
    // Send gets no finishing method for this call, so no id of the new entry is read from the
    // reply here.
    r.Json(scheduleBody(arg.schedule)).ContentType("application/json").Accept({ 200, 204 });
    r.LogDetail(scheduleLogDetail(arg.schedule));
    return Send<&Zentroapi::post_schedule>(r, arg, userData, callback);
}

bool Zentroapi::put_schedule(put_schedule_Arg& arg, void* userData,
                             void (*callback)(void*, put_schedule_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put, QStringLiteral("/v3/schedule"));
    // 0 sends CURRENT and any other number AFTER; delete_schedule agrees for 0 and 1 but sends ALL
    // for the rest. The entry's id travels in the query because scheduleBody does not include it.
    r.Query("scheduleSeq", Seg(arg.scheduleSeq))
        .Query("changeType", QString::fromLatin1(arg.changeType == 0 ? "CURRENT" : "AFTER"));
    r.Json(scheduleBody(arg.schedule)).ContentType("application/json");
    r.LogDetail(scheduleLogDetail(arg.schedule));
    return Send<&Zentroapi::put_schedule, &Zentroapi::put_schedule_finished>(r, arg, userData, callback);
}

void Zentroapi::put_schedule_finished(const QJsonObject& reply, put_schedule_Ret* record)
{
    // Here "result" holds the id itself, not an object as in get_schedule_finished.
    record->resultSeq = ReadIdKey(reply, "result");
}

bool Zentroapi::put_schedule_inform(put_schedule_inform_Arg& arg, void* userData,
                                    void (*callback)(void*, put_schedule_inform_Ret*))
{
    // Both ids go into the body to name the notification, so a zero in either stops the call
    // before a request is built.
    if (arg.team == 0 || arg.notifySeq == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put, QStringLiteral("/v3/schedule/inform"));
    r.Json(informBody(arg.team, arg.notifySeq, arg.status)).ContentType("application/json");
    return Send<&Zentroapi::put_schedule_inform>(r, arg, userData, callback);
}
