#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

#include <initializer_list>

// The seeded picks the reply scramblers of the reader tests share: the same
// seed gives the same reply, so a failing one can be made again.
class ScramblerBase
{
protected:
    explicit ScramblerBase(quint32 seed) : random_(seed) { }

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

    QRandomGenerator random_;
};
