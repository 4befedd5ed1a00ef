/*
 * Holds the attachments of a message in a grid that mixes local files with files already stored on
 * the service. A row with a file id is a stored one; a row without an id but with a path is local,
 * and duplicate checks and counts rest on this. Local files pass the configured limits before any
 * row is made, stored ones are added without them. After a change sig_NeedToAdjust lets the owner
 * ask ContentHeight() again.
 */
#include "image/ImageAttachList.h"

#include "api/EdgeConfig.h"
#include "app/AppConfig.h"
#include "common/AppFont.h"
#include "common/NameTexts.h"
#include "common/ServiceText.h"
#include "common/TraceLog.h"
#include "customer/QBMessengerUtil.h"
#include "image/AttachFiles.h"
#include "image/ImageAttachListItem.h"
#include "image/ImageAttachListItemDelegate.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

ImageAttachList::ImageAttachList(QWidget* parent)
    : QListWidget(parent), delegate_(new ImageAttachListItemDelegate(this))
{
    setObjectName(QStringLiteral("fileListWidget_"));
    setItemDelegate(delegate_);
    // Moves must arrive without a pressed button too, for the cursor over a close button.
    setMouseTracking(true);
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setSpacing(0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptDrops(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &ImageAttachList::sig_Clicked, this, &ImageAttachList::OnClicked);
}

void ImageAttachList::Inform(const QString& text)
{
    const AppConfig* config = AppConfig::instance();
    MsgBox::Information(window(), config ? config->ApplicationName() : QString(), text);
}

void ImageAttachList::TellDuplicate()
{
    const AppConfig* config = AppConfig::instance();
    MsgBox::Information(this, config ? config->ApplicationName() : QString(),
                        tr("The same file already exists."));
}

// Once files were picked the signal goes out even if none was added; a cancelled choice sends
// nothing.
bool ImageAttachList::SelectAndAddFiles()
{
    const QStringList paths = PickAttachFiles(this);
    if (paths.isEmpty())
        return false;
    const bool added = AddFiles(paths);
    emit sig_NeedToAdjust();
    return added;
}

// The limits apply to the whole batch: each check runs before the first row is added, so a refusal
// leaves the list unchanged. The caller must announce the new height itself, as no signal is sent
// here. True means at least one row was added.
bool ImageAttachList::AddFiles(const QStringList& paths)
{
    const edge_config_info edge = GetEdgeConfig();
    if (!QBMessengerUtil::CheckAttachFileTypes(this, paths, edge.file_extension_whitelist))
        return false;
    const QVector<ImageAttachListItem*> current = GetAttachments();
    // A limit of -1 means none. Picked paths count before duplicates are dropped: with a limit of
    // 10 and 8 rows, picking 3 is refused even if one is already listed.
    if (edge.file_max_count != -1 && paths.size() + current.size() > edge.file_max_count) {
        Inform(tr("You can attach up to %0 files at a time.").arg(edge.file_max_count));
        return false;
    }
    // Cells count by the size recorded when they were filled: a stored
    // file's cell holds only its name, which names no local file.
    qint64 total = 0;
    for (const ImageAttachListItem* row : current)
        total += qMax<qint64>(0, row->size);
    for (const QString& path : paths) {
        // A file that does not exist has size 0 and passes here; AddFile skips it later.
        const qint64 size = path.isEmpty() ? 0 : QFileInfo(path).size();
        if (edge.file_max_size != -1 && size > 0 && size > edge.file_max_size) {
            Inform(tr("You can upload up to %0 per file.").arg(FileSizeText(quint64(edge.file_max_size))));
            return false;
        }
        total += size;
    }
    if (edge.file_max_total_size != -1 && total > edge.file_max_total_size) {
        Inform(tr("Files can be attached up to %0 at a time.")
                   .arg(FileSizeText(quint64(edge.file_max_total_size))));
        return false;
    }
    const int before = count();
    // Collected over the batch, so that several duplicates give one message.
    bool duplicate = false;
    for (const QString& path : paths)
        AddFile(path, &duplicate);
    if (duplicate)
        TellDuplicate();
    WriteTraceLog(2, QStringLiteral("ImageAttachList::AddFiles"), "[%d of %d]", count() - before,
                  int(paths.size()));
    return count() != before;
}

void ImageAttachList::AddFile(const QString& path, bool* duplicate)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // Leaves out folders and paths that do not exist.
    if (!info.isFile())
        return;
    // Relative and absolute spellings of a path thus compare equal; symbolic links are not
    // resolved.
    const QString absolute = info.absoluteFilePath();
    for (int i = 0; i < count(); ++i) {
        const ImageAttachListItem* row = ImageAttachListItem::From(item(i));
        if (row && row->fileId.isEmpty() && row->path == absolute) {
            if (duplicate)
                *duplicate = true;
            return;
        }
    }
    auto* row = new ImageAttachListItem;
    row->SetLocalFile(absolute, info.size(), FileKindFromExtension(absolute));
    row->setText(info.fileName());
    row->setToolTip(PlainToolTip(info.fileName()));
    addItem(row);
}

