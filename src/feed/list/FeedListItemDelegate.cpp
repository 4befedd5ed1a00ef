#include "feed/list/FeedListItemDelegate.h"

#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/ListTexts.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "feed/list/FeedListGuideItemWidget.h"
#include "feed/list/FeedListModel.h"
#include "feed/list/FeedListView.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/PixPool.h"

#include <QAbstractTextDocumentLayout>
#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsBlurEffect>
#include <QPainter>
#include <QPixmapCache>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QtMath>

namespace {

// A paint that starts inside another (a look-up that runs the event loop)
// draws nothing; the row is painted again on the next update.
bool paintingNow = false;

// A post's HTML read for its text only: a bare QTextDocument would load the
// local files its <img> and style sheets name.
class InertDocument : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

struct PaintGuard
{
    PaintGuard() { paintingNow = true; }
    ~PaintGuard() { paintingNow = false; }
};

const QColor kGreyText(100, 100, 100);
const QColor kHover(160, 160, 160, 100);

enum CardTile {
    FavoriteNormal,
    FavoriteHover,
    FavoriteOn,
    FilesNormal,
    FilesHover,
    InviteNormal,
    InviteHover,
    SettingNormal,
    SettingHover
};

enum CardButton { SettingButton, InviteButton, FilesButton, FavoriteButton };

// Shared by every delegate: the last cover blurred and its blurred pixmap,
// and the four state icons of the card.
struct CardCache
{
    QImage cover;
    QPixmap blurred;
    QPixmap posts, members, privateGroup, publicGroup;
    bool iconsLoaded = false;
};

CardCache& cardCache()
{
    static CardCache cache;
    return cache;
}

QRect nullRect()
{
    return QRect();
}

QRect textBounds(const QFont& font, const QRect& area, int flags, const QString& text)
{
    QRect r = TextBoundingRect(font, area, flags, text);
    if (r.height() <= 0)
        r = QRect(area.left(), area.top(), 0, QFontMetrics(font).height());
    return r;
}

// A picture cut to fill the box, scaled once for every paint of it (a
// smooth scale of each thumbnail on each paint costs a screen more than
// the rest of it).
QPixmap filledPixmap(const QPixmap& pixmap, int width, int height)
{
    const QString key
        = QStringLiteral("feed-list-fill/%1/%2x%3").arg(pixmap.cacheKey()).arg(width).arg(height);
    QPixmap filled;
    if (!QPixmapCache::find(key, &filled)) {
        filled = ScalePixmapToFill(pixmap, width, height);
        QPixmapCache::insert(key, filled);
    }
    return filled;
}

bool groupHidesMarks(const FeedListModel* model)
{
    const feedgroup_info& group = model->GroupRecord();
    return group.ispublic && !group.issubscribed;
}

bool deletedVote(const vote_info& vote)
{
    return vote.status == QLatin1String("NO");
}

} // namespace

struct FeedListItemDelegate::Post
{
    QRect card, photo, name, department, group, time, contents;
    QRect moreView, vote, media, files, bookmark, alarm, like, reply, feedNumber, newWindow;
    QString userName, departmentName, groupText;
    QString photoUrl;
};

FeedListItemDelegate::FeedListItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    auto* widget = qobject_cast<QWidget*>(parent);
    if (widget) {
        labelBoldFont_ = AppFont(widget).SetPointSize(9, true).SetBold(true).ToFont();
        nameFont_ = AppFont(widget).SetPointSize(10, true).SetBold(true).ToFont();
        smallFont_ = AppFont(widget).SetPointSize(8, true).ToFont();
        labelFont_ = AppFont(widget).SetPointSize(9, true).ToFont();
        cardTitleFont_ = AppFont(widget).SetPointSize(11, true).SetBold(true).ToFont();
        cardSmallFont_ = AppFont(widget).SetPointSize(8, true).ToFont();
    }
}

const FeedListItemDelegate::Pictures& FeedListItemDelegate::Pics() const
{
    if (!pictures_) {
        auto made = std::make_unique<Pictures>();
        Pictures& p = *made;
        p.loading = ShrinkPixmapToFit(ResourcePixmap(QStringLiteral("loading.png")),
                                      QSize(DpiScaled(30), DpiScaled(30)));
        p.noImage = ResourcePixmap(QStringLiteral("img_none.png"));
        p.defaultPhoto = ResourcePixmap(QStringLiteral("img_profile.png"));
        p.groupArrow = ResourcePixmap(QStringLiteral("img_arrow.png"));
        p.bookmarkOff = ResourcePixmap(QStringLiteral("btn_bookmark.png"), QRect(0, 0, 13, 18));
        p.bookmarkOn = ResourcePixmap(QStringLiteral("btn_bookmark.png"), QRect(14, 0, 13, 18));
        p.alarm = ResourcePixmap(QStringLiteral("btn_alarm.png"), QRect(17, 0, 16, 16));
        p.likeOff = ResourcePixmap(QStringLiteral("btn_feed.png"), QRect(0, 0, 16, 16));
        p.likeOn = ResourcePixmap(QStringLiteral("btn_feed.png"), QRect(0, 17, 16, 16));
        p.reply = ResourcePixmap(QStringLiteral("btn_feed.png"), QRect(0, 34, 16, 16));
        p.feedNumber = ResourcePixmap(QStringLiteral("btn_feed.png"), QRect(0, 51, 16, 16));
        p.newWindow = ResourcePixmap(QStringLiteral("btn_popup.png"), QRect(0, 0, 16, 16));
        p.newWindowHover = ResourcePixmap(QStringLiteral("btn_popup.png"), QRect(17, 0, 16, 16));
        p.vote = ResourcePixmap(QStringLiteral("img_vote.png"));
        p.voteEnded = ResourcePixmap(QStringLiteral("img_delete_vote.png"));
        p.file = ResourcePixmap(QStringLiteral("icon_file.png"));
        const QPoint tiles[9] = { { 0, 0 },  { 33, 0 },  { 66, 0 }, { 0, 33 }, { 33, 33 },
                                  { 0, 66 }, { 33, 66 }, { 0, 99 }, { 33, 99 } };
        for (int i = 0; i < 9; ++i)
            p.cardTiles[i] = ResourcePixmap(QStringLiteral("btn_cover.png"), QRect(tiles[i], QSize(32, 32)));
        p.moreArrow = ResourcePixmap(QStringLiteral("btn_profile_more.png"));
        pictures_ = std::move(made);
    }
    return *pictures_;
}

