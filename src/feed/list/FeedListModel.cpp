#include "feed/list/FeedListModel.h"

#include "common/AppFont.h"
#include "common/RichText.h"

#include <QTextCursor>
#include <QTextDocument>

FeedListModel::FeedListModel(QObject* parent) : QAbstractListModel(parent) { }

FeedListModel::~FeedListModel()
{
    for (const std::unique_ptr<feed_item>& item : items_)
        delete item->document;
}

int FeedListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(items_.size());
}

QVariant FeedListModel::data(const QModelIndex&, int) const
{
    return QVariant();
}

bool FeedListModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (count < 1 || row < 0 || row > rowCount())
        return false;
    beginInsertRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i)
        items_.insert(items_.begin() + row + i, std::make_unique<feed_item>());
    endInsertRows();
    return true;
}

bool FeedListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (count <= 0 || row < 0 || row + count > rowCount())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    for (int i = row; i < row + count; ++i)
        DeleteItem(items_[size_t(i)].get());
    items_.erase(items_.begin() + row, items_.begin() + row + count);
    endRemoveRows();
    return true;
}

void FeedListModel::DeleteItem(feed_item* item)
{
    delete item->document;
    item->document = nullptr;
}

feed_item FeedListModel::ItemFromRecord(const feed_info& record)
{
    feed_item item;
    item.SetRecord(record);
    return item;
}

void FeedListModel::AppendFeeds(const QVector<feed_info>& feeds)
{
    if (feeds.isEmpty())
        return;
    const QModelIndex tail = IndexOfTailRow();
    if (tail.isValid())
        removeRows(tail.row(), 1);
    std::vector<std::unique_ptr<feed_item>> rows;
    rows.reserve(size_t(feeds.size()) + 1);
    for (const feed_info& record : feeds)
        rows.push_back(NewItem(ItemFromRecord(record)));
    rows.push_back(std::make_unique<feed_item>());
    rows.back()->kind = feed_item::TailRow;
    InsertItems(rowCount(), std::move(rows));
}

std::unique_ptr<feed_item> FeedListModel::NewItem(const feed_item& item)
{
    auto stored = std::make_unique<feed_item>();
    Fill(stored.get(), item);
    return stored;
}

void FeedListModel::InsertItems(int row, std::vector<std::unique_ptr<feed_item>> rows)
{
    if (rows.empty() || row < 0 || row > rowCount())
        return;
    // The rows are complete before the views hear of them: a view measures
    // each inserted row once.
    beginInsertRows(QModelIndex(), row, row + int(rows.size()) - 1);
    items_.insert(items_.begin() + row, std::make_move_iterator(rows.begin()),
                  std::make_move_iterator(rows.end()));
    endInsertRows();
}

void FeedListModel::InsertFeedsAt(int row, const QVector<feed_info>& feeds)
{
    for (const feed_info& record : feeds) {
        if (IndexOfFeed(record.feed).isValid())
            continue;
        InsertItemAt(row, ItemFromRecord(record));
    }
}

void FeedListModel::InsertItemAt(int row, const feed_item& item)
{
    std::vector<std::unique_ptr<feed_item>> rows;
    rows.push_back(NewItem(item));
    InsertItems(row, std::move(rows));
}

void FeedListModel::AssignItem(const QModelIndex& index, const Feed& item)
{
    feed_item* stored = ItemAt(index);
    if (!stored)
        return;
    static_cast<Feed&>(*stored) = item;
}

void FeedListModel::SetItem(const QModelIndex& index, const feed_item& item)
{
    feed_item* stored = ItemAt(index);
    if (stored)
        Fill(stored, item);
}

void FeedListModel::Fill(feed_item* stored, const feed_item& item)
{
    static_cast<Feed&>(*stored) = static_cast<const Feed&>(item);
    delete stored->document;
    stored->document = new QTextDocument(this);
    LayoutContents(stored->document, stored);
    SetMediaFlag(stored);
}

void FeedListModel::SetMediaFlag(feed_item* item)
{
    for (const file_info& file : item->feed.files) {
        if (file.type == 2 || file.type == 3) {
            item->hasMedia = 1;
            return;
        }
    }
}

bool FeedListModel::LayoutContents(QTextDocument* document, feed_item* item)
{
    if (!document || !item)
        return false;
    item->tagRanges.clear();
    document->clear();
    if (item->feed.content.trimmed().isEmpty())
        return false;
    document->setDocumentMargin(0);
    document->setDefaultFont(AppFont(document).SetPointSize(10, true).ToFont());
    document->setPlainText(item->feed.content);
    InsertEmojiImages(document, 13, 13);
    ConvertTagMarkup(document, item->tagUsers, &item->tagRanges);
    LinkifyDocumentUrls(document);
    MarkTagRanges(document, item->tagRanges);
    if (item->feed.isTruncated) {
        QTextCursor cursor(document);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("..."), QTextCharFormat());
    }
    return true;
}

bool FeedListModel::RefreshItem(const feed_item* item)
{
    if (!item)
        return false;
    feed_item* stored = ItemByFeed(item->FeedId());
    if (!stored)
        return false;
    stored->hasMedia = 0;
    SetMediaFlag(stored);
    if (!stored->document)
        stored->document = new QTextDocument(this);
    return LayoutContents(stored->document, stored);
}

bool FeedListModel::RemoveRow(int row)
{
    return removeRows(row, 1);
}

void FeedListModel::Clear()
{
    beginResetModel();
    for (const std::unique_ptr<feed_item>& item : items_)
        DeleteItem(item.get());
    items_.clear();
    endOfFeeds_ = false;
    endResetModel();
}

feed_item* FeedListModel::ItemAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= rowCount())
        return nullptr;
    return items_[size_t(index.row())].get();
}

feed_item* FeedListModel::ItemByFeed(qint64 feed) const
{
    const QModelIndex found = IndexOfFeed(feed);
    return found.isValid() ? items_[size_t(found.row())].get() : nullptr;
}

QModelIndex FeedListModel::IndexOfFeed(qint64 feed) const
{
    if (feed == 0)
        return QModelIndex();
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i]->feed.feed == feed)
            return index(int(i));
    }
    return QModelIndex();
}

QModelIndex FeedListModel::IndexOfFeedGroup(qint64 group) const
{
    if (group == 0)
        return QModelIndex();
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i]->feed.feed != 0 && items_[i]->feed.feedgroup == group)
            return index(int(i));
    }
    return QModelIndex();
}

QModelIndex FeedListModel::IndexOfTailRow() const
{
    // From the end, where the tail row stands.
    for (size_t i = items_.size(); i-- > 0;) {
        if (items_[i]->kind == feed_item::TailRow)
            return index(int(i));
    }
    return QModelIndex();
}

QTextDocument* FeedListModel::GetDocument(const QModelIndex& index) const
{
    const feed_item* item = ItemAt(index);
    return item ? item->document : nullptr;
}

feed_item* FeedListModel::FirstFeedItem() const
{
    for (const std::unique_ptr<feed_item>& item : items_) {
        if (item->feed.feed != 0)
            return item.get();
    }
    return nullptr;
}

feed_item* FeedListModel::LastFeedItem() const
{
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if ((*it)->feed.feed != 0)
            return it->get();
    }
    return nullptr;
}

bool FeedListModel::HasNoFeeds() const
{
    return FirstFeedItem() == nullptr;
}
