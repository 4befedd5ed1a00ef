#include "storage/MyCloudDlg.h"

#include "api/Zentroapi.h"
#include "api/records/storage_records.h"
#include "app/HeaderLink.h"
#include "common/NameTexts.h"
#include "common/TraceLog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const int kPageSize = 200;
const int kFolderType = 4;
}

MyCloudDlg::MyCloudDlg(qint64 team, QWidget* parent) : QDialog(parent), team_(team)
{
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setWindowTitle(tr("My Drive"));
    api_ = new Zentroapi(this);
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("tree_"));
    tree_->setColumnCount(2);
    tree_->setHeaderLabels({ tr("Name"), tr("Size") });
    tree_->setRootIsDecorated(false);
    tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree_->setDragEnabled(true);
    tree_->setDragDropMode(QAbstractItemView::DragOnly);
    tree_->setDefaultDropAction(Qt::CopyAction);
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const int row = tree_->indexOfTopLevelItem(item);
        if (row >= 0 && row < entries_.size() && entries_.at(row).type == kFolderType)
            OpenFolder(entries_.at(row).id);
    });
    attachButton_ = new QPushButton(tr("Attach"), this);
    attachButton_->setObjectName(QStringLiteral("attachButton_"));
    auto* close = new QPushButton(tr("Close"), this);
    connect(attachButton_, &QPushButton::clicked, this, &MyCloudDlg::OnAttachClicked);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(attachButton_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree_, 1);
    layout->addLayout(buttons);
    resize(360, 420);
    OpenFolder(QString());
}

void MyCloudDlg::OpenFolder(const QString& folder)
{
    folder_ = folder;
    get_storage_files_Arg arg;
    arg.team = team_;
    arg.limit = kPageSize;
    arg.parent = folder;
    arg.order = QStringLiteral("name");
    arg.owner = Header()->MyUserId();
    if (!api_->get_storage_files(arg, this, &MyCloudDlg::_get_storage_files_finished_callback))
        WriteTraceLog(1, QStringLiteral("MyCloudDlg::OpenFolder"), "request not sent [team:%lld]", team_);
}

void MyCloudDlg::_get_storage_files_finished_callback(void* self, get_storage_files_Ret* record)
{
    auto* dlg = static_cast<MyCloudDlg*>(self);
    if (record->result != 0) {
        WriteTraceLog(1, QStringLiteral("MyCloudDlg::_get_storage_files_finished_callback"), "[result:%d]",
                      record->result);
        return;
    }
    // A reply for a folder left since is not shown.
    if (record->arg.parent != dlg->folder_)
        return;
    dlg->entries_ = record->files;
    dlg->tree_->clear();
    for (const file_info& f : qAsConst(dlg->entries_)) {
        auto* item = new QTreeWidgetItem(dlg->tree_);
        item->setText(0, f.type == kFolderType ? QStringLiteral("[%0]").arg(f.name) : f.name);
        item->setText(1, f.type == kFolderType ? QString() : FileSizeText(quint64(qMax<qint64>(0, f.size))));
    }
}

QVector<file_info> MyCloudDlg::SelectedFiles(bool* folder) const
{
    QVector<file_info> out;
    bool sawFolder = false;
    for (QTreeWidgetItem* item : tree_->selectedItems()) {
        const int row = tree_->indexOfTopLevelItem(item);
        if (row < 0 || row >= entries_.size())
            continue;
        if (entries_.at(row).type == kFolderType)
            sawFolder = true;
        else
            out << entries_.at(row);
    }
    if (folder)
        *folder = sawFolder;
    return out;
}

void MyCloudDlg::OnAttachClicked()
{
    bool folder = false;
    const QVector<file_info> files = SelectedFiles(&folder);
    if (!files.isEmpty())
        emit sig_Attach(files);
}