QAbstractItemView* FeedListItemDelegate::View() const
{
    return qobject_cast<QAbstractItemView*>(parent());
}

FeedListModel* FeedListItemDelegate::Model() const
{
    const QAbstractItemView* view = View();
    return view ? dynamic_cast<FeedListModel*>(view->model()) : nullptr;
}

feed_item* FeedListItemDelegate::Item(const QModelIndex& index) const
{
    const FeedListModel* model = Model();
    return model && index.isValid() ? model->ItemAt(index) : nullptr;
}

bool FeedListItemDelegate::Mini() const
{
    UserConfig* settings = UserConfig::instance();
    return settings && settings->GetGroupFeedMini();
}

QPoint FeedListItemDelegate::CursorPos() const
{
    const QAbstractItemView* view = View();
    return view ? view->viewport()->mapFromGlobal(QCursor::pos()) : QPoint(-1, -1);
}

// ---------------------------------------------------------------- post geometry

namespace {

// The compact view shows a post's first line whole, descenders and all, in
// whatever font and resolution it is laid out at.
int FirstLineHeight(QTextDocument* document)
{
    const QTextBlock first = document->firstBlock();
    const QTextLayout* layout = first.isValid() ? first.layout() : nullptr;
    if (layout && layout->lineCount() > 0)
        return qCeil(layout->lineAt(0).height());
    return QFontMetrics(document->defaultFont()).height();
}

} // namespace

// The author's line and the time: the name, department and group boxes.
void FeedListItemDelegate::LayoutHeader(const QRect& card, const feed_info& f, Post* post) const
{
    TeamPool* pool = TeamPool::instance();
    QWidget* viewport = View()->viewport();
    const user_info& user = pool->GetUser(quint64(f.team), quint64(f.user), 0, viewport);
    post->userName = user.name;
    post->photoUrl = user.profile_image;
    post->departmentName = pool->GetDepartmentName(quint64(f.team), quint64(user.department_index));
    // The name, the department, the group's arrow and name end before the
    // marks at the card's top right (the bookmark, a pushed post's alarm;
    // Layout), as large as the screen makes them.
    const int marks = 16 + Pics().bookmarkOff.width() + (f.push ? 10 + Pics().alarm.width() : 0);
    const int right = card.right() - marks - DpiScaled(5);
    const QRect nameArea(QPoint(post->photo.right() + 10, card.top() + 15),
                         QPoint(right, card.top() + 15 + post->photo.height() - 1));
    post->name = textBounds(nameFont_, nameArea, Qt::AlignLeft | Qt::AlignTop, post->userName);
    post->name.setRight(qMin(post->name.right(), right));
    if (post->departmentName.trimmed().isEmpty()) {
        post->department = post->name;
    } else {
        const QRect area(QPoint(post->name.right() + 5, post->name.top()), QPoint(right, post->name.bottom()));
        post->department
            = textBounds(smallFont_, area, Qt::AlignLeft | Qt::AlignVCenter, post->departmentName);
        if (post->department.width() > card.width() / 4)
            post->department.setWidth(card.width() / 4);
        post->department.setRight(qMin(post->department.right(), right));
    }
    post->group = post->department;
    if (!f.groupname.isEmpty()) {
        const int arrow = Pics().groupArrow.width() + 10;
        const QRect area(QPoint(post->department.right(), post->name.top()),
                         QPoint(right - arrow, post->name.bottom()));
        post->groupText = ElidedText(nameFont_, f.groupname, Qt::ElideRight, qMax(0, area.width()));
        post->group = textBounds(nameFont_, area, Qt::AlignLeft | Qt::AlignTop, post->groupText);
        post->group.setRight(post->group.right() + arrow);
    }
    const QRect timeArea(QPoint(post->name.left() + 5, post->name.bottom() + 10),
                         QPoint(card.right() - 15, post->name.bottom() + 10 + post->name.height() - 1));
    post->time = textBounds(smallFont_, timeArea, Qt::AlignLeft | Qt::AlignTop, RelativeTimeText(f.created));
}

