#pragma once

#include "api/records/feed_group_records.h"
#include "feed/list/feed_item.h"

#include <QAbstractListModel>
#include <QVector>

#include <memory>
#include <vector>

// The rows of a feed list pane: posts page by page, the tail row under the
// last page, the guide row of an empty list and a group pane's summary card.
// It serves no data roles: the painter, the view and the panes read the
// items themselves. Each post's contents are laid out once, when the row is
// set, into a document of its own that painting and hit tests reuse.
class FeedListModel : public QAbstractListModel
{
public:
    explicit FeedListModel(QObject* parent = nullptr);
    ~FeedListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // A page in page order, then one tail row (the old one goes first); an
    // empty page changes nothing. Posts are not checked for duplicates.
    void AppendFeeds(const QVector<feed_info>& feeds);
    // Newer posts, each at the same row: the page stands above in reverse
    // order. A post already listed is skipped.
    void InsertFeedsAt(int row, const QVector<feed_info>& feeds);
    void InsertItemAt(int row, const feed_item& item);
    // Copies the item's post and lists in and lays the contents out anew.
    void SetItem(const QModelIndex& index, const feed_item& item);
    // Writes a changed copy back: the post and lists, keeping the row's
    // document, tags and media flag.
    void AssignItem(const QModelIndex& index, const Feed& item);
    // After an in-place change: media flag and layout again. False when the
    // item's post is not listed or has no contents.
    bool RefreshItem(const feed_item* item);
    bool RemoveRow(int row);
    void Clear();

    feed_item* ItemAt(const QModelIndex& index) const;
    feed_item* ItemByFeed(qint64 feed) const;
    QModelIndex IndexOfFeed(qint64 feed) const;
    QModelIndex IndexOfFeedGroup(qint64 group) const;
    QModelIndex IndexOfTailRow() const;
    QTextDocument* GetDocument(const QModelIndex& index) const;
    feed_item* FirstFeedItem() const;
    feed_item* LastFeedItem() const;
    bool HasNoFeeds() const;

    // The item a record becomes (kind 1, ids split), without a layout.
    static feed_item ItemFromRecord(const feed_info& record);
    // Lays the item's contents out into the document; false for a missing
    // one or blank contents.
    static bool LayoutContents(QTextDocument* document, feed_item* item);

    // The group a group pane shows on its summary card.
    const feedgroup_info& GroupRecord() const { return groupRecord_; }
    void SetGroupRecord(const feedgroup_info& record) { groupRecord_ = record; }
    // No older post remains: the tail row stops showing its loading image.
    bool EndOfFeeds() const { return endOfFeeds_; }
    void SetEndOfFeeds(bool end) { endOfFeeds_ = end; }

private:
    // A row of the item's post and lists, its contents laid out.
    std::unique_ptr<feed_item> NewItem(const feed_item& item);
    void Fill(feed_item* stored, const feed_item& item);
    void InsertItems(int row, std::vector<std::unique_ptr<feed_item>> rows);
    void DeleteItem(feed_item* item);
    static void SetMediaFlag(feed_item* item);

    std::vector<std::unique_ptr<feed_item>> items_;
    feedgroup_info groupRecord_;
    bool endOfFeeds_ = false;
};