// True for a non-empty list, even when each file was skipped as a duplicate or as incomplete.
bool ImageAttachList::AddServerFiles(const QVector<file_info>& files)
{
    if (files.isEmpty())
        return false;
    PixPool* pool = PixPool::Instance();
    bool duplicate = false;
    for (const file_info& file : files) {
        QPixmap thumbnail;
        // Only pictures already here: nothing is downloaded for the grid.
        if (file.type == 2 && file.owner != -1) {
            // The smaller size is tried first; if neither is in the pool, the row gets a null
            // thumbnail.
            for (int size : { 300, 500 }) {
                thumbnail
                    = pool->GetPixmap(PixPool::ImageUrl(file.thumbnail.host, file.thumbnail.path, size));
                if (!thumbnail.isNull())
                    break;
            }
        }
        AddServerFile(file, thumbnail, &duplicate);
    }
    if (duplicate)
        TellDuplicate();
    emit sig_NeedToAdjust();
    return true;
}

void ImageAttachList::AddServerFile(const file_info& file, const QPixmap& thumbnail, bool* duplicate)
{
    if (file.name.isEmpty() || file.id.isEmpty())
        return;
    for (int i = 0; i < count(); ++i) {
        const ImageAttachListItem* row = ImageAttachListItem::From(item(i));
        // Compared by id, so two stored files of the same name can both be listed.
        if (row && row->fileId == file.id) {
            if (duplicate)
                *duplicate = true;
            return;
        }
    }
    auto* row = new ImageAttachListItem;
    // Types outside 1 to 3 become 1, as 0 or 4 would. Kind 0 must not reach a row, because
    // GetAttachments leaves such rows out.
    const int kind = file.type >= 1 && file.type <= 3 ? file.type : 1;
    row->SetServerFile(file.name, file.size, kind, file.id, file.owner, thumbnail);
    row->drmType = file.isDrm;
    row->setText(file.name);
    row->setToolTip(PlainToolTip(file.owner == -1 ? file.name + tr(" (Deleted file)") : file.name));
    addItem(row);
}

void ImageAttachList::RemoveItem(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // takeItem only detaches the row and hands it to the caller, so it has to be deleted here.
    // Pointers to it from GetAttachments are invalid afterwards.
    delete takeItem(index.row());
    emit sig_NeedToAdjust();
}

// The rows still belong to the list and come in the order of the grid.
QVector<ImageAttachListItem*> ImageAttachList::GetAttachments() const
{
    QVector<ImageAttachListItem*> rows;
    for (int i = 0; i < count(); ++i) {
        ImageAttachListItem* row = ImageAttachListItem::From(item(i));
        if (row && row->kind != 0)
            rows.append(row);
    }
    return rows;
}

QVector<ImageAttachListItem*> ImageAttachList::GetLocalFiles() const
{
    QVector<ImageAttachListItem*> rows;
    for (ImageAttachListItem* row : GetAttachments()) {
        if (row->fileId.isEmpty() && !row->path.isEmpty())
            rows.append(row);
    }
    return rows;
}

// Counts local files only; CountFiles counts the stored ones.
int ImageAttachList::CountItems() const
{
    return GetLocalFiles().size();
}

int ImageAttachList::CountFiles() const
{
    int n = 0;
    for (int i = 0; i < count(); ++i) {
        const ImageAttachListItem* row = ImageAttachListItem::From(item(i));
        n += row && !row->fileId.isEmpty();
    }
    return n;
}

