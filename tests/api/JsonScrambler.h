#pragma once

// The shared part of the tests' generators of replies a careless or hostile
// service may send: a seeded random source, so a failing row can be made
// again, and the pieces every generator builds its JSON text from.

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

#include <initializer_list>

class JsonScrambler
{
public:
    explicit JsonScrambler(quint32 seed) : random_(seed) { }

protected:
    bool chance(int percent) { return int(random_.bounded(100)) < percent; }

    QByteArray pick(std::initializer_list<const char*> choices)
    {
        return *(choices.begin() + random_.bounded(int(choices.size())));
    }

    template<class T> void shuffle(QList<T>& l)
    {
        for (int i = l.size() - 1; i > 0; --i)
            l.swapItemsAt(i, int(random_.bounded(i + 1)));
    }

    static QByteArray join(const QList<QByteArray>& parts)
    {
        QByteArray out;
        for (int i = 0; i < parts.size(); ++i)
            out += (i ? "," : "") + parts.at(i);
        return out;
    }

    // The key in quotes; now and then its first character escaped, which
    // names the same key.
    QByteArray key(const QByteArray& k)
    {
        if (chance(5) && !k.isEmpty())
            return "\"\\u00" + QByteArray::number(uchar(k.at(0)), 16) + k.mid(1) + "\"";
        return "\"" + k + "\"";
    }

    QRandomGenerator random_;
};
