#pragma once

// What the tests that click a message list share: where a click lands on a
// post's tag (in a chat row, in a text browser such as the long-message
// window's), a vote message of the demo service, and the vote and profile
// windows a click opened.

#include "chat/MsgListItemDelegate.h"
#include "chat/MsgListView.h"
#include "common/TagRange.h"
#include "demo/DemoRecords.h"
#include "main/HeadWidget.h"
#include "people/ProfileDlg.h"
#include "vote/VoteWidget.h"
#include "widgets/ContentsBrowser.h"

#include <QApplication>
#include <QJsonObject>
#include <QPair>
#include <QTextCursor>
#include <QVector>

namespace listclicks {

// A point of the row's text over a post's tag, in viewport coordinates;
// (-1, -1) when the row shows none.
inline QPoint FeedTagInRow(const MsgListView& list, const QModelIndex& index)
{
    const QRect text = list.Painter()->TextRect(index);
    for (int y = text.top(); y <= text.bottom(); y += 2) {
        for (int x = text.left(); x <= text.right(); x += 2) {
            if (list.TagAt(index, QPoint(x, y)).kind == TagRange::FeedTag)
                return QPoint(x, y);
        }
    }
    return QPoint(-1, -1);
}

// The middle of the browser's first post tag that lies on one line, in
// viewport coordinates; (-1, -1) when there is none.
inline QPoint FeedTagInBrowser(const ContentsBrowser& browser)
{
    for (const TagRange& tag : browser.TagRanges()) {
        if (tag.kind != TagRange::FeedTag)
            continue;
        QTextCursor cursor(browser.document());
        cursor.setPosition(tag.start);
        const QRect first = browser.cursorRect(cursor);
        cursor.setPosition(tag.end);
        const QRect last = browser.cursorRect(cursor);
        if (first.top() == last.top())
            return first.united(last).center();
    }
    return QPoint(-1, -1);
}

// A message that carries the vote, running, as the demo service sends it.
inline DemoMessage VoteMessage(qint64 vote, qint64 creator, const QString& title)
{
    DemoMessage m;
    m.content = QStringLiteral("[Vote] ") + title;
    m.attached.insert(QStringLiteral("vote"),
                      QJsonObject { { "voteSeq", vote },
                                    { "userSeq", creator },
                                    { "title", title },
                                    { "endTime", 1924992000 },
                                    { "status", "ING" } });
    return m;
}

// The votes of the open vote windows.
inline QVector<qint64> OpenVoteWindows()
{
    QVector<qint64> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* vote = qobject_cast<VoteWidget*>(window))
            open << vote->VoteId();
    }
    return open;
}

inline void CloseVoteWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<VoteWidget*>(window))
            window->close();
    }
}

// (team, user) of the header's open profile windows.
inline QVector<QPair<qint64, qint64>> OpenProfiles(const HeadWidget& head)
{
    QVector<QPair<qint64, qint64>> open;
    for (ProfileDlg* dlg : head.ProfileDlgs())
        open << qMakePair(dlg->TeamId(), dlg->UserId());
    return open;
}

} // namespace listclicks
