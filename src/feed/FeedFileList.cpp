/*
 * Keeps the file records in a vector beside the list rows, and AddFile stores the index of the
 * record in its row under FileRole. FileAt follows that index back, and the marking of rows and
 * the choice of files to save go through it. The context menu hands copies of the selected records
 * to sig_saveCloudFils, leaving out those whose owner is -1.
 */
#include "feed/FeedFileList.h"

#include "common/StyleSheets.h"
#include "feed/FileTypeIcon.h"
#include "image/DpiScale.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace {
constexpr int FileRole = Qt::UserRole + 1;
}

FeedFileList::FeedFileList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setIconSize(QSize(DpiScaled(32), DpiScaled(32)));
}

void FeedFileList::AddFile(const file_info& file)
{
    QString text = file.name;
    if (file.owner == -1)
        text += tr(" (Deleted file)");
    auto* item = new QListWidgetItem(FileTypeIcon(file.name, file.type), text, this);
    // Read before the append below, so the index is the place the record is about to get: 0 for
    // the first file.
    item->setData(FileRole, files_.size());
    item->setSizeHint(QSize(0, DpiScaled(50)));
    item->setToolTip(QString()); // a name reaches no tool tip as markup
    files_.append(file);
    // Has to follow the append, since FileAt rejects an index that still equals the size.
    MarkRow(item);
}

int FeedFileList::ContentHeight() const
{
    const int rows = count();
    // Before scaling, three rows with the header give 150 + 35 = 185, and a single row without it
    // gives 45.
    int height = rows * DpiScaled(50);
    if (rows == 1)
        height -= DpiScaled(5);
    if (withHeader)
        height += DpiScaled(35);
    return height;
}

void FeedFileList::SetKeyword(const QString& text)
{
    keyword_ = text;
    for (int i = 0; i < count(); ++i)
        MarkRow(item(i));
}

const file_info* FeedFileList::FileAt(int row) const
{
    const QListWidgetItem* it = item(row);
    if (!it)
        return nullptr;
    const int index = it->data(FileRole).toInt();
    // The pointer leads into files_, so it must not be kept across an AddFile, which may
    // reallocate the vector.
    return index >= 0 && index < files_.size() ? &files_[index] : nullptr;
}

void FeedFileList::MarkRow(QListWidgetItem* item) const
{
    const file_info* file = FileAt(row(item));
    // Any name contains an empty string, so without the isEmpty test clearing the keyword would
    // mark the rows instead of unmarking them.
    const bool marked = file && !keyword_.isEmpty() && file->name.contains(keyword_, Qt::CaseInsensitive);
    QFont font = item->font();
    font.setWeight(marked ? 75 : 50);
    item->setFont(font);
    item->setBackground(marked ? QBrush(QColor(255, 222, 127)) : QBrush());
}

QVector<file_info> FeedFileList::ChosenFiles() const
{
    QVector<file_info> chosen;
    for (int i = 0; i < count(); ++i) {
        const file_info* file = FileAt(i);
        if (item(i)->isSelected() && file && file->owner != -1)
            chosen.append(*file);
    }
    return chosen;
}

QMenu* FeedFileList::CreateContextMenu()
{
    auto* menu = new QMenu(this);
    SetMenuStyle(menu);
    QAction* save = menu->addAction(tr("Save to Drive"));
    save->setEnabled(!ChosenFiles().isEmpty());
    connect(save, &QAction::triggered, this, [this] {
        // Chosen again when the action fires, as the selection may have changed since the menu was
        // built.
        QVector<file_info> files = ChosenFiles();
        if (!files.isEmpty())
            emit sig_saveCloudFils(files);
    });
    return menu;
}

void FeedFileList::contextMenuEvent(QContextMenuEvent* event)
{
    QListWidgetItem* hit = itemAt(event->pos());
    if (!hit)
        return;
    // A right click inside a multiple selection keeps it; one on an unselected row makes that row
    // the whole selection.
    if (!hit->isSelected()) {
        clearSelection();
        hit->setSelected(true);
    }
    QMenu* menu = CreateContextMenu();
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
