/*
 * Turns the typed number into a search request, and its reply into rows beside the text cursor.
 * SearchTagFeeds notes the number as pending before it sends, and OnTagFeedsFinished takes a reply
 * only while a search is awaited and its number is the pending one. A failed or empty reply sets
 * lastFeed back to 0, so the same number can be searched again.
 */
#include "widgets/ShapTagWidget.h"

#include "api/Zentroapi.h"
#include "api/records/feed_response_records.h"
#include "common/TraceLog.h"
#include "widgets/ShapTagListItem.h"
#include "widgets/ShapTagListWidget.h"

namespace {
constexpr int kRowHeight = 55;
constexpr int kMaxRows = 5;
constexpr int kMaxWordLength = 100;
} // namespace

ShapTagWidget::ShapTagWidget(QWidget* parent)
    : TagPopupWidget(parent, new ShapTagListWidget, QStringLiteral("ShapTagWidget"), kRowHeight, kMaxRows)
{
    setWindowTitle(tr("ShapTagWidget"));
}

ShapTagListWidget* ShapTagWidget::TagList() const
{
    // The cast rests on the constructor having given the base a ShapTagListWidget.
    return static_cast<ShapTagListWidget*>(List());
}

void ShapTagWidget::SetTagMode(int mode)
{
    TagList()->SetTagMode(mode);
}

void ShapTagWidget::ForgetSearch()
{
    lastFeed = 0;
    pendingFeed_ = 0;
    searching_ = false;
}

bool ShapTagWidget::IsChoosable(const QListWidgetItem* item) const
{
    const auto* row = dynamic_cast<const ShapTagListItem*>(item);
    return row && row->feed != 0;
}

void ShapTagWidget::SearchTagFeeds(qint64 teamId, const QString& text, qint64 offset, int count,
                                   const QRect& cursorRect)
{
    // Stored before the early returns, so the painter knows the current team even when no search
    // follows.
    TagList()->teamId = teamId;
    if (text.isEmpty() || text.size() > kMaxWordLength)
        return;
    // Text that is not a number reads as 0. With nothing on show lastFeed is 0 too, so such a word
    // then ends at the next test without a request.
    const qint64 number = qint64(text.toULongLong());
    if (number == lastFeed) {
        // Back at the number on show: what an older search brings is stale.
        pendingFeed_ = number;
        searching_ = false;
        return;
    }
    if (teamId == 0) {
        // With the flag down, a late reply to an earlier search can't replace the row shown here.
        searching_ = false;
        ShowEmptyRow(new ShapTagListItem, cursorRect);
        return;
    }
    get_tag_feeds_Arg arg;
    arg.team = teamId;
    arg.pageSize = uint(qMax(count, 0));
    arg.start = offset;
    arg.feed = number;
    arg.cursorRect = cursorRect;
    pendingFeed_ = number;
    searching_ = Client()->get_tag_feeds(arg, this, &ShapTagWidget::OnTagFeedsFinished);
}

void ShapTagWidget::OnTagFeedsFinished(void* self, get_tag_feeds_Ret* record)
{
    auto* picker = static_cast<ShapTagWidget*>(self);
    // A reply to an older number, or one that comes after the picker was
    // closed, would list posts the typed word no longer asks for.
    if (!picker->searching_ || record->arg.feed != picker->pendingFeed_) {
        WriteTraceLog(2, QStringLiteral("ShapTagWidget::OnTagFeedsFinished"), "stale reply dropped");
        return;
    }
    picker->searching_ = false;
    if (record->result != 0) {
        // The old rows stay in the list after a failure; only their number is forgotten.
        picker->lastFeed = 0;
        return;
    }
    if (record->feeds.isEmpty()) {
        picker->lastFeed = 0;
        emit picker->sig_FocusOut();
        return;
    }
    ShapTagListWidget* list = picker->TagList();
    list->clear();
    for (const tag_feed_info& feed : record->feeds)
        list->addItem(new ShapTagListItem(feed));
    picker->lastFeed = record->arg.feed;
    picker->ShowAtCursor(record->arg.cursorRect);
}
