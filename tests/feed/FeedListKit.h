#pragma once

// What the feed list tests share: posts as the service sends them, a shown
// feed list view of a given size, its rows' regions, and a click on one.

#include "api/records/feed_records.h"
#include "common/DateTexts.h"
#include "feed/list/FeedListItemDelegate.h"
#include "feed/list/FeedListModel.h"
#include "feed/list/FeedListView.h"

#include <QtTest>

#include <memory>

namespace feedkit {

constexpr qint64 kTeam = 1;
constexpr qint64 kGroup = 700;
constexpr qint64 kWriter = 1002;

// The moment the lists are seen at (SetDateTextsClock): a post's "n mins"
// stays the same however long a test runs, on whatever day.
inline QDateTime seenAt()
{
    return QDateTime(QDate(2026, 3, 6), QTime(10, 0));
}

inline feed_info post(qint64 feed, const QString& content = QStringLiteral("A post"), qint64 group = kGroup)
{
    feed_info f;
    f.feed = feed;
    f.team = kTeam;
    f.feedgroup = group;
    f.user = kWriter;
    f.content = content;
    f.groupname = QStringLiteral("Desktop client");
    f.created = seenAt().toSecsSinceEpoch() - 120;
    return f;
}

inline file_info picture(const QString& id, int type = 2, qint64 size = 1000)
{
    file_info f;
    f.id = id;
    f.owner = kWriter;
    f.type = type;
    f.size = size;
    f.thumbnail.host = QStringLiteral("http://127.0.0.1:1");
    f.thumbnail.path = QStringLiteral("/thumb/%1-640x400.png").arg(id);
    return f;
}

inline QVector<feed_info> page(qint64 from, int count)
{
    QVector<feed_info> feeds;
    for (int i = 0; i < count; ++i)
        feeds.append(post(from - i, QStringLiteral("Post %1").arg(from - i)));
    return feeds;
}

inline QVector<qint64> rowFeeds(const FeedListModel* model)
{
    QVector<qint64> ids;
    for (int row = 0; row < model->rowCount(); ++row)
        ids.append(model->ItemAt(model->index(row))->FeedId());
    return ids;
}

// A view on screen, its rows laid out at its width.
inline std::unique_ptr<FeedListView> shownView(int width = 600, int height = 800)
{
    auto view = std::make_unique<FeedListView>();
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setMouseTracking(true);
    view->resize(width, height);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    return view;
}

inline void list(FeedListView* view, const QVector<feed_info>& feeds)
{
    view->Model()->Clear();
    view->Model()->AppendFeeds(feeds);
    view->doItemsLayout();
}

inline QRect card(FeedListView* view, int row)
{
    return view->Delegate()->ItemRect(view->Model()->index(row));
}

inline void click(FeedListView* view, const QPoint& at)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace feedkit