bool FeedListItemDelegate::Layout(const QRect& card, const QModelIndex& index, Post* post,
                                  bool heightOnly) const
{
    const QAbstractItemView* view = View();
    const FeedListModel* model = Model();
    feed_item* item = Item(index);
    if (!view || !model || !item)
        return false;
    const feed_info& f = item->feed;
    const bool mini = Mini();
    post->card = card;
    post->photo = QRect(card.left() + 15, card.top() + 15, DpiScaled(40), DpiScaled(40));
    if (!heightOnly)
        LayoutHeader(card, f, post);

    const int left = post->photo.right() + 10;
    const int top = post->photo.bottom() + 10;
    QRect base(left, top, card.right() - 15 - left + 1, 0);
    if (QTextDocument* document = item->document) {
        const qreal width = card.right() - 15 - left + 1;
        if (document->textWidth() != width)
            document->setTextWidth(width);
        post->contents = document->documentLayout()
                             ->frameBoundingRect(document->rootFrame())
                             .translated(left, top)
                             .toAlignedRect();
        if (mini)
            post->contents.setHeight(FirstLineHeight(document));
        base = post->contents;
    }
    auto below = [&base, &card](int height) {
        return QRect(QPoint(base.left(), base.bottom() + 10),
                     QPoint(card.right() - 15, base.bottom() + 10 + height - 1));
    };
    if (!mini && f.isTruncated) {
        post->moreView
            = textBounds(labelBoldFont_, below(1000), Qt::AlignLeft | Qt::AlignTop, tr("MoreView"));
        base = post->moreView;
    }
    if (!f.vote.title.isEmpty() && f.vote.endTime != 0) {
        post->vote = below(VoteBoxHeight(f.vote));
        base = post->vote;
    }
    if (!mini && item->hasMedia == 1) {
        post->media = below(DpiScaled(80));
        base = post->media;
    }
    if (f.filecount > 0) {
        post->files = below(40);
        base = post->files;
    }
    if (heightOnly) {
        if (!mini)
            post->like = QRect(base.left(), base.bottom() + 10, 1, Pics().likeOff.height());
        return true;
    }
    if (!groupHidesMarks(model)) {
        post->bookmark = QRect(QPoint(0, 0), Pics().bookmarkOff.size());
        post->bookmark.moveTopRight(QPoint(card.right() - 16, card.top() + 10));
        if (f.push) {
            post->alarm = QRect(QPoint(0, 0), Pics().alarm.size());
            post->alarm.moveTopLeft(
                QPoint(post->bookmark.left() - Pics().alarm.width() - 10, card.top() + 10));
        }
    }
    if (!mini) {
        // The counters and the post's number end before the open-in-window
        // icon; in a narrow column the counters start under the photo, and
        // the number is left out where it has no room.
        if (f.feed != 0) {
            post->newWindow = QRect(QPoint(0, 0), Pics().newWindow.size());
            post->newWindow.moveBottomRight(QPoint(card.right() - 15, card.bottom() - 10));
        }
        const int end = f.feed != 0 ? post->newWindow.left() - DpiScaled(5) : card.right() - 15;
        int likeWidth = CounterWidth(Pics().likeOff, tr("like"), f.likecount);
        int replyWidth = CounterWidth(Pics().reply, tr("reply"), f.replycount);
        const int start = base.left() + likeWidth + 10 + replyWidth > end ? post->photo.left() : base.left();
        // Narrower still, the counters keep their icons and numbers and
        // leave out their words (PaintCounter reads that from the width).
        if (start + likeWidth + 10 + replyWidth > end) {
            likeWidth = CounterWidth(Pics().likeOff, QString(), f.likecount);
            replyWidth = CounterWidth(Pics().reply, QString(), f.replycount);
        }
        post->like = QRect(start, base.bottom() + 10, likeWidth, Pics().likeOff.height());
        post->reply = QRect(post->like.right() + 10, post->like.top(), replyWidth, Pics().reply.height());
        if (f.feed != 0) {
            const QRect area(QPoint(post->reply.right() + 10, post->like.top()),
                             QPoint(end, post->like.top() + Pics().feedNumber.height() - 1));
            const QRect text = TextBoundingRect(labelFont_, QRect(area.topLeft(), QSize(10000, area.height())),
                                                Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("#%1").arg(f.feed));
            const int width = Pics().feedNumber.width() + 8 + text.width();
            if (width <= area.width())
                post->feedNumber = QRect(area.left(), area.top(), width, Pics().feedNumber.height());
        }
    }
    return true;
}

int FeedListItemDelegate::CounterWidth(const QPixmap& icon, const QString& label, int count) const
{
    const QString text = QStringLiteral("%1 %2").arg(label).arg(count);
    return icon.width() + 8 + QFontMetrics(labelBoldFont_).horizontalAdvance(text);
}

QRect FeedListItemDelegate::ItemRect(const QModelIndex& index) const
{
    const QAbstractItemView* view = View();
    if (!view || !index.isValid())
        return nullRect();
    return view->visualRect(index).adjusted(5, 4, -5, -4);
}

#define FEED_REGION(Name, member)                                                                            \
    QRect FeedListItemDelegate::Name(const QRect& card, const QModelIndex& index) const                      \
    {                                                                                                        \
        Post post;                                                                                           \
        return Layout(card, index, &post) ? post.member : nullRect();                                        \
    }

QVector<QRect> FeedListItemDelegate::VotePartRects(const QRect& card, const QModelIndex& index) const
{
    Post post;
    const feed_item* item = Item(index);
    if (!item || !Layout(card, index, &post) || post.vote.isNull())
        return {};
    const VoteParts parts = LayoutVoteBox(post.vote, item->feed.vote);
    QVector<QRect> rects;
    for (const QRect& r : { parts.icon, parts.title, parts.second, parts.options }) {
        if (!r.isNull())
            rects.append(r);
    }
    return rects;
}

FEED_REGION(ProfileRect, photo)
FEED_REGION(NameRect, name)
FEED_REGION(DepartmentRect, department)
FEED_REGION(GroupNameRect, group)
FEED_REGION(TimeRect, time)
FEED_REGION(ContentsRect, contents)
FEED_REGION(MoreViewRect, moreView)
FEED_REGION(VoteRect, vote)
FEED_REGION(MediaRect, media)
FEED_REGION(FilesRect, files)
FEED_REGION(BookmarkRect, bookmark)
FEED_REGION(AlarmRect, alarm)
FEED_REGION(LikeRect, like)
FEED_REGION(ReplyRect, reply)
FEED_REGION(FeedNumberRect, feedNumber)
FEED_REGION(NewWindowRect, newWindow)