int ImageAttachList::ContentHeight() const
{
    // Cell rectangles are valid only after a layout, so one is forced here; the cast is needed
    // because doItemsLayout is not const.
    const_cast<ImageAttachList*>(this)->doItemsLayout();
    if (count() == 0)
        return 0;
    const QRect cell = visualItemRect(item(0));
    if (!cell.isValid())
        return 0;
    // Counted at the width beside the bar, whether it shows now or not: the
    // height is then the same with it and without it, and the size the
    // owner gives the list cannot show or hide it in turn.
    const QScrollBar* bar = verticalScrollBar();
    // A visible bar has already narrowed the viewport, so its width is taken off only while it is
    // hidden.
    const int barWidth = bar->isVisible() ? 0 : bar->sizeHint().width();
    const int usable = viewport()->width() - barWidth - 1;
    const int perRow = qMax(1, usable / qMax(1, cell.width()));
    // Rounds up, taking the first cell's size for all. With 400 usable pixels and cells of 120 by
    // 30, 3 fit in a row, 7 files need 3 rows, and the height is 3 x 31 = 93.
    const int rows = (count() + perRow - 1) / perRow;
    return rows * (cell.height() + 1);
}

// Only sets a flag on each row; an upload learns of it at its next progress report. False clears
// the flag again.
void ImageAttachList::SetTransferStop(bool stop)
{
    for (ImageAttachListItem* row : GetAttachments())
        row->cancel = stop;
}

// data must be a row that still exists, since it is cast back unchecked. A report of 0 of 0 is
// ignored and leaves *stop untouched.
void ImageAttachList::OnUploadProgress(void* data, QString, qint64 sent, qint64 total, bool* stop)
{
    auto* row = static_cast<ImageAttachListItem*>(data);
    if (!row || (sent == 0 && total == 0))
        return;
    row->sent = sent;
    row->total = total;
    // The cell shows how far its upload has come, until it is done.
    const QString name = row->FileName();
    // Whole percent, rounded down: 512 of 2048 shows 25%. The text starts from the file name each
    // time, so percentages do not pile up.
    row->setText(total > 0 && sent < total ? QStringLiteral("%1  %2%").arg(name).arg(sent * 100 / total)
                                           : name);
    if (stop)
        *stop = row->cancel;
}

void ImageAttachList::OnClicked(QPoint pt)
{
    // While locked, neither a click nor the Delete key removes a row.
    if (locked)
        return;
    const QModelIndex index = indexAt(pt);
    if (index.isValid() && delegate_->CloseButtonRect(index).contains(pt))
        RemoveItem(index);
}

void ImageAttachList::mousePressEvent(QMouseEvent* event)
{
    // Cells are not selected by a click: only the close buttons answer.
    pressPos = event->pos();
}

void ImageAttachList::mouseReleaseEvent(QMouseEvent* event)
{
    // Counts as a click only if the release is on the very pixel of the press, so dragging away
    // cancels it.
    if (event->pos() == pressPos)
        emit sig_Clicked(pressPos);
}

void ImageAttachList::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    const ImageAttachListItem* row = index.isValid() ? ImageAttachListItem::From(item(index.row())) : nullptr;
    const bool overClose
        = !locked && row && !row->path.isEmpty() && delegate_->CloseButtonRect(index).contains(event->pos());
    viewport()->setCursor(overClose ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ImageAttachList::paintEvent(QPaintEvent* event)
{
    {
        // This painter lives in its own block because the base class opens another on the same
        // viewport, and only one may be active at a time.
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), QColor(242, 242, 242));
        if (count() == 0) {
            QFont font;
            font.setPointSizeF(AppFont::PointSize(9, true));
            painter.setFont(font);
            painter.setPen(Qt::gray);
            painter.drawText(viewport()->rect(), Qt::AlignCenter,
                             tr("There are no attachments.\nPress the button below and attach a file."));
        }
    }
    QListWidget::paintEvent(event);
}

void ImageAttachList::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    doItemsLayout();
    // Only a new width changes the rows; the height is the owner's answer.
    if (event->oldSize().width() != event->size().width())
        emit sig_NeedToAdjust();
}

void ImageAttachList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && !locked) {
        // Without a current row the index is invalid and RemoveItem does nothing. Mouse presses
        // are not passed to the base, so clicks do not change the current row.
        RemoveItem(currentIndex());
        return;
    }
    QListWidget::keyPressEvent(event);
}
