#pragma once

#include "common/TagRange.h"

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QStyledItemDelegate>
#include <QVector>

#include <memory>

class FeedListModel;
class QAbstractItemView;
struct feed_info;
struct feed_item;
struct vote_info;

// Paints every row of a feed list and gives it its size: a post as a card
// (author, group, time, the laid-out contents, "MoreView", a vote box,
// thumbnails, the attachments line, the counters and icons), the group
// summary card, the tail row. Every clickable part has a region operation;
// painting, size hints and the view's clicks all use the same ones, so what
// is drawn and what is hit coincide. Its parent is its view.
class FeedListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FeedListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // ---- regions of a post; card is ItemRect's. A null rectangle: absent.
    QRect ItemRect(const QModelIndex& index) const;
    QRect ProfileRect(const QRect& card, const QModelIndex& index) const;
    QRect NameRect(const QRect& card, const QModelIndex& index) const;
    QRect DepartmentRect(const QRect& card, const QModelIndex& index) const;
    QRect GroupNameRect(const QRect& card, const QModelIndex& index) const;
    QRect TimeRect(const QRect& card, const QModelIndex& index) const;
    QRect ContentsRect(const QRect& card, const QModelIndex& index) const;
    // The item's tags, each with the rectangles of the lines it covers.
    QVector<TagRange> TagRegions(const QRect& card, const QModelIndex& index) const;
    QRect MoreViewRect(const QRect& card, const QModelIndex& index) const;
    QRect VoteRect(const QRect& card, const QModelIndex& index) const;
    // The parts drawn inside the vote box, in the card: the icon, the title
    // line and the second line with its deadline and options (a deleted
    // vote: the icon and its one line). Empty without a vote box.
    QVector<QRect> VotePartRects(const QRect& card, const QModelIndex& index) const;
    QRect MediaRect(const QRect& card, const QModelIndex& index) const;
    QRect FilesRect(const QRect& card, const QModelIndex& index) const;
    QRect BookmarkRect(const QRect& card, const QModelIndex& index) const;
    QRect AlarmRect(const QRect& card, const QModelIndex& index) const;
    QRect LikeRect(const QRect& card, const QModelIndex& index) const;
    QRect ReplyRect(const QRect& card, const QModelIndex& index) const;
    QRect FeedNumberRect(const QRect& card, const QModelIndex& index) const;
    QRect NewWindowRect(const QRect& card, const QModelIndex& index) const;

    // ---- regions of the group card; row is the row's visual rectangle.
    QRect CardSettingRect(const QRect& row, const QModelIndex& index) const;
    QRect CardInviteRect(const QRect& row, const QModelIndex& index) const;
    QRect CardFilesRect(const QRect& row, const QModelIndex& index) const;
    QRect CardFavoriteRect(const QRect& row, const QModelIndex& index) const;
    QRect CardSubscribeRect(const QRect& row, const QModelIndex& index) const;
    struct PinEntry
    {
        QRect rect;
        qint64 feed = 0;
    };
    QRect CardPinRects(const QRect& row, const QModelIndex& index, QVector<PinEntry>* pins) const;

    // The list copy of a post's text after an in-place change: type 2 read
    // as HTML (loading nothing it names), then at most 100 UTF-16 units
    // (never half a surrogate pair) and 5 lines. True when anything was cut.
    static bool ShortenContent(int type, const QString& content, QString* out);

private:
    struct Post; // the geometry of one post card

    QAbstractItemView* View() const;
    FeedListModel* Model() const;
    feed_item* Item(const QModelIndex& index) const;
    bool Mini() const;
    // Every region of the post in the card; false without view, model or item.
    // heightOnly: only what a row's height adds up from (the size hint of
    // every row on each layout of the list); the other regions stay null.
    bool Layout(const QRect& card, const QModelIndex& index, Post* post, bool heightOnly = false) const;
    void LayoutHeader(const QRect& card, const feed_info& f, Post* post) const;
    QPoint CursorPos() const;

    void PaintPost(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                   const feed_item& item) const;
    struct VoteParts
    {
        QRect icon, title, second, options; // title and options null for a deleted vote
    };
    VoteParts LayoutVoteBox(const QRect& box, const vote_info& vote) const;
    int VoteBoxHeight(const vote_info& vote) const;
    void PaintVoteBox(QPainter* painter, const QRect& box, const feed_item& item) const;
    void PaintThumbnails(QPainter* painter, const QRect& strip, const feed_item& item) const;
    void PaintFilesLine(QPainter* painter, const QRect& line, const feed_item& item,
                        const QPoint& cursor) const;
    void PaintCounter(QPainter* painter, const QRect& rect, const QPixmap& icon, const QString& label,
                      int count, bool hover) const;
    void PaintGroupCard(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const;
    void PaintTailRow(QPainter* painter, const QRect& rect) const;
    bool HiddenPost(const feed_item& item) const;
    QRect CardButtonRect(const QRect& row, const QModelIndex& index, int which) const;
    int CounterWidth(const QPixmap& icon, const QString& label, int count) const;

    // The rows' pictures, read with the first row measured or painted: a
    // pane whose list is still empty at its first paint needs none of them.
    struct Pictures
    {
        QPixmap loading;
        QPixmap noImage;
        QPixmap defaultPhoto;
        QPixmap groupArrow;
        QPixmap bookmarkOff;
        QPixmap bookmarkOn;
        QPixmap alarm;
        QPixmap likeOff;
        QPixmap likeOn;
        QPixmap reply;
        QPixmap feedNumber;
        QPixmap newWindow;
        QPixmap newWindowHover;
        QPixmap vote;
        QPixmap voteEnded;
        QPixmap file;
        QPixmap cardTiles[9];
        QPixmap moreArrow;
    };
    const Pictures& Pics() const;
    mutable std::unique_ptr<Pictures> pictures_;

    QFont labelBoldFont_;
    QFont nameFont_;
    QFont smallFont_;
    QFont labelFont_;
    QFont cardTitleFont_;
    QFont cardSmallFont_;
};