#undef FEED_REGION

QVector<TagRange> FeedListItemDelegate::TagRegions(const QRect& card, const QModelIndex& index) const
{
    Post post;
    const feed_item* item = Item(index);
    if (!item || !Layout(card, index, &post) || !item->document)
        return {};
    QVector<TagRange> tags = item->tagRanges;
    for (TagRange& tag : tags) {
        tag.rects.clear();
        RangeLineRects(item->document, tag.start, tag.end, &tag.rects);
        for (QRect& r : tag.rects)
            r.translate(post.contents.topLeft());
    }
    return tags;
}

// ---------------------------------------------------------------- painting

void FeedListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    if (paintingNow)
        return;
    PaintGuard guard;
    if (!option.rect.isValid() || !option.widget || !index.isValid() || !View() || !Model())
        return;
    const feed_item* item = Item(index);
    if (!item)
        return;
    switch (item->kind) {
    case feed_item::GroupCardRow:
        PaintGroupCard(painter, option, index);
        break;
    case feed_item::TailRow:
        PaintTailRow(painter, option.rect);
        break;
    case feed_item::GuideRow:
        break;
    default:
        PaintPost(painter, option, index, *item);
        break;
    }
}

void FeedListItemDelegate::PaintPost(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index, const feed_item& item) const
{
    Post post;
    if (!Layout(ItemRect(index), index, &post))
        return;
    const feed_info& f = item.feed;
    const bool hover = option.state & QStyle::State_MouseOver;
    const QPoint cursor = CursorPos();
    auto highlight = [painter, hover, &cursor](const QRect& r, bool always = false) {
        if ((hover || always) && r.contains(cursor))
            painter->fillRect(r, kHover);
    };
    painter->save();
    painter->fillRect(post.card,
                      (option.state & QStyle::State_Selected) ? AccentLightColor : QColor(Qt::white));
    painter->setPen(LineColor);
    painter->drawRect(post.card.adjusted(0, 0, -1, -1));

    QPixmap photo = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(post.photoUrl, 80));
    DrawRoundPixmap(
        painter, post.photo,
        filledPixmap(photo.isNull() ? Pics().defaultPhoto : photo, post.photo.width(), post.photo.height()));

    DrawTextInRectWithFont(painter, post.name, Qt::AlignLeft | Qt::AlignTop, post.userName, nameFont_,
                           Qt::black, true, false);
    highlight(post.name);
    if (!post.departmentName.trimmed().isEmpty() && post.department.width() > 0)
        DrawTextInRectWithFont(painter, post.department, Qt::AlignLeft | Qt::AlignVCenter,
                               post.departmentName, smallFont_, kGreyText, true, false);
    if (!f.groupname.isEmpty()) {
        const QRect& g = post.group;
        painter->drawPixmap(g.left() + 5, (g.top() + g.bottom()) / 2 - Pics().groupArrow.height() / 2 + 1,
                            Pics().groupArrow);
        const QRect text(QPoint(g.left() + 5 + Pics().groupArrow.width() + 5, g.top()), g.bottomRight());
        DrawTextInRectWithFont(painter, text, Qt::AlignLeft | Qt::AlignTop, post.groupText, nameFont_,
                               Qt::black, true, false);
        highlight(text);
    }
    DrawTextInRectWithFont(painter, post.time, Qt::AlignLeft | Qt::AlignTop, RelativeTimeText(f.created),
                           smallFont_, kGreyText, false, false);

    if (item.document && post.contents.isValid()) {
        painter->save();
        painter->translate(post.contents.topLeft());
        DrawTextDocument(painter, item.document, DefaultTextColor,
                         QRectF(0, 0, post.contents.width(), post.contents.height()));
        painter->restore();
        if (post.contents.contains(cursor)) {
            for (const TagRange& tag : TagRegions(post.card, index)) {
                if (RectsContainPoint(tag.rects, cursor)) {
                    for (const QRect& r : tag.rects)
                        painter->fillRect(r, kHover);
                }
            }
        }
    }
    if (!post.moreView.isNull()) {
        DrawTextInRectWithFont(painter, post.moreView, Qt::AlignLeft | Qt::AlignTop, tr("MoreView"),
                               labelBoldFont_, AccentColor, false, false);
        highlight(post.moreView, true);
    }
    if (!post.vote.isNull())
        PaintVoteBox(painter, post.vote, item);
    if (!post.media.isNull())
        PaintThumbnails(painter, post.media, item);
    if (!post.files.isNull())
        PaintFilesLine(painter, post.files, item, cursor);
    if (!post.bookmark.isNull())
        painter->drawPixmap(post.bookmark.topLeft(),
                            f.bookmark != 0 ? Pics().bookmarkOn : Pics().bookmarkOff);
    if (!post.alarm.isNull())
        painter->drawPixmap(post.alarm.topLeft(), Pics().alarm);
    if (!post.like.isNull()) {
        const QString label = post.like.width() >= CounterWidth(Pics().likeOff, tr("like"), f.likecount)
            ? tr("like")
            : QString();
        PaintCounter(painter, post.like, f.liked ? Pics().likeOn : Pics().likeOff, label, f.likecount,
                     hover && post.like.adjusted(-1, -1, 1, 1).contains(cursor));
    }
    if (!post.reply.isNull()) {
        const QString label = post.reply.width() >= CounterWidth(Pics().reply, tr("reply"), f.replycount)
            ? tr("reply")
            : QString();
        PaintCounter(painter, post.reply, Pics().reply, label, f.replycount,
                     hover && post.reply.adjusted(-1, -1, 1, 1).contains(cursor));
    }
    if (!post.feedNumber.isNull()) {
        const QRect& r = post.feedNumber;
        painter->drawPixmap(r.left(), r.top(), Pics().feedNumber);
        DrawTextInRectWithFont(
            painter, QRect(QPoint(r.left() + Pics().feedNumber.width() + 8, r.top()), r.bottomRight()),
            Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("#%1").arg(f.feed), labelFont_, Qt::black, false,
            false);
        if (hover && r.adjusted(-1, -1, 1, 1).contains(cursor))
            painter->fillRect(r.adjusted(-1, -1, 1, 1), kHover);
    }
    if (!post.newWindow.isNull()) {
        const bool over = hover && post.newWindow.adjusted(-1, -1, 1, 1).contains(cursor);
        painter->drawPixmap(post.newWindow.topLeft(), over ? Pics().newWindowHover : Pics().newWindow);
    }
    painter->restore();
}

