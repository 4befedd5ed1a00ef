#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The status records in the bytes of the hotline status server, as they
// arrive: records end at a carriage return, line feed, tab, "|" or ",";
// an unfinished last record waits for the next bytes; a zero byte ends the
// text, and what follows it is dropped.
class HotlineStatusReader
{
public:
    // The complete records of what came so far, in order; empty ones dropped.
    QStringList Feed(const QByteArray& bytes);
    void Clear() { tail_.clear(); }
    int TailSize() const { return int(tail_.size()); }

    // The records of a whole text.
    static QStringList Parts(const QString& text);
    // A record "number_state": longer than five characters, one "_", both
    // sides non-empty.
    static bool Split(const QString& part, QString* number, QString* state);

    // A record is a few characters: a longer tail is no record.
    static constexpr int kMaxTail = 4096;

private:
    QByteArray tail_;
};
