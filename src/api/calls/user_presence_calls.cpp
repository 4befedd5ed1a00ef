// The signed-in user's calendar over schedules and to-dos, the presence of a
// team's members and the user's own, and profile pictures.

#include "api/ApiCall.h"
#include "api/CallBatches.h"
#include "api/JsonFields.h"
#include "api/UserReaders.h"
#include "api/records/user_presence_records.h"
#include "common/DateTexts.h"
#include "common/ScopeTimer.h"
#include "common/TraceLog.h"

#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace {

// Fixed-width digits; -1 when any is not one.
int digits(const QChar* p, int n)
{
    int value = 0;
    for (int i = 0; i < n; ++i) {
        const ushort c = p[i].unicode();
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "yyyyMMdd"; the null date for anything else.
QDate dayOf(const QString& text)
{
    if (text.size() != 8)
        return QDate();
    const QChar* p = text.constData();
    const int y = digits(p, 4);
    const int m = digits(p + 4, 2);
    const int d = digits(p + 6, 2);
    return (y < 0 || m < 0 || d < 0) ? QDate() : QDate(y, m, d);
}

// A local date-time from "yyyyMMdd" and "HHmm": invalid without a valid day
// or with a time that is none; midnight when the time is absent.
QDateTime localAt(const QString& day, const QString& time)
{
    const QDate date = dayOf(day);
    if (!date.isValid())
        return QDateTime();
    if (time.isEmpty())
        return QDateTime(date, QTime(0, 0), Qt::LocalTime);
    const int h = time.size() == 4 ? digits(time.constData(), 2) : -1;
    const int m = time.size() == 4 ? digits(time.constData() + 2, 2) : -1;
    if (h < 0 || h > 23 || m < 0 || m > 59)
        return QDateTime();
    return QDateTime(date, QTime(h, m), Qt::LocalTime);
}

// A value as its text, whatever its JSON type: a number reads as its digits.
QString anyText(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toVariant().toString();
}

int todoState(const QString& type)
{
    static const char* const kStates[] = { "PLAN", "PROGRESS", "DONE", "HOLD" };
    for (int i = 0; i < 4; ++i) {
        if (type == QLatin1String(kStates[i]))
            return i + 1;
    }
    return 0;
}

bool spansDays(const schedule_info& s)
{
    return s.start.date() < s.end.date();
}

// The calendar's order within a day: all-day entries first, the single-day
// ones before those over several days; then timed entries over several
// days before the rest; then by start, then by title.
bool dayOrder(const schedule_info& a, const schedule_info& b)
{
    if (a.allTime != b.allTime)
        return a.allTime;
    const bool aSpans = spansDays(a);
    const bool bSpans = spansDays(b);
    if (aSpans != bSpans)
        return a.allTime ? !aSpans : aSpans;
    if (a.start != b.start)
        return a.start < b.start;
    return a.title < b.title;
}

// What the calendar reads of an entry, a schedule or a to-do, before it
// makes the entry's times.
struct CalendarEntry
{
    qint64 userSeq = 0;
    qint64 teamSeq = 0;
    qint64 creatorSeq = 0;
    qint64 scheduleSeq = 0;
    qint64 scheduleGroupSeq = 0;
    qint64 todoSeq = 0;
    qint64 deadline = 0;
    QString title;
    QString place;
    bool allTime = false;
    QString startDate;
    QString startTime;
    QString endDate;
    QString endTime;
    QString todoType;
};

schedule_info scheduleOf(const CalendarEntry& e)
{
    schedule_info s;
    s.userSeq = e.userSeq;
    s.teamSeq = e.teamSeq;
    s.creatorSeq = e.creatorSeq;
    s.scheduleSeq = e.scheduleSeq;
    s.scheduleGroupSeq = e.scheduleGroupSeq;
    s.title = e.title;
    s.place = e.place;
    s.allTime = e.allTime;
    s.start = localAt(e.startDate, e.startTime);
    s.end = localAt(e.endDate, e.endTime);
    return s;
}

// A to-do stands in the calendar as a quarter of an hour from its deadline.
schedule_info todoOf(const CalendarEntry& e)
{
    schedule_info s;
    todo_info& t = s.todo;
    t.teamSeq = e.teamSeq;
    t.todoSeq = e.todoSeq;
    t.title = e.title;
    t.deadline = e.deadline;
    t.userSeq = e.userSeq;
    t.todoType = todoState(e.todoType);
    s.title = TodoCaptionText(t.title, t.todoType);
    s.start = QDateTime::fromSecsSinceEpoch(t.deadline);
    s.end = s.start.addSecs(900);
    return s;
}

schedule_info readSchedule(const QJsonObject& o)
{
    CalendarEntry e;
    e.userSeq = ReadId(o, "userSeq");
    e.teamSeq = ReadId(o, "teamSeq");
    e.creatorSeq = ReadId(o, "creatorSeq");
    e.scheduleSeq = ReadId(o, "scheduleSeq");
    e.scheduleGroupSeq = ReadId(o, "scheduleGroupSeq");
    e.title = anyText(o, "title");
    e.place = ReadText(o, "place");
    e.allTime = ReadBool(o, "allTime");
    e.startDate = anyText(o, "startDate");
    e.startTime = anyText(o, "startTime");
    e.endDate = anyText(o, "endDate");
    e.endTime = anyText(o, "endTime");
    return scheduleOf(e);
}

schedule_info readTodo(const QJsonObject& o)
{
    CalendarEntry e;
    e.teamSeq = ReadId(o, "teamSeq");
    e.todoSeq = ReadId(o, "todoSeq");
    e.title = anyText(o, "title");
    e.deadline = ReadId(o, "deadline");
    e.userSeq = ReadId(o, "userSeq");
    e.todoType = ReadText(o, "todoType");
    return todoOf(e);
}

// The same readings from a scanner at a value, as the QJsonValue of the same
// bytes reads: a value as its text (toVariant().toString()), and a flag
// that is true, a number other than 0, or the text "true" or "1".
QString anyText(JsonScanner& s)
{
    switch (s.Peek()) {
    case JsonScanner::Type::String:
        return TextValue(s);
    case JsonScanner::Type::Number: {
        JsonScanner::Number n;
        if (!s.ReadNumber(n))
            return QString();
        return (n.isInteger ? QVariant(qlonglong(n.integer)) : QVariant(n.value)).toString();
    }
    case JsonScanner::Type::Bool:
        return StrictBoolValue(s, false) ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

bool flagOf(JsonScanner& s)
{
    switch (s.Peek()) {
    case JsonScanner::Type::Bool:
        return StrictBoolValue(s, false);
    case JsonScanner::Type::Number: {
        JsonScanner::Number n;
        return s.ReadNumber(n) && n.value != 0;
    }
    case JsonScanner::Type::String: {
        const QString text = TextValue(s);
        return text == QLatin1String("true") || text == QLatin1String("1");
    }
    default:
        return false;
    }
}

using CalendarFields = JsonFields<CalendarEntry>;
using CF = CalendarFields::Field;

// Both kinds of entry in one table: each takes what it knows of an entry.
#define CALENDAR_TEXT(key, member)                                                                           \
    CF::Read(                                                                                                \
        key, [](const QJsonValue& v, CalendarEntry& e) { e.member = v.toVariant().toString(); },             \
        [](JsonScanner& s, CalendarEntry& e) { e.member = anyText(s); })

const CalendarFields kCalendarEntry {
    CF::Id("userSeq", &CalendarEntry::userSeq),
    CF::Id("teamSeq", &CalendarEntry::teamSeq),
    CF::Id("creatorSeq", &CalendarEntry::creatorSeq),
    CF::Id("scheduleSeq", &CalendarEntry::scheduleSeq),
    CF::Id("scheduleGroupSeq", &CalendarEntry::scheduleGroupSeq),
    CF::Id("todoSeq", &CalendarEntry::todoSeq),
    CF::Id("deadline", &CalendarEntry::deadline),
    CALENDAR_TEXT("title", title),
    CF::Text("place", &CalendarEntry::place),
    CF::Read(
        "allTime",
        [](const QJsonValue& v, CalendarEntry& e) {
            e.allTime = ReadBool(QJsonObject { { "v", v } }, "v");
        },
        [](JsonScanner& s, CalendarEntry& e) { e.allTime = flagOf(s); }),
    CALENDAR_TEXT("startDate", startDate),
    CALENDAR_TEXT("startTime", startTime),
    CALENDAR_TEXT("endDate", endDate),
    CALENDAR_TEXT("endTime", endTime),
    CF::Text("todoType", &CalendarEntry::todoType),
};

#undef CALENDAR_TEXT

// A day's list of entries from a scanner at its value; an element that is
// no object stands as an entry without keys, as in the object path.
template<class Make> void scanEntries(JsonScanner& s, QVector<schedule_info>& list, Make make)
{
    list.clear();
    if (!s.EnterArray())
        return;
    while (s.NextElement()) {
        CalendarEntry e;
        if (s.EnterObject())
            kCalendarEntry.Read(s, e);
        list.append(make(e));
    }
}

// One day of the calendar: its schedules, then its to-dos, in day order.
void scanDay(JsonScanner& s, QMap<QDate, QVector<schedule_info>>& days)
{
    QString date;
    QVector<schedule_info> schedules;
    QVector<schedule_info> todos;
    if (s.EnterObject()) {
        JsonScanner::Key key;
        while (s.NextMember(key)) {
            if (s.KeyIs(key, "date"))
                date = anyText(s);
            else if (s.KeyIs(key, "scheduleList"))
                scanEntries(s, schedules, scheduleOf);
            else if (s.KeyIs(key, "scheduleTodoList"))
                scanEntries(s, todos, todoOf);
        }
    }
    schedules += todos;
    std::sort(schedules.begin(), schedules.end(), dayOrder);
    // A later entry for the same day replaces the earlier one.
    days.insert(dayOf(date), schedules);
}

// Presence texts by user id; a key that is no number stands for id 0.
void readPresence(const QJsonObject& map, QMap<qint64, QString>& out)
{
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        out.insert(it.key().toLongLong(), it.value().toString());
}

QString joinIds(const QVector<qint64>& ids)
{
    QStringList texts;
    texts.reserve(ids.size());
    for (qint64 id : ids)
        texts.append(QString::number(id));
    return texts.join(QLatin1Char(','));
}

using PresenceBatches = CallBatches<get_user_pcstatus_team_Arg, get_user_pcstatus_team_Ret>;

void MergePresence(get_user_pcstatus_team_Ret& whole,
                   const std::vector<const get_user_pcstatus_team_Ret*>& batches)
{
    whole.team_index = batches.front()->team_index;
    whole.time = batches.front()->time;
    for (const get_user_pcstatus_team_Ret* b : batches) {
        whole.users.insert(b->users);
        whole.users_mobile.insert(b->users_mobile);
    }
}

} // namespace

// ---------------------------------------------------------------- the user's calendar

bool Zentroapi::get_user_schedule(get_user_schedule_Arg& arg, void* userData,
                                  void (*callback)(void*, get_user_schedule_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, QStringLiteral("/v3/user/schedule"));
    r.Query("teamSeq", arg.teamSeq);
    r.Query("startDate", arg.startDate.toString(QStringLiteral("yyyyMMdd")));
    r.Query("endDate", arg.endDate.toString(QStringLiteral("yyyyMMdd")));
    if (!arg.todoChecked)
        r.Query("todoChecked", QStringLiteral("false"));
    r.ContentType("application/json").NoToken().LogUrl();
    return Send<&Zentroapi::get_user_schedule, &Zentroapi::get_user_schedule_finished>(r, arg, userData,
                                                                                       callback);
}

void UserReaders::ReadCalendar(const QJsonObject& reply, QMap<QDate, QVector<schedule_info>>& days)
{
    for (const QJsonValue& v : ReadArray(reply, "result")) {
        const QJsonObject day = v.toObject();
        const QJsonArray schedules = ReadArray(day, "scheduleList");
        const QJsonArray todos = ReadArray(day, "scheduleTodoList");
        QVector<schedule_info> list;
        list.reserve(schedules.size() + todos.size());
        for (const QJsonValue& s : schedules)
            list.append(readSchedule(s.toObject()));
        for (const QJsonValue& t : todos)
            list.append(readTodo(t.toObject()));
        std::sort(list.begin(), list.end(), dayOrder);
        // A later entry for the same day replaces the earlier one.
        days.insert(dayOf(anyText(day, "date")), list);
    }
}

void Zentroapi::get_user_schedule_finished(const ReplyContext& reply, JsonScanner& s,
                                           get_user_schedule_Ret* record)
{
    // A calendar is personal: the log gets its size, not its text.
    WriteTraceLog(3, QStringLiteral("Zentroapi::get_user_schedule_finished"), "%d bytes",
                  int(reply.Body().size()));
    QMap<QDate, QVector<schedule_info>>& days = record->schedulesByDate;
    ScanListAt(
        s, { "result" }, [&days] { days.clear(); }, [&days](JsonScanner& day) { scanDay(day, days); });
}

// ---------------------------------------------------------------- presence

bool Zentroapi::get_user_pcstatus_team(get_user_pcstatus_team_Arg& arg, void* userData,
                                       void (*callback)(void*, get_user_pcstatus_team_Ret*))
{
    const int count = arg.users.size();
    if (count == 0)
        return false;
    if (count <= kPresenceBatch) {
        ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get,
                     ApiPath("/v1/user/pcstatus/team/%1", { Seg(arg.teamIndex) }));
        // The commas are encoded with the rest.
        r.Query("users", joinIds(arg.users));
        r.ContentType("application/json").Accept({ 200, 204 });
        r.LogDetail(QStringLiteral("(users:%1)").arg(count));
        return Send<&Zentroapi::get_user_pcstatus_team, &Zentroapi::get_user_pcstatus_team_finished>(
            r, arg, userData, callback);
    }
    if (AccessToken().isEmpty())
        return false;
    return PresenceBatches::SendAll(
        this, arg, userData, callback, count, kPresenceBatch,
        QStringLiteral("Zentroapi::get_user_pcstatus_team"),
        QStringLiteral("Zentroapi::get_user_pcstatus_team_finished"), MergePresence,
        [this, &arg](int from, int n, void* data, PresenceBatches::Callback done) {
            get_user_pcstatus_team_Arg part;
            part.teamIndex = arg.teamIndex;
            part.users = arg.users.mid(from, n);
            return get_user_pcstatus_team(part, data, done);
        });
}

void Zentroapi::get_user_pcstatus_team_finished(const QJsonObject& reply, get_user_pcstatus_team_Ret* record)
{
    record->team_index = ReadId(reply, "team_index");
    record->time = ReadId(reply, "time");
    readPresence(ReadObject(reply, "users"), record->users);
    readPresence(ReadObject(reply, "users_mobile"), record->users_mobile);
}

bool Zentroapi::put_user_pcstatus(put_user_pcstatus_Arg& arg, void* userData,
                                  void (*callback)(void*, put_user_pcstatus_Ret*))
{
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Put, QStringLiteral("/v1/user/pcstatus"));
    r.Query("pc", arg.pc);
    // No body, yet the service wants the JSON content type.
    r.ContentType("application/json");
    return Send<&Zentroapi::put_user_pcstatus, &Zentroapi::put_user_pcstatus_finished>(r, arg, userData,
                                                                                       callback);
}

void Zentroapi::put_user_pcstatus_finished(const QByteArray& body, put_user_pcstatus_Ret* record)
{
    // The answer is the bare word, read up to a zero byte; JSON does not count.
    const int end = body.indexOf('\0');
    record->accepted = (end < 0 ? body : body.left(end)) == "true";
}

// ---------------------------------------------------------------- profile pictures

bool Zentroapi::get_thumb_profile(get_thumb_profile_Arg& arg, void* userData,
                                  void (*callback)(void*, get_thumb_profile_Ret*))
{
    if (arg.requestUrl.isEmpty())
        return false;
    ApiRequest r(__func__, ApiServer::Url, ApiMethod::Get, QString());
    r.url = arg.requestUrl;
    // A picture address may name any host: the token goes only to the
    // service's own, and never in the clear.
    const QUrl target(arg.requestUrl, QUrl::TolerantMode);
    if (target.scheme() != QLatin1String("https") || !IsServiceUrl(target))
        r.NoAuthorization();
    // A picture not changed since (304) comes back empty and still answers.
    r.NoRetry().Accept({ 200, 304 });
    return Send<nullptr, &Zentroapi::get_thumb_profile_finished>(r, arg, userData, callback);
}

void Zentroapi::get_thumb_profile_finished(const QByteArray& body, get_thumb_profile_Ret* record)
{
    // The caller decodes the picture.
    record->imageData = body;
}

bool Zentroapi::post_qb_user_profile_photo(post_qb_user_profile_photo_Arg& arg,
                                           post_qb_user_profile_photo_Ret* record)
{
    ScopeTimer timer(QStringLiteral("Zentroapi::post_qb_user_profile_photo"), 1000);
    if (!record || arg.img.isEmpty())
        return false;
    ApiRequest r(__func__, ApiServer::Qb, ApiMethod::Post, QStringLiteral("/user/profile/photo"));
    r.Json(QJsonObject { { "img", arg.img } }).ContentType("application/json").Accept({ 204 });
    QJsonObject object;
    return SendAndWait(r, *record, 3000, object);
}