void FeedListItemDelegate::PaintCounter(QPainter* painter, const QRect& rect, const QPixmap& icon,
                                        const QString& label, int count, bool hover) const
{
    painter->drawPixmap(rect.left(), rect.top(), icon);
    const QRect text(QPoint(rect.left() + icon.width() + 8, rect.top()), rect.bottomRight());
    const QRect drawn = DrawTextInRectWithFont(painter, text, Qt::AlignLeft | Qt::AlignVCenter, label,
                                               labelFont_, Qt::black, false, true);
    const int from = drawn.isNull() ? text.left() : drawn.right() + 1;
    DrawTextInRectWithFont(painter, QRect(QPoint(from, rect.top()), QPoint(rect.right() + 20, rect.bottom())),
                           Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(" %1").arg(count), labelBoldFont_,
                           AccentColor, false, false);
    if (hover)
        painter->fillRect(rect.adjusted(-1, -1, 1, 1), kHover);
}

FeedListItemDelegate::VoteParts FeedListItemDelegate::LayoutVoteBox(const QRect& box,
                                                                    const vote_info& vote) const
{
    VoteParts parts;
    if (deletedVote(vote)) {
        parts.icon = QRect(
            QPoint(box.left() + DpiScaled(10), box.top() + (box.height() - Pics().voteEnded.height()) / 2),
            Pics().voteEnded.size());
        parts.second = QRect(QPoint(parts.icon.right() + 1 + DpiScaled(9), parts.icon.top()),
                             QPoint(box.right() - DpiScaled(10) - 1, parts.icon.bottom()));
        return parts;
    }
    parts.icon = QRect(QPoint(box.left() + DpiScaled(10), box.top() + DpiScaled(10)), Pics().vote.size());
    parts.title = QRect(QPoint(parts.icon.right() + 1 + DpiScaled(9), parts.icon.top()),
                        QPoint(box.right() - DpiScaled(10) - 1, parts.icon.bottom()));
    parts.second = QRect(QPoint(parts.icon.left(), parts.title.bottom() + 1 + DpiScaled(5)),
                         QPoint(parts.icon.left() + box.width() - 1 - 2 * DpiScaled(16),
                                parts.title.bottom() + 1 + DpiScaled(5) + parts.title.height() - 1));
    // The options follow the deadline on its line, up to the box's margin.
    parts.options
        = QRect(parts.second.topLeft(), QPoint(box.right() - DpiScaled(10) - 1, parts.second.bottom()));
    return parts;
}

// A deleted vote's one line fits the box as built; the other two lines,
// each as tall as the icon, get the box's margin under them too.
int FeedListItemDelegate::VoteBoxHeight(const vote_info& vote) const
{
    const int lines = deletedVote(vote)
        ? 0
        : LayoutVoteBox(QRect(0, 0, 1000, 0), vote).second.bottom() + 1 + DpiScaled(10);
    return qMax(DpiScaled(65), lines);
}

void FeedListItemDelegate::PaintVoteBox(QPainter* painter, const QRect& box, const feed_item& item) const
{
    const vote_info& vote = item.feed.vote;
    const QColor optionGrey(119, 119, 119);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    painter->fillRect(box, QColor(244, 245, 246));
    const VoteParts parts = LayoutVoteBox(box, vote);
    if (deletedVote(vote)) {
        painter->drawPixmap(parts.icon.topLeft(), Pics().voteEnded);
        DrawTextInRect(painter, parts.second, flags, tr("Deleted votes."), 10, true, Qt::black, true, false);
        return;
    }
    const bool ended = vote.status == QLatin1String("END");
    painter->drawPixmap(parts.icon.topLeft(), ended ? Pics().voteEnded : Pics().vote);
    DrawTextInRect(painter, parts.title, flags, tr("[Vote] %0").arg(vote.title), 10, true, Qt::black, true,
                   false);
    if (ended) {
        DrawTextInRect(painter, parts.second, flags, tr("Vote has been ended. Check out the results."), 9,
                       true, optionGrey, true, false);
        return;
    }
    const QString deadline = tr("%0 deadline").arg(DateTimeText(vote.endTime));
    const QRect drawn
        = DrawTextInRect(painter, parts.second, flags, deadline, 9, true, optionGrey, true, true);
    QStringList options;
    for (const vote_option_info& o : vote.voteOptionInfoList) {
        if (o.status != QLatin1String("YES"))
            continue;
        if (o.optionType == QLatin1String("ITEM_ADD"))
            options << tr("Optional items Available");
        else if (o.optionType == QLatin1String("MULTI_CHOICE"))
            options << tr("MultiChoice");
        else if (o.optionType == QLatin1String("ANONYMOUS"))
            options << tr("AnonymousVote");
    }
    const QString joined = ListText(options);
    if (joined.isEmpty() || drawn.isNull())
        return;
    const int x = drawn.right() + DpiScaled(10);
    painter->save();
    painter->setPen(Qt::gray);
    painter->drawLine(x, drawn.top() + DpiScaled(4), x, drawn.bottom() - DpiScaled(4));
    painter->restore();
    DrawTextInRect(
        painter, QRect(QPoint(x + DpiScaled(10), drawn.top()), QPoint(parts.options.right(), drawn.bottom())),
        flags, joined, 9, true, optionGrey, true, false);
}

