// The two forms of a team's organisation: the nested long-key form, where
// departments hold their members and sub-departments, and the flat short-key
// form, where members name their department by id.

#include "api/JsonFields.h"
#include "api/JsonValues.h"
#include "api/Zentroapi.h"
#include "api/records/team_records.h"

#include <QJsonArray>

#include <cstring>
#include <vector>

namespace {

using F = JsonFields<user_info>::Field;

// Members in the nested form, with long keys.
const JsonFields<user_info> kNestedMember {
    F::Text("label", &user_info::label),
    F::StrictInt("label_idx", &user_info::label_idx),
    F::Id("index", &user_info::index),
    F::Text("name", &user_info::name),
    F::Text("email", &user_info::email),
    F::Text("account", &user_info::account),
    F::Text("message", &user_info::message),
    F::Text("status", &user_info::status),
    F::Text("phone", &user_info::phone),
    F::Text("mobile", &user_info::mobile),
    F::Text("position", &user_info::position),
    F::Text("job_title", &user_info::job_title),
    F::Text("user_status", &user_info::user_status),
    F::StrictBool("is_active", &user_info::is_active, false),
    F::Text("profile_image", &user_info::profile_image),
    F::Id("organization_index", &user_info::organization_index),
    F::StrictBool("is_primary", &user_info::is_primary, true),
    F::Text("pc_status", &user_info::pc_status),
    F::Text("mobile_status", &user_info::mobile_status),
};

// Members in the flat form, with short keys; they name their department.
const JsonFields<user_info> kFlatMember {
    F::Text("label", &user_info::label),
    F::StrictInt("label_idx", &user_info::label_idx),
    F::Id("id", &user_info::index),
    F::Text("nm", &user_info::name),
    F::Text("eml", &user_info::email),
    F::Text("ac", &user_info::account),
    F::Text("msg", &user_info::message),
    F::Text("stat", &user_info::status),
    F::Text("pn", &user_info::phone),
    F::Text("mn", &user_info::mobile),
    F::Text("jp", &user_info::position),
    F::Text("jt", &user_info::job_title),
    F::Text("ustat", &user_info::user_status),
    F::Text("pimg", &user_info::profile_image),
    F::Id("oid", &user_info::organization_index),
    F::NumberFlag("is_p", &user_info::is_primary),
    F::Text("pstat", &user_info::pc_status),
    F::Text("mstat", &user_info::mobile_status),
    F::Id("did", &user_info::department_index),
};

QString text(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toString();
}

} // namespace

void Zentroapi::ParseDepartmentList(const QJsonArray& list, get_team_all_Ret* record)
{
    if (!record)
        return;
    const bool nested = record->arg.version == 1;
    for (const QJsonValue& value : list) {
        const QJsonObject o = value.toObject();
        if (o.isEmpty())
            continue;
        department_info department;
        department.teamIndex = record->index;
        department.index = ReadId(o, "index");
        department.name = text(o, "name");
        department.parent = ReadId(o, "parent");
        department.phone = text(o, "phone");
        department.email = text(o, "email");
        department.extra = o.value(QLatin1String("extra")).toObject();
        record->department.append(department);
        if (nested) {
            ParseUserList(o.value(QLatin1String("users")).toArray(), department.index, record);
            ParseDepartmentList(o.value(QLatin1String("department")).toArray(), record);
        }
    }
}

void Zentroapi::ParseUserList(const QJsonArray& list, qint64 departmentId, get_team_all_Ret* record)
{
    if (!record)
        return;
    const bool nested = record->arg.version == 1;
    // Called once per department in the nested form: an exact reserve here
    // would copy the whole list again for every department.
    if (record->users.capacity() < record->users.size() + list.size())
        record->users.reserve(qMax(record->users.size() * 2, record->users.size() + list.size()));
    for (const QJsonValue& value : list) {
        const QJsonObject o = value.toObject();
        if (o.isEmpty())
            continue;
        record->users.append(user_info());
        user_info& user = record->users.last();
        user.teamIndex = record->index;
        if (nested) {
            // Absent, these read as an inactive member and its main entry.
            user.is_active = false;
            kNestedMember.Read(o, user);
            // Only an active member shows a picture.
            if (!user.is_active)
                user.profile_image.clear();
            user.department_index = departmentId;
        } else {
            // Absent "is_p": a secondary entry.
            user.is_primary = false;
            kFlatMember.Read(o, user);
        }
        user.ClearNonEmailAccount();
    }
}

namespace {

using D = JsonFields<department_info>::Field;

// A department's own keys, as ParseDepartmentList reads them.
const JsonFields<department_info> kDepartment {
    D::Id("index", &department_info::index),
    D::Text("name", &department_info::name),
    D::Id("parent", &department_info::parent),
    D::Text("phone", &department_info::phone),
    D::Text("email", &department_info::email),
    D::Read("extra", [](const QJsonValue& v, department_info& d) { d.extra = v.toObject(); }),
};

bool keyIs(JsonScanner& s, const JsonScanner::Key& key, const char* name)
{
    const int size = int(strlen(name));
    if (key.escaped)
        return s.KeyText(key) == QLatin1String(name, size);
    return key.size == size && memcmp(key.data, name, size_t(size)) == 0;
}

// The answer as it is scanned, before it is put in the lists' order. In the
// nested form a department's members come right after it and its
// sub-departments after them, whatever the order of its keys: each
// department is a node holding its members' range in one pool and its
// sub-departments as a chain, and the lists are written out at the end.
class OrganisationScan
{
public:
    explicit OrganisationScan(bool nested) : nested_(nested) { }

