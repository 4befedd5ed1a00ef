/*
 * Keeps unsent texts in one process-wide hash keyed by user, team and room. Keep replaces or drops
 * an entry; Take removes what it returns, so a draft is handed out once.
 */
#include "chat/ChatDrafts.h"

#include <QHash>
#include <QPair>

namespace {

using Id = QPair<qint64, QPair<qint64, qint64>>;

QHash<Id, QString>& store()
{
    static QHash<Id, QString> texts;
    return texts;
}

Id idOf(const ChatDrafts::Key& key)
{
    return Id(key.user, qMakePair(key.team, key.room));
}

} // namespace

void ChatDrafts::Keep(const Key& key, const QString& text)
{
    if (!key.IsValid())
        return;
    if (text.isEmpty())
        store().remove(idOf(key));
    else
        store().insert(idOf(key), text);
}

QString ChatDrafts::Take(const Key& key)
{
    return key.IsValid() ? store().take(idOf(key)) : QString();
}