void FeedListItemDelegate::PaintThumbnails(QPainter* painter, const QRect& strip, const feed_item& item) const
{
    const int side = DpiScaled(80);
    QRect slot(strip.topLeft(), QSize(side, side));
    int drawn = 0;
    PixPool* pool = PixPool::Instance();
    for (const file_info& file : item.feed.files) {
        if (file.type != 2 && file.type != 3)
            continue;
        const QRect next = slot.translated(side + 5, 0);
        if (!strip.contains(next))
            break;
        QPixmap pixmap;
        if (file.owner == -1 || file.id == QLatin1String("-1")) {
            pixmap = Pics().noImage;
        } else {
            const QString url = PixPool::ImageUrl(file.thumbnail.host, file.thumbnail.path, 300);
            if (!url.isEmpty() && pool->Contains(url))
                pixmap = pool->GetPixmap(url);
        }
        if (pixmap.isNull()) {
            painter->drawPixmap(slot.left() + (slot.width() - Pics().loading.width()) / 2,
                                slot.top() + (slot.height() - Pics().loading.height()) / 2, Pics().loading);
        } else {
            painter->drawPixmap(slot.topLeft(), filledPixmap(pixmap, side, side));
            if (file.type == 3)
                DrawVideoPlayIcon(painter, slot, -1, -1);
        }
        ++drawn;
        slot = next;
    }
    const int more = item.feed.mediacount - drawn;
    if (more >= 1 && slot.isValid()) {
        const QString text = QStringLiteral("+ %1").arg(more);
        QRect bounds = TextBoundingRect(labelBoldFont_, slot, Qt::AlignLeft | Qt::AlignTop, text);
        bounds.moveCenter(slot.center());
        DrawTextInRectWithFont(painter, bounds, Qt::AlignLeft | Qt::AlignTop, text, labelBoldFont_,
                               AccentColor, false, false);
    }
}

void FeedListItemDelegate::PaintFilesLine(QPainter* painter, const QRect& line, const feed_item& item,
                                          const QPoint& cursor) const
{
    const int iconTop = (line.top() + line.bottom()) / 2 - (Pics().file.height() - 1) / 2;
    painter->drawPixmap(line.left() + 10, iconTop, Pics().file);
    const QRect label(QPoint(line.left() + 10 + Pics().file.width() + 10, line.top()), line.bottomRight());
    const QRect drawn = DrawTextInRectWithFont(painter, label, Qt::AlignLeft | Qt::AlignVCenter,
                                               tr("Total files :"), labelFont_, kGreyText, false, true);
    const int from = drawn.isNull() ? label.left() : drawn.right() + 1;
    DrawTextInRectWithFont(painter, QRect(QPoint(from, line.top()), line.bottomRight()),
                           Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(" %1").arg(item.feed.filecount),
                           labelBoldFont_, AccentColor, false, false);
    DrawRoundedRect(painter, QColor(200, 200, 200), 1, 2, line,
                    line.contains(cursor) ? QColor(250, 250, 250, 100) : QColor());
}

void FeedListItemDelegate::PaintTailRow(QPainter* painter, const QRect& rect) const
{
    painter->fillRect(rect, LightFillColor);
    const FeedListModel* model = Model();
    if (model && model->EndOfFeeds())
        return;
    painter->drawPixmap((rect.left() + rect.right()) / 2 - Pics().loading.width() / 2,
                        (rect.top() + rect.bottom()) / 2 - Pics().loading.height() / 2, Pics().loading);
}

// ---------------------------------------------------------------- group card

QRect FeedListItemDelegate::CardButtonRect(const QRect& row, const QModelIndex& index, int which) const
{
    const feed_item* item = Item(index);
    if (!item || item->kind != feed_item::GroupCardRow || groupHidesMarks(Model()))
        return nullRect();
    QRect r(QPoint(0, 0), Pics().cardTiles[SettingNormal].size());
    r.moveTopRight(QPoint(row.right() - 10, row.top() + 10));
    const Pictures& pics = Pics();
    const QPixmap* widths[]
        = { &pics.cardTiles[InviteNormal], &pics.cardTiles[FilesNormal], &pics.cardTiles[FavoriteNormal] };
    for (int i = 0; i < which; ++i) {
        const QSize size = widths[i]->size();
        r = QRect(QPoint(r.left() - size.width() - 5, row.top() + 10), size);
    }
    return r;
}

QRect FeedListItemDelegate::CardSettingRect(const QRect& row, const QModelIndex& index) const
{
    return CardButtonRect(row, index, SettingButton);
}

QRect FeedListItemDelegate::CardInviteRect(const QRect& row, const QModelIndex& index) const
{
    return CardButtonRect(row, index, InviteButton);
}

QRect FeedListItemDelegate::CardFilesRect(const QRect& row, const QModelIndex& index) const
{
    return CardButtonRect(row, index, FilesButton);
}

QRect FeedListItemDelegate::CardFavoriteRect(const QRect& row, const QModelIndex& index) const
{
    return CardButtonRect(row, index, FavoriteButton);
}