    struct Node
    {
        department_info department;
        int usersBegin = 0;
        int usersEnd = 0;
        int firstChild = -1;
        int nextSibling = -1;
    };
    struct Chain
    {
        int first = -1;
        int last = -1;
    };

    // A list of departments; the scanner's own nesting limit bounds the recursion.
    Chain Departments(JsonScanner& s)
    {
        Chain chain;
        if (!s.EnterArray())
            return chain;
        while (s.NextElement()) {
            if (!s.EnterObject())
                continue;
            const int index = nodes_.size();
            nodes_.append(Node());
            int members = 0;
            JsonScanner::Key key;
            while (s.NextMember(key)) {
                ++members;
                if (nested_ && keyIs(s, key, "users")) {
                    const auto range = Users(s);
                    nodes_[index].usersBegin = range.first;
                    nodes_[index].usersEnd = range.second;
                } else if (nested_ && keyIs(s, key, "department")) {
                    // Read first: the nodes it adds may move the vector.
                    const int firstChild = Departments(s).first;
                    nodes_[index].firstChild = firstChild;
                } else {
                    kDepartment.ReadMember(s, key, nodes_[index].department);
                }
            }
            // An empty object is no department.
            if (members == 0)
                continue;
            if (chain.last >= 0)
                nodes_[chain.last].nextSibling = index;
            else
                chain.first = index;
            chain.last = index;
        }
        return chain;
    }

    // A list of members, into the pool; returns its range there.
    std::pair<int, int> Users(JsonScanner& s)
    {
        const int begin = pool_.size();
        if (!s.EnterArray())
            return { begin, begin };
        while (s.NextElement()) {
            if (!s.EnterObject())
                continue;
            pool_.append(user_info());
            user_info& user = pool_.last();
            int members = 0;
            if (nested_) {
                // Absent, these read as an inactive member and its main entry.
                user.is_active = false;
                members = kNestedMember.Read(s, user);
                // Only an active member shows a picture.
                if (!user.is_active)
                    user.profile_image.clear();
            } else {
                // Absent "is_p": a secondary entry.
                user.is_primary = false;
                members = kFlatMember.Read(s, user);
            }
            if (members == 0) {
                pool_.removeLast();
                continue;
            }
            user.ClearNonEmailAccount();
        }
        return { begin, pool_.size() };
    }

    void Emit(const Chain& top, std::pair<int, int> topUsers, get_team_all_Ret* record)
    {
        record->department.reserve(record->department.size() + nodes_.size());
        record->users.reserve(record->users.size() + pool_.size());
        // Depth first, without recursion: the stack holds the siblings still to visit.
        std::vector<int> pending;
        int at = top.first;
        while (at >= 0 || !pending.empty()) {
            if (at < 0) {
                at = pending.back();
                pending.pop_back();
                continue;
            }
            Node& node = nodes_[at];
            node.department.teamIndex = record->index;
            record->department.append(std::move(node.department));
            const qint64 departmentId = record->department.last().index;
            for (int i = node.usersBegin; i < node.usersEnd; ++i)
                AppendUser(i, nested_ ? departmentId : pool_.at(i).department_index, record);
            pending.push_back(node.nextSibling);
            at = node.firstChild;
        }
        for (int i = topUsers.first; i < topUsers.second; ++i)
            AppendUser(i, nested_ ? 0 : pool_.at(i).department_index, record);
    }

private:
    void AppendUser(int i, qint64 departmentId, get_team_all_Ret* record)
    {
        user_info& user = pool_[i];
        user.teamIndex = record->index;
        user.department_index = departmentId;
        record->users.append(std::move(user));
    }

    bool nested_;
    QVector<Node> nodes_;
    QVector<user_info> pool_;
};

} // namespace

void Zentroapi::ScanOrganisation(JsonScanner& s, get_team_all_Ret* record)
{
    record->index = 0;
    record->name = QString();
    record->time = 0;
    OrganisationScan scan(record->arg.version == 1);
    OrganisationScan::Chain top;
    std::pair<int, int> topUsers { 0, 0 };
    if (s.EnterObject()) {
        JsonScanner::Key key;
        while (s.NextMember(key)) {
            if (keyIs(s, key, "index"))
                record->index = IdValue(s);
            else if (keyIs(s, key, "name"))
                record->name = TextValue(s);
            else if (keyIs(s, key, "time"))
                record->time = IdValue(s);
            else if (keyIs(s, key, "department"))
                top = scan.Departments(s);
            else if (keyIs(s, key, "users"))
                topUsers = scan.Users(s);
        }
    }
    scan.Emit(top, topUsers, record);
}
