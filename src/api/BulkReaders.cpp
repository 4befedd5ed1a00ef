#include "api/BulkReaders.h"

#include "api/JsonFields.h"
#include "api/records/search_records.h"

#include <QJsonArray>

namespace {

using MemberFields = JsonFields<user_info>;
using F = MemberFields::Field;

// Members of the old tree reply, in the long key form.
const MemberFields kLongMember {
    F::Id("index", &user_info::index),
    F::Text("name", &user_info::name),
    F::Text("email", &user_info::email),
    F::Text("account", &user_info::account),
    F::Text("profile_image", &user_info::profile_image),
    F::Text("message", &user_info::message),
    F::Text("duty", &user_info::duty),
    F::Text("label", &user_info::label),
    F::StrictInt("label_idx", &user_info::label_idx),
    F::Text("status", &user_info::status),
    F::Text("phone", &user_info::phone),
    F::Text("mobile", &user_info::mobile),
    F::Text("position", &user_info::position),
    F::Text("job_title", &user_info::job_title),
    F::Text("user_status", &user_info::user_status),
    F::Id("organization_index", &user_info::organization_index),
    F::StrictBool("is_primary", &user_info::is_primary, true),
    F::Text("pc_status", &user_info::pc_status),
    F::Text("mobile_status", &user_info::mobile_status),
};

// Members of the current tree replies, in the short key form.
const MemberFields kShortMember {
    F::Id("id", &user_info::index),
    F::Text("nm", &user_info::name),
    F::Id("did", &user_info::department_index),
    F::Text("eml", &user_info::email),
    F::Text("ac", &user_info::account),
    F::Text("pimg", &user_info::profile_image),
    F::Text("msg", &user_info::message),
    F::Text("duty", &user_info::duty),
    F::Text("label", &user_info::label),
    F::StrictInt("label_idx", &user_info::label_idx),
    F::Text("stat", &user_info::status),
    F::Text("pn", &user_info::phone),
    F::Text("mn", &user_info::mobile),
    F::Text("jp", &user_info::position),
    F::Text("jt", &user_info::job_title),
    F::Text("ustat", &user_info::user_status),
    F::Id("oid", &user_info::organization_index),
    F::NumberFlag("is_p", &user_info::is_primary),
    F::Text("pstat", &user_info::pc_status),
    F::Text("mstat", &user_info::mobile_status),
};

// A hit's "department": an object whose "index" places the member.
void hitDepartment(const QJsonValue& v, user_info& u)
{
    const QJsonObject department = v.toObject();
    if (!department.isEmpty())
        u.department_index = ReadId(department, "index");
}

void scanHitDepartment(JsonScanner& s, user_info& u)
{
    if (!s.EnterObject())
        return;
    // The last "index" counts, as in the object; an empty object changes nothing.
    qint64 index = 0;
    int members = 0;
    JsonScanner::Key key;
    while (s.NextMember(key)) {
        ++members;
        const bool isIndex = key.escaped ? s.KeyText(key) == QLatin1String("index")
                                         : key.size == 5 && memcmp(key.data, "index", 5) == 0;
        if (isIndex)
            index = IdValue(s);
    }
    if (members > 0)
        u.department_index = index;
}

// A search hit, in the long key form.
const MemberFields kHit {
    F::Id("index", &user_info::index),
    F::Text("name", &user_info::name),
    F::Text("email", &user_info::email),
    F::Text("account", &user_info::account),
    F::Text("status", &user_info::status),
    F::Id("organization_index", &user_info::organization_index),
    F::StrictBool("is_primary", &user_info::is_primary, true),
    F::Text("job_title", &user_info::job_title),
    F::Text("position", &user_info::position),
    F::Text("user_status", &user_info::user_status),
    F::Text("phone", &user_info::phone),
    F::Text("mobile", &user_info::mobile),
    F::Text("profile_image", &user_info::profile_image),
    F::Text("message", &user_info::message),
    F::Text("duty", &user_info::duty),
    F::Text("pc_status", &user_info::pc_status),
    F::Text("mobile_status", &user_info::mobile_status),
    F::Read("department", &hitDepartment, &scanHitDepartment),
};

// Chosen members, in the short key form.
const MemberFields kChosen {
    F::Id("id", &user_info::index),
    F::Text("nm", &user_info::name),
    F::Text("eml", &user_info::email),
    F::Text("ac", &user_info::account),
    F::Text("bday", &user_info::birthday),
    F::Text("label", &user_info::label),
    F::StrictInt("label_idx", &user_info::label_idx),
    F::Text("msg", &user_info::message),
    F::Text("stat", &user_info::status),
    F::Text("pstat", &user_info::pc_status),
    F::Text("mstat", &user_info::mobile_status),
    F::NumberFlag("is_b", &user_info::is_bot),
    F::Text("duty", &user_info::duty),
    F::Text("pn", &user_info::phone),
    F::Text("mn", &user_info::mobile),
    F::Text("jp", &user_info::position),
    F::Text("jt", &user_info::job_title),
    F::Text("ustat", &user_info::user_status),
    F::NumberFlag("is_a", &user_info::is_active),
    F::Text("pimg", &user_info::profile_image),
    F::Id("oid", &user_info::organization_index),
    F::NumberFlag("is_p", &user_info::is_primary),
    F::Read("extra", [](const QJsonValue& v, user_info& u) { u.extra = v.toObject(); }),
    F::Read("department", &hitDepartment, &scanHitDepartment),
};

// A department's own keys, as ReadDepartmentInfo reads them.
const JsonFields<department_info> kDepartment {
    JsonFields<department_info>::Field::Id("index", &department_info::index),
    JsonFields<department_info>::Field::Text("name", &department_info::name),
    JsonFields<department_info>::Field::Id("parent", &department_info::parent),
    JsonFields<department_info>::Field::Text("phone", &department_info::phone),
    JsonFields<department_info>::Field::Text("email", &department_info::email),
    JsonFields<department_info>::Field::Read(
        "extra", [](const QJsonValue& v, department_info& d) { d.extra = v.toObject(); }),
};

bool keyIs(JsonScanner& s, const JsonScanner::Key& key, const char* name, int size)
{
    if (key.escaped)
        return s.KeyText(key) == QLatin1String(name, size);
    return key.size == size && memcmp(key.data, name, size_t(size)) == 0;
}

#define KEY_IS(name) keyIs(s, key, name, int(sizeof(name) - 1))

// A list of departments: every element kept, one that is no object with
// its initial values. A later list of the same key replaces an earlier one.
void scanDepartments(JsonScanner& s, QVector<department_info>& list)
{
    list.clear();
    if (!s.EnterArray())
        return;
    while (s.NextElement()) {
        list.append(department_info());
        if (s.EnterObject())
            kDepartment.Read(s, list.last());
    }
}

// A list of members, the same way; prepare runs on each element that is an
// object before the table reads it, finish after.
template<class Prepare, class Finish>
void scanUsers(JsonScanner& s, QVector<user_info>& list, const MemberFields& fields, Prepare prepare,
               Finish finish)
{
    list.clear();
    if (!s.EnterArray())
        return;
    while (s.NextElement()) {
        list.append(user_info());
        if (s.EnterObject()) {
            user_info& user = list.last();
            prepare(user);
            fields.Read(s, user);
            finish(user);
        }
    }
}

template<class Ret> void stampTeam(Ret* record)
{
    for (department_info& d : record->department)
        d.teamIndex = record->index;
    for (user_info& u : record->users)
        u.teamIndex = record->index;
}

} // namespace

