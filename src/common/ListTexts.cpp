/*
 * Cuts the separator out of the translated pair pattern, so "%0, %1" gives ", "; a pattern with a
 * place missing or swapped gives ", " too.
 */
#include "common/ListTexts.h"

#include <QCoreApplication>

QString ListSeparatorText()
{
    const QString pair = QCoreApplication::translate("QObject", "%0, %1");
    const int first = pair.indexOf(QLatin1String("%0"));
    const int second = pair.indexOf(QLatin1String("%1"));
    if (first < 0 || second < first + 2)
        return QStringLiteral(", ");
    return pair.mid(first + 2, second - first - 2);
}

QString ListText(const QStringList& items)
{
    return items.join(ListSeparatorText());
}
