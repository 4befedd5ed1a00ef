#include "api/records/feed_group_records.h"

#include "api/JsonValues.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Member and rank ids go out as decimal texts, exact beyond 2^53.
QJsonArray idTexts(const QVector<qint64>& ids)
{
    QJsonArray list;
    for (qint64 id : ids)
        list.append(QString::number(quint64(id)));
    return list;
}

// Lists and combo boxes keep a group in their item data by name.
void registerFeedGroupTypes()
{
    qRegisterMetaType<feedgroups_info>("feedgroups_info");
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerFeedGroupTypes)

QJsonObject StarTagBody(const QVector<feedgroup_star_entry>& entries)
{
    QJsonArray infos;
    for (int i = 0; i < entries.size();) {
        // One object per run of consecutive entries with the same folder.
        const QString tag = entries.at(i).tag;
        QVector<qint64> ids;
        for (; i < entries.size() && entries.at(i).tag == tag; ++i) {
            if (entries.at(i).feedgroup != 0)
                ids.append(entries.at(i).feedgroup);
        }
        QJsonObject info;
        if (!tag.isEmpty())
            info.insert(QStringLiteral("tag"), tag);
        if (!ids.isEmpty())
            info.insert(QStringLiteral("feedgroups"), JsonIds(ids));
        infos.append(info);
    }
    if (infos.isEmpty())
        infos.append(QJsonObject());
    return QJsonObject { { "starinfos", infos } };
}

QJsonObject AutoJoinBody(const put_feedgroup_autojoin_Arg& arg)
{
    if (arg.type == 0 || arg.type == 1)
        return QJsonObject { { "type", arg.type } };
    if (!arg.department.isEmpty())
        return QJsonObject { { "department", idTexts(arg.department) } };
    if (!arg.job_title.isEmpty() || !arg.job_position.isEmpty())
        return QJsonObject { { "job_title", idTexts(arg.job_title) },
                             { "job_position", idTexts(arg.job_position) } };
    return QJsonObject();
}