namespace BulkReaders {

template<class Ret> void ReadLevel(const QJsonObject& reply, Ret* record, bool longKeys, qint64 askedDepartment)
{
    record->index = ReadId(reply, "index");
    record->name = ReadText(reply, "name");
    record->time = ReadId(reply, "time");
    const QJsonArray departments = ReadArray(reply, "department");
    record->department.resize(departments.size());
    auto department = record->department.begin();
    for (const QJsonValue& v : departments) {
        department->teamIndex = record->index;
        if (v.isObject())
            ReadDepartmentInfo(v.toObject(), *department);
        ++department;
    }
    const QJsonArray users = ReadArray(reply, "users");
    record->users.resize(users.size());
    auto user = record->users.begin();
    for (const QJsonValue& v : users) {
        user->teamIndex = record->index;
        if (v.isObject()) {
            if (longKeys) {
                kLongMember.Read(v.toObject(), *user);
                // The old reply does not say where a member sits: it is the asked department.
                user->department_index = askedDepartment;
            } else {
                // A missing "is_p" means a secondary entry.
                user->is_primary = false;
                kShortMember.Read(v.toObject(), *user);
            }
            user->ClearNonEmailAccount();
        }
        ++user;
    }
}

template<class Ret> void ScanLevel(JsonScanner& s, Ret* record, bool longKeys, qint64 askedDepartment)
{
    record->index = 0;
    record->name = QString();
    record->time = 0;
    record->department.clear();
    record->users.clear();
    if (!s.EnterObject())
        return;
    JsonScanner::Key key;
    while (s.NextMember(key)) {
        if (KEY_IS("index")) {
            record->index = IdValue(s);
        } else if (KEY_IS("name")) {
            record->name = TextValue(s);
        } else if (KEY_IS("time")) {
            record->time = IdValue(s);
        } else if (KEY_IS("department")) {
            scanDepartments(s, record->department);
        } else if (KEY_IS("users")) {
            if (longKeys) {
                scanUsers(
                    s, record->users, kLongMember, [](user_info&) {},
                    [askedDepartment](user_info& u) {
                        u.department_index = askedDepartment;
                        u.ClearNonEmailAccount();
                    });
            } else {
                scanUsers(
                    s, record->users, kShortMember, [](user_info& u) { u.is_primary = false; },
                    [](user_info& u) { u.ClearNonEmailAccount(); });
            }
        }
    }
    // The team's index may come after the lists.
    stampTeam(record);
}

template<class Ret> void ReadHits(const QJsonObject& reply, Ret* record)
{
    record->index = ReadId(reply, "index");
    record->name = ReadText(reply, "name");
    const QJsonArray departments = ReadArray(reply, "department");
    record->department.resize(departments.size());
    auto department = record->department.begin();
    for (const QJsonValue& v : departments) {
        department->teamIndex = record->index;
        if (v.isObject())
            ReadDepartmentInfo(v.toObject(), *department);
        ++department;
    }
    const QJsonArray users = ReadArray(reply, "users");
    record->users.resize(users.size());
    auto user = record->users.begin();
    for (const QJsonValue& v : users) {
        user->teamIndex = record->index;
        if (v.isObject()) {
            kHit.Read(v.toObject(), *user);
            user->ClearNonEmailAccount();
        }
        ++user;
    }
}

template<class Ret> void ScanHits(JsonScanner& s, Ret* record)
{
    record->index = 0;
    record->name = QString();
    record->department.clear();
    record->users.clear();
    if (!s.EnterObject())
        return;
    JsonScanner::Key key;
    while (s.NextMember(key)) {
        if (KEY_IS("index"))
            record->index = IdValue(s);
        else if (KEY_IS("name"))
            record->name = TextValue(s);
        else if (KEY_IS("department"))
            scanDepartments(s, record->department);
        else if (KEY_IS("users"))
            scanUsers(
                s, record->users, kHit, [](user_info&) {}, [](user_info& u) { u.ClearNonEmailAccount(); });
    }
    stampTeam(record);
}

void ReadCandidates(const QJsonObject& reply, QVector<tag_user_info>& users, bool withJoined)
{
    const QJsonArray list = ReadArray(reply, "users");
    users.reserve(list.size());
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        tag_user_info candidate;
        candidate.user = ReadId(o, "user");
        candidate.name = ReadText(o, "name");
        // Only the number 1 means joined; true, 2 or "1" do not.
        if (withJoined)
            candidate.joined = ReadStrictInt(o, "joined") == 1;
        users.append(candidate);
    }
}