QRect FeedListItemDelegate::CardSubscribeRect(const QRect& row, const QModelIndex& index) const
{
    const feed_item* item = Item(index);
    if (!item || item->kind != feed_item::GroupCardRow || !Model()->GroupRecord().ispublic)
        return nullRect();
    QRect band = row;
    band.setHeight(DpiScaled(200));
    const QString text = Model()->GroupRecord().issubscribed ? tr("Unsubscribe") : tr("Subscribe");
    const QRect bounds = TextBoundingRect(labelBoldFont_, band, Qt::AlignHCenter | Qt::AlignVCenter, text);
    QRect r(0, band.bottom() - DpiScaled(40), bounds.width() + 2 * DpiScaled(11), DpiScaled(28));
    r.moveRight(band.right() - DpiScaled(10) - 1);
    return r;
}

QRect FeedListItemDelegate::CardPinRects(const QRect& row, const QModelIndex& index,
                                         QVector<PinEntry>* pins) const
{
    const feed_item* item = Item(index);
    if (!item || item->kind != feed_item::GroupCardRow || Model()->GroupRecord().pins.isEmpty())
        return nullRect();
    const QRect area(QPoint(row.left(), row.top() + DpiScaled(200)), row.bottomRight());
    QRect slot = area.adjusted(DpiScaled(5), DpiScaled(5), -DpiScaled(5), -DpiScaled(5));
    slot.setHeight(DpiScaled(25));
    if (pins) {
        pins->clear();
        for (const feedgroup_pin_info& pin : Model()->GroupRecord().pins) {
            pins->append({ slot.adjusted(0, DpiScaled(1), 0, -DpiScaled(1)), pin.feed });
            slot.moveTop(slot.bottom() + DpiScaled(1));
        }
    }
    return area;
}

void FeedListItemDelegate::PaintGroupCard(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    const feedgroup_info group = Model()->GroupRecord();
    if (group.feedgroup == 0)
        return;
    const QRect& row = option.rect;
    QRect band = row;
    band.setHeight(DpiScaled(200));
    QPixmap cover = PixPool::Instance()->GetPixmap(PixPool::ImageUrl(group.host, group.path, 720));
    // The default cover is a large picture, read with the first card that shows it.
    if (cover.isNull())
        cover = ResourcePixmap(QStringLiteral("cover_01.png"));
    CardCache& cache = cardCache();
    const QImage image = cover.toImage();
    if (cache.blurred.isNull() || image != cache.cover) {
        auto* blur = new QGraphicsBlurEffect;
        blur->setBlurRadius(40);
        cache.cover = image;
        cache.blurred = QPixmap::fromImage(ApplyGraphicsEffectToImage(image, blur));
    }
    painter->save();
    if (!cache.blurred.isNull()) {
        const QPixmap wide = cache.blurred.scaledToWidth(band.width(), Qt::SmoothTransformation);
        const int top = (wide.rect().top() + wide.rect().bottom()) / 2 - band.height() / 2;
        painter->drawPixmap(band, wide, QRect(0, top, band.width(), band.height()));
    }
    painter->fillRect(band, QColor(0, 0, 0, 100));
    painter->restore();
    const QRect coverRect(band.left() + DpiScaled(15), band.top() + DpiScaled(15), DpiScaled(80),
                          DpiScaled(80));
    DrawRoundPixmap(painter, coverRect, cover);
    if (group.groupname.isEmpty())
        return;
    const QRect titleArea(QPoint(coverRect.left(), coverRect.bottom() + DpiScaled(10)), band.bottomRight());
    QRect title = DrawTextInRectWithFont(painter, titleArea, Qt::AlignLeft | Qt::AlignTop, group.groupname,
                                         cardTitleFont_, Qt::white, true, true);
    if (!title.isValid())
        title = QRect(titleArea.left(), titleArea.top(), 0, 0);
    title.setBottom(LineBottom(title, titleArea.top(), cardTitleFont_));
    const QRect subscribe = CardSubscribeRect(row, index);
    QRect last = title;
    if (!group.description.isEmpty()) {
        const QRect area(QPoint(title.left(), title.bottom() + DpiScaled(7)),
                         QPoint(band.right() - subscribe.width() - DpiScaled(5) - DpiScaled(10),
                                title.bottom() + DpiScaled(7) + DpiScaled(30) - 1));
        DrawEmojiText(painter, area, cardSmallFont_, Qt::white, group.description, 12, 12, nullptr, false);
        last = area;
    }
    if (!cache.iconsLoaded) {
        cache.posts = ResourcePixmap(QStringLiteral("ico_feed_state.png"), QRect(0, 0, 14, 14));
        cache.members = ResourcePixmap(QStringLiteral("ico_feed_state.png"), QRect(15, 0, 14, 14));
        cache.privateGroup = ResourcePixmap(QStringLiteral("ico_feed_state.png"), QRect(31, 0, 14, 14));
        cache.publicGroup = ResourcePixmap(QStringLiteral("ico_feed_state.png"), QRect(46, 0, 14, 14));
        cache.iconsLoaded = true;
    }
    int x = last.left();
    const int y = last.bottom() + DpiScaled(10);
    const QPair<const QPixmap*, QString> counts[] = {
        { &cache.posts, tr("%0 piece", nullptr, int(group.feedcount)).arg(group.feedcount) },
        { &cache.members, MemberCountText(group.usercount) },
        { group.ispublic ? &cache.publicGroup : &cache.privateGroup,
          group.ispublic ? tr("Public") : tr("Private") },
    };
    for (const auto& count : counts) {
        const QPixmap& icon = *count.first;
        painter->drawPixmap(x, y, icon);
        const int left = x + icon.width() + DpiScaled(5);
        const int width = QFontMetrics(labelFont_).horizontalAdvance(count.second);
        DrawTextInRectWithFont(painter, QRect(left, y, width + 1, qMax(1, icon.height())),
                               Qt::AlignLeft | Qt::AlignVCenter, count.second, labelFont_, Qt::white, false,
                               false);
        x = left + width + DpiScaled(10);
    }
    if (!subscribe.isNull()) {
        if (group.issubscribed)
            DrawRoundedRect(painter, Qt::white, 1, 13, subscribe, QColor());
        else
            DrawRoundedRect(painter, QColor(128, 128, 128, 200), 1, 13, subscribe, QColor(0, 168, 255));
        DrawTextInRectWithFont(painter, subscribe, Qt::AlignHCenter | Qt::AlignVCenter,
                               group.issubscribed ? tr("Unsubscribe") : tr("Subscribe"), labelBoldFont_,
                               Qt::white, false, false);
    }
    const bool hover = option.state & QStyle::State_MouseOver;
    const QPoint cursor = CursorPos();
    const struct
    {
        QRect rect;
        int normal, over;
    } buttons[] = { { CardFavoriteRect(row, index), FavoriteNormal, FavoriteHover },
                    { CardFilesRect(row, index), FilesNormal, FilesHover },
                    { CardInviteRect(row, index), InviteNormal, InviteHover },
                    { CardSettingRect(row, index), SettingNormal, SettingHover } };
    for (const auto& b : buttons) {
        if (b.rect.isNull())
            continue;
        int tile = hover && b.rect.contains(cursor) ? b.over : b.normal;
        if (b.normal == FavoriteNormal && group.star)
            tile = FavoriteOn;
        painter->drawPixmap(b.rect.topLeft(), Pics().cardTiles[tile]);
    }
    QVector<PinEntry> pins;
    const QRect area = CardPinRects(row, index, &pins);
    if (area.isNull() || pins.isEmpty() || pins.size() != group.pins.size())
        return;
    painter->fillRect(area, Qt::white);
    painter->save();
    painter->setPen(LineColor);
    painter->drawLine(area.topLeft(), area.topRight());
    painter->restore();
    for (int i = 0; i < pins.size(); ++i) {
        const QRect& r = pins[i].rect;
        const QRect text = r.adjusted(5, 0, -(Pics().moreArrow.width() + 5), 0);
        DrawSearchHighlightedText(painter, text,
                                  QStringLiteral("%1 %2").arg(CodePointText(0x1F4CC), group.pins[i].content),
                                  QString(), labelBoldFont_, Qt::black, QColor(), 12, false, false);
        painter->drawPixmap(r.right() - Pics().moreArrow.width() - 5,
                            r.top() + (r.height() - Pics().moreArrow.height()) / 2, Pics().moreArrow);
        if (hover && r.contains(cursor))
            painter->fillRect(r, QColor(180, 180, 180, 80));
    }
}

