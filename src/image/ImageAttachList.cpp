#include "image/ImageAttachList.h"

#include "api/EdgeConfig.h"
#include "app/AppConfig.h"
#include "common/NameTexts.h"
#include "common/ServiceText.h"
#include "image/ImageAttachListItem.h"
#include "widgets/MsgBox.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeDatabase>

namespace {

int kindOf(const QString& path)
{
    const QString mime = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    if (mime.startsWith(QLatin1String("image/")))
        return 2;
    if (mime.startsWith(QLatin1String("video/")))
        return 3;
    return 1;
}

} // namespace

ImageAttachList::ImageAttachList(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("fileListWidget_"));
    setAcceptDrops(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ImageAttachList::Inform(const QString& text)
{
    const AppConfig* config = AppConfig::instance();
    MsgBox::Information(window(), config ? config->ApplicationName() : QString(), text);
}

bool ImageAttachList::Holds(const QString& path, const QString& fileId) const
{
    for (ImageAttachListItem* row : GetAttachments()) {
        if (fileId.isEmpty() ? row->fileId.isEmpty() && row->path == path : row->fileId == fileId)
            return true;
    }
    return false;
}

bool ImageAttachList::AddFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return false;
    const edge_config_info edge = GetEdgeConfig();
    if (edge.file_max_count != -1 && count() + paths.size() > edge.file_max_count) {
        Inform(tr("You can attach up to %0 files at a time.").arg(edge.file_max_count));
        return false;
    }
    qint64 total = 0;
    for (ImageAttachListItem* row : GetAttachments())
        total += row->fileId.isEmpty() ? row->size : 0;
    const int before = count();
    bool duplicate = false;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        const QString absolute = info.absoluteFilePath();
        if (Holds(absolute, QString())) {
            duplicate = true;
            continue;
        }
        const qint64 size = info.size();
        if (edge.file_max_size != -1 && size > edge.file_max_size) {
            Inform(tr("You can upload up to %0 per file.").arg(FileSizeText(quint64(edge.file_max_size))));
            break;
        }
        if (edge.file_max_total_size != -1 && total + size > edge.file_max_total_size) {
            Inform(tr("Files can be attached up to %0 at a time.")
                       .arg(FileSizeText(quint64(edge.file_max_total_size))));
            break;
        }
        total += size;
        auto* row = new ImageAttachListItem;
        row->path = absolute;
        row->size = size;
        row->kind = kindOf(absolute);
        row->setText(info.fileName());
        row->setToolTip(PlainToolTip(absolute));
        addItem(row);
    }
    if (duplicate)
        Inform(tr("The same file already exists."));
    if (count() == before)
        return false;
    emit sig_NeedToAdjust();
    return true;
}

bool ImageAttachList::AddFile(const QVector<file_info>& files)
{
    if (files.isEmpty())
        return false;
    bool duplicate = false;
    for (const file_info& file : files) {
        if (!file.id.isEmpty() && Holds(QString(), file.id)) {
            duplicate = true;
            continue;
        }
        auto* row = new ImageAttachListItem;
        row->path = file.name;
        row->fileId = file.id;
        row->owner = file.owner;
        row->size = file.size;
        row->kind = file.type >= 1 && file.type <= 3 ? file.type : 1;
        row->drmType = file.isDrm;
        row->setText(file.name);
        row->setToolTip(PlainToolTip(file.name));
        addItem(row);
    }
    if (duplicate)
        Inform(tr("The same file already exists."));
    emit sig_NeedToAdjust();
    return true;
}

int ImageAttachList::CountItems() const
{
    int n = 0;
    for (ImageAttachListItem* row : GetAttachments())
        n += !row->path.isEmpty() && row->fileId.isEmpty();
    return n;
}

int ImageAttachList::CountFiles() const
{
    int n = 0;
    for (ImageAttachListItem* row : GetAttachments())
        n += !row->fileId.isEmpty();
    return n;
}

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

int ImageAttachList::ContentHeight() const
{
    if (count() == 0)
        return 0;
    return sizeHintForRow(0) * count() + 2 * frameWidth();
}

void ImageAttachList::SetTransferCancel(bool cancel)
{
    for (ImageAttachListItem* row : GetAttachments())
        row->cancel = cancel;
}

void ImageAttachList::UploadProgressCallback(void* data, QString, qint64 sent, qint64 total, bool* cancel)
{
    auto* row = static_cast<ImageAttachListItem*>(data);
    if (!row)
        return;
    if (sent != 0 || total != 0) {
        row->sent = sent;
        row->total = total;
        // The row shows how far its upload has come, until it is done.
        const QString name = QFileInfo(row->path).fileName();
        row->setText(total > 0 && sent < total ? QStringLiteral("%1  %2%").arg(name).arg(sent * 100 / total)
                                               : name);
    }
    if (cancel)
        *cancel = row->cancel;
}

void ImageAttachList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && !locked) {
        delete currentItem();
        emit sig_NeedToAdjust();
        return;
    }
    QListWidget::keyPressEvent(event);
}
