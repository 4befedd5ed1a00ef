#pragma once

#include <QMetaType>
#include <QRect>
#include <QString>
#include <QVector>

// One rendered mention or feed-number token. In a document start and end
// are cursor positions (end after the last character); in a plain text they
// are the indexes of the first and the last character.
struct TagRange
{
    enum Kind {
        MemberMention = 1, // a member of the list, or anybody for an empty list
        OtherMention = 2, // not in a non-empty member list
        FeedTag = 3,
    };

    int kind = 0;
    int start = 0;
    int end = 0;
    QString text; // the name of a mention, "#" and the number of a tag
    quint64 id = 0; // user id or feed number
    QVector<QRect> rects; // on-screen rectangles, for views that compute them

    bool operator==(const TagRange& other) const
    {
        return kind == other.kind && start == other.start && end == other.end && text == other.text
            && id == other.id && rects == other.rects;
    }
};
Q_DECLARE_METATYPE(TagRange)