// ---------------------------------------------------------------- sizes

bool FeedListItemDelegate::HiddenPost(const feed_item& item) const
{
    const auto* view = qobject_cast<const FeedListView*>(View());
    UserConfig* settings = UserConfig::instance();
    if (!view || !view->recentFeeds || !settings || !settings->GetHideNoNotiGroupsOnNewsFeed()
        || item.feed.push)
        return false;
    const feedgroup_alert_info* alert = GroupInfoCache::instance()->FindByInt(item.feed.feedgroup);
    return alert && !alert->alertfeed;
}

QSize FeedListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!option.rect.isValid())
        return QSize(20, 20);
    const QAbstractItemView* view = View();
    feed_item* item = Item(index);
    if (!option.widget || !item || !view)
        return QSize(-1, -1);
    const int width = option.rect.width();
    switch (item->kind) {
    case feed_item::GroupCardRow: {
        const int pins = Model()->GroupRecord().pins.size();
        return QSize(width, DpiScaled(200) + (pins > 0 ? DpiScaled(25 * pins + 10) : 0));
    }
    case feed_item::TailRow:
        return QSize(width, DpiScaled(45));
    case feed_item::GuideRow: {
        if (const auto* guide = qobject_cast<const FeedListGuideItemWidget*>(view->indexWidget(index)))
            return QSize(width, guide->height());
        return QSize(width, DpiScaled(200));
    }
    default:
        break;
    }
    if (HiddenPost(*item))
        return QSize(0, 0);
    Post post;
    const QRect card(QPoint(5, 4), QPoint(view->viewport()->width() - 6, 795));
    if (!Layout(card, index, &post, true))
        return QSize(-1, -1);
    int height = post.photo.height() + post.contents.height() + 40;
    for (const QRect* r : { &post.moreView, &post.vote, &post.media, &post.files, &post.like }) {
        if (!r->isNull())
            height += r->height() + 10;
    }
    return QSize(width, height);
}

// ---------------------------------------------------------------- list copy of a text

bool FeedListItemDelegate::ShortenContent(int type, const QString& content, QString* out)
{
    QString text = content;
    if (type == 2) {
        InertDocument document;
        document.setHtml(WrapRichTextHtml(content));
        // A picture stands in the text as an object character: it is no text.
        text = document.toPlainText().remove(QChar::ObjectReplacementCharacter);
    }
    bool shortened = false;
    if (text.size() > 100) {
        text.truncate(text.at(100).isLowSurrogate() || text.at(99).isHighSurrogate() ? 99 : 100);
        shortened = true;
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > 5) {
        lines = lines.mid(0, 5);
        shortened = true;
    }
    *out = lines.join(QLatin1Char('\n'));
    return shortened;
}
