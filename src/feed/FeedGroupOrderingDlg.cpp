#include "feed/FeedGroupOrderingDlg.h"

#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/TraceLog.h"
#include "org/TeamPool.h"
#include "widgets/MsgBox.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString messageTitle()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

feedgroups_info recordOf(const QListWidgetItem* item)
{
    return item->data(Qt::UserRole).value<feedgroups_info>();
}

} // namespace

FeedGroupOrderingDlg::FeedGroupOrderingDlg(qint64 team, QWidget* parent)
    : QDialog(parent), team_(team), api_(new Zentroapi(nullptr))
{
    setObjectName(QStringLiteral("FeedGroupOrderingDlg"));
    setStyleSheet(QStringLiteral("QDialog#FeedGroupOrderingDlg { background-color : white; }"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("FeedGroupOrderingCation")
                   + QStringLiteral(" [%0]").arg(TeamPool::instance()->GetTeamName(quint64(team))));
    resize(350, 400);
    setMinimumSize(320, 400);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("FeedGroupOrderingCation"), this);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setContentsMargins(15, 12, 15, 12);
    layout->addWidget(label);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("groupListWidget_"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setSpacing(0);
    layout->addWidget(list_, 1);
    saveButton_ = new QPushButton(tr("Save"), this);
    saveButton_->setObjectName(QStringLiteral("saveButton_"));
    saveButton_->setFixedHeight(40);
    layout->addWidget(saveButton_);
    connect(saveButton_, &QPushButton::clicked, this, &FeedGroupOrderingDlg::OnSaveButtonClicked);
}

FeedGroupOrderingDlg::~FeedGroupOrderingDlg()
{
    delete api_;
}

void FeedGroupOrderingDlg::AppendRow(bool folder, const feedgroups_info& record, int at)
{
    auto* item = new QListWidgetItem(folder ? record.tag : record.groupname, nullptr,
                                     folder ? FolderRowType : GroupRowType);
    item->setData(Qt::UserRole, QVariant::fromValue(record));
    if (!folder && !record.tag.isEmpty())
        item->setText(QStringLiteral("    ") + record.groupname);
    if (at < 0)
        list_->addItem(item);
    else
        list_->insertItem(at, item);
}

void FeedGroupOrderingDlg::SetFavoriteRows(const QVector<GroupListWidget::Row>& rows)
{
    for (const GroupListWidget::Row& row : rows)
        AppendRow(row.kind == GroupListWidget::FolderRow, row.record, -1);
}

void FeedGroupOrderingDlg::AddGroup(const feedgroups_info& record)
{
    changed_ = true;
    int at = -1;
    for (int i = 0; i < list_->count(); ++i) {
        if (recordOf(list_->item(i)).tag.isEmpty()) {
            at = i;
            break;
        }
    }
    feedgroups_info added = record;
    added.tag.clear();
    AppendRow(false, added, at);
}

QVector<feedgroup_star_entry> FeedGroupOrderingDlg::Entries() const
{
    QVector<feedgroup_star_entry> entries;
    for (int i = 0; i < list_->count(); ++i) {
        const QListWidgetItem* item = list_->item(i);
        const feedgroups_info record = recordOf(item);
        feedgroup_star_entry entry;
        entry.tag = record.tag;
        entry.feedgroup = item->type() == FolderRowType ? 0 : record.feedgroup;
        entries.append(entry);
    }
    // Written whole, the arrangement would otherwise lose what this session cannot show.
    // They join the end of their folder, or of the list.
    for (const feedgroups_info& record : unlisted_) {
        feedgroup_star_entry entry;
        entry.tag = record.tag;
        entry.feedgroup = record.feedgroup;
        int at = entries.size();
        for (int i = 0; i < entries.size(); ++i) {
            if (!record.tag.isEmpty() && entries.at(i).tag == record.tag)
                at = i + 1;
        }
        entries.insert(at, entry);
    }
    return entries;
}

void FeedGroupOrderingDlg::OnSaveButtonClicked()
{
    if (team_ == 0)
        return;
    put_feedgroups_star_tag_Arg arg;
    arg.entries = Entries();
    if (!api_->put_feedgroups_star_tag(arg, this, &FeedGroupOrderingDlg::OnSaved))
        MsgBox::Information(this, messageTitle(), tr("unkown error. try again."));
}

void FeedGroupOrderingDlg::OnSaved(void* self, put_feedgroups_star_tag_Ret* record)
{
    auto* dlg = static_cast<FeedGroupOrderingDlg*>(self);
    WriteTraceLog(1, QStringLiteral("FeedGroupOrderingDlg::OnSaved"), "[result:%d]", record->result);
    if (record->result != 0) {
        MsgBox::Information(dlg, messageTitle(), tr("unkown error. try again."));
        return;
    }
    HeaderLink* head = HeaderLink::Of(dlg->parentWidget());
    (head ? head : Header())->RequestFeedGroups(0);
    dlg->accept();
}

void FeedGroupOrderingDlg::reject()
{
    if (changed_
        && MsgBox::Question(this, messageTitle(),
                            tr("Would you like to close the window without saving your changes?"))
            != QMessageBox::Yes)
        return;
    QDialog::reject();
}
