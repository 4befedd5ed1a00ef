#include "customer/sync/HotlineStatusReader.h"

#include <QRegularExpression>

namespace {

bool isSeparator(char c)
{
    return c == '\r' || c == '\n' || c == '\t' || c == '|' || c == ',';
}

} // namespace

QStringList HotlineStatusReader::Feed(const QByteArray& bytes)
{
    QByteArray data = tail_ + bytes;
    tail_.clear();
    const int zero = data.indexOf('\0');
    if (zero >= 0) {
        data.truncate(zero);
    } else {
        int end = data.size();
        while (end > 0 && !isSeparator(data.at(end - 1)))
            --end;
        tail_ = data.mid(end);
        data.truncate(end);
        if (tail_.size() > kMaxTail)
            tail_.clear();
    }
    return Parts(QString::fromUtf8(data));
}

QStringList HotlineStatusReader::Parts(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("[\\r\\n\\t|,]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

bool HotlineStatusReader::Split(const QString& part, QString* number, QString* state)
{
    if (part.size() <= 5)
        return false;
    const QStringList pieces = part.split(QLatin1Char('_'));
    if (pieces.size() != 2 || pieces[0].isEmpty() || pieces[1].isEmpty())
        return false;
    *number = pieces[0];
    *state = pieces[1];
    return true;
}