void ScanCandidates(JsonScanner& s, QVector<tag_user_info>& users, bool withJoined)
{
    const int base = users.size();
    if (!s.EnterObject())
        return;
    JsonScanner::Key key;
    while (s.NextMember(key)) {
        if (!KEY_IS("users"))
            continue;
        // A later "users" replaces an earlier one.
        users.resize(base);
        if (!s.EnterArray())
            continue;
        while (s.NextElement()) {
            users.append(tag_user_info());
            tag_user_info& candidate = users.last();
            if (!s.EnterObject())
                continue;
            // The last of a repeated key counts, as in the object.
            while (s.NextMember(key)) {
                if (KEY_IS("user"))
                    candidate.user = IdValue(s);
                else if (KEY_IS("name"))
                    candidate.name = TextValue(s);
                else if (withJoined && KEY_IS("joined"))
                    candidate.joined = StrictIntValue(s, 0) == 1;
            }
        }
    }
}

void ReadChosenMembers(const QJsonArray& reply, QVector<user_info>& users, qint64 team)
{
    users.resize(reply.size());
    auto user = users.begin();
    for (const QJsonValue& v : reply) {
        user->teamIndex = team;
        // Absent, these read as an inactive, secondary entry.
        user->is_active = false;
        user->is_primary = false;
        kChosen.Read(v.toObject(), *user);
        user->ClearNonEmailAccount();
        ++user;
    }
}

void ScanChosenMembers(JsonScanner& s, QVector<user_info>& users, qint64 team)
{
    users.clear();
    if (!s.EnterArray())
        return;
    while (s.NextElement()) {
        users.append(user_info());
        user_info& user = users.last();
        user.teamIndex = team;
        user.is_active = false;
        user.is_primary = false;
        if (s.EnterObject())
            kChosen.Read(s, user);
        user.ClearNonEmailAccount();
    }
}

template void ReadLevel(const QJsonObject&, get_team_child_Ret*, bool, qint64);
template void ReadLevel(const QJsonObject&, post_team_child_department_Ret*, bool, qint64);
template void ScanLevel(JsonScanner&, get_team_child_Ret*, bool, qint64);
template void ScanLevel(JsonScanner&, post_team_child_department_Ret*, bool, qint64);
template void ReadHits(const QJsonObject&, get_search_Ret*);
template void ReadHits(const QJsonObject&, post_search_Ret*);
template void ScanHits(JsonScanner&, get_search_Ret*);
template void ScanHits(JsonScanner&, post_search_Ret*);

} // namespace BulkReaders
