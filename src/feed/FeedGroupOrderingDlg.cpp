/*
 * Runs a modal-style editor around one list widget: rows are loaded without marking anything as
 * changed, the user edits them through the list, and saving turns the rows back into a flat
 * sequence of entries. The list holds the working state, and the dialog adds only the favourites
 * that have no row. A save is asynchronous: the click sends the request, and the static reply
 * handler either keeps the window open with a message or asks the header to reload and accepts.
 * Leaving by any path that ends in reject passes the check for unsaved changes, while accept goes
 * round it.
 */
#include "feed/FeedGroupOrderingDlg.h"

#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "feed/FeedGroupOrderingList.h"
#include "feed/FeedGroupOrderingListItem.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Gives message boxes the application's name, or an empty title when there is no configuration
// object.
QString messageTitle()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

} // namespace

FeedGroupOrderingDlg::FeedGroupOrderingDlg(qint64 team, QWidget* parent)
    : QDialog(parent), team_(team), api_(new Zentroapi(nullptr))
{
    setObjectName(QStringLiteral("FeedGroupOrderingDlg"));
    setStyleSheet(QStringLiteral("QDialog#FeedGroupOrderingDlg { background-color : white; }"));
    // Drops the question mark button from the title bar and makes sure the close button is there;
    // closing a visible dialog ends in reject, so the unsaved changes question covers that button
    // too.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("FeedGroupOrderingCation")
                   + QStringLiteral(" [%0]").arg(TeamPool::instance()->GetTeamName(quint64(team))));
    resize(350, 400);
    setMinimumSize(320, 400);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* topLine = new QFrame(this);
    topLine->setObjectName(QStringLiteral("topLine_"));
    topLine->setFixedHeight(1);
    topLine->setFrameShape(QFrame::HLine);
    topLine->setFrameShadow(QFrame::Plain);
    topLine->setStyleSheet(QStringLiteral("color: lightgray"));
    layout->addWidget(topLine);

    auto* heading = new QHBoxLayout;
    heading->setObjectName(QStringLiteral("horizontalLayout"));
    heading->setSpacing(6);
    heading->setContentsMargins(15, 12, 15, 12);
    auto* label = new QLabel(tr("FeedGroupOrderingCation"), this);
    label->setObjectName(QStringLiteral("label"));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    heading->addWidget(label);
    heading->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    newFolderButton_ = new QSkinButton(this);
    newFolderButton_->setObjectName(QStringLiteral("newFolderButton_"));
    newFolderButton_->setFixedSize(30, 30);
    newFolderButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_folder_plus.png")), false);
    newFolderButton_->setToolTip(tr("New folder"));
    connect(newFolderButton_, &QSkinButton::clicked, this, &FeedGroupOrderingDlg::OnNewFolderButtonClikced);
    heading->addWidget(newFolderButton_);
    layout->addLayout(heading);

    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("line_"));
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background : lightgray;"));
    layout->addWidget(line);

    list_ = new FeedGroupOrderingList(this);
    list_->setObjectName(QStringLiteral("groupListWidget_"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setSpacing(0);
    list_->SetTeamId(team);
    // The stretch of 1 gives the list all the extra height when the window grows; the heading and
    // the save button keep theirs.
    layout->addWidget(list_, 1);

    saveButton_ = new QPushButton(tr("Save"), this);
    saveButton_->setObjectName(QStringLiteral("saveButton_"));
    saveButton_->setFixedHeight(40);
    QPalette palette = saveButton_->palette();
    // eventFilter reads this text colour back when it paints the button, so a change here shows
    // there; the band itself is filled with AccentColor directly, not from the palette.
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Button, AccentColor);
    saveButton_->setPalette(palette);
    saveButton_->setFont(AppFont(saveButton_).SetPointSize(10, true).SetBold(true).ToFont());
    // The filter both paints the button and switches the cursor, so without it the button falls
    // back to the style's look.
    saveButton_->installEventFilter(this);
    layout->addWidget(saveButton_);
    connect(saveButton_, &QPushButton::clicked, this, &FeedGroupOrderingDlg::OnSaveButtonClicked);
    // Comes last, when every child exists and has its fixed size, since it works on the whole
    // widget tree.
    ScaleWidgetTreeForDpi(this);
}

FeedGroupOrderingDlg::~FeedGroupOrderingDlg()
{
    delete api_;
}

// Appends to whatever the list already holds. The order matters: a group row must come after its
// folder row, because ApplyCollapse hides a group according to the last folder seen above it. It
// runs once, after all rows are in.
void FeedGroupOrderingDlg::SetFavoriteRows(const QVector<GroupListWidget::Row>& rows)
{
    for (const GroupListWidget::Row& row : rows)
        list_->AppendRow(row.kind == GroupListWidget::FolderRow, row.record);
    list_->ApplyCollapse();
}

void FeedGroupOrderingDlg::AddGroup(const feedgroups_info& record)
{
    list_->AddGroup(record);
}

bool FeedGroupOrderingDlg::IsChanged() const
{
    return list_->IsChanged();
}

void FeedGroupOrderingDlg::OnNewFolderButtonClikced()
{
    list_->OnNewFolderButtonClikced();
}

// Reads the rows by index, hidden ones included, so a collapsed folder still sends its groups.
QVector<feedgroup_star_entry> FeedGroupOrderingDlg::Entries() const
{
    QVector<feedgroup_star_entry> entries;
    for (int i = 0; i < list_->count(); ++i) {
        const FeedGroupOrderingListItem* row = list_->Row(i);
        feedgroup_star_entry entry;
        entry.tag = row->FolderName();
        // The zero is what marks an entry as a folder; the tag alone can't, since a group in that
        // folder carries the same one.
        entry.feedgroup = row->IsFolder() ? 0 : row->group.feedgroup;
        entries.append(entry);
    }
    // Written whole, the arrangement would otherwise lose what this session cannot show.
    // They join the end of their folder, or of the list.
    for (const feedgroups_info& record : unlisted_) {
        feedgroup_star_entry entry;
        entry.tag = record.tag;
        entry.feedgroup = record.feedgroup;
        // Starts at the end of the list and moves to just behind the last entry with the same tag.
        // With (Work, 0), (Work, 7), (empty, 9) and an unlisted 8 in Work, it goes from 3 to 1 to
        // 2, so 8 lands between 7 and 9. A further unlisted record of Work then finds 8 and
        // follows it, which keeps their order. An empty tag matches nothing and stays at the end.
        int at = entries.size();
        for (int i = 0; i < entries.size(); ++i) {
            if (!record.tag.isEmpty() && entries.at(i).tag == record.tag)
                at = i + 1;
        }
        entries.insert(at, entry);
    }
    return entries;
}

// Without a team nothing is sent and no message appears. A request that can't be started is
// reported at once; otherwise the outcome arrives in OnSaved.
void FeedGroupOrderingDlg::OnSaveButtonClicked()
{
    if (team_ == 0)
        return;
    put_feedgroups_star_tag_Arg arg;
    arg.entries = Entries();
    if (!api_->put_feedgroups_star_tag(arg, this, &FeedGroupOrderingDlg::OnSaved))
        MsgBox::Information(this, messageTitle(), tr("unkown error. try again."));
}

// Static because the request takes a plain function; the dialog comes back as the untyped pointer
// that was passed along with it. On an error the window and its rows stay as they are, so the user
// can save again.
void FeedGroupOrderingDlg::OnSaved(void* self, put_feedgroups_star_tag_Ret* record)
{
    auto* dlg = static_cast<FeedGroupOrderingDlg*>(self);
    WriteTraceLog(1, QStringLiteral("FeedGroupOrderingDlg::OnSaved"), "[result:%d]", record->result);
    if (record->result != 0) {
        MsgBox::Information(dlg, messageTitle(), tr("unkown error. try again."));
        return;
    }
    HeaderLink::OfOrProgram(dlg->parentWidget())->RequestFeedGroups(0);
    // The list still counts as changed here, so closing through reject would ask about discarding
    // what has just been saved.
    dlg->accept();
}

// Escape and the title bar's close button both end up here. Returning without calling the base
// leaves the dialog open.
void FeedGroupOrderingDlg::reject()
{
    if (list_->IsChanged()
        && !MsgBox::ConfirmDiscard(this, messageTitle(),
                                   tr("Would you like to close the window without saving your changes?")))
        return;
    QDialog::reject();
}

bool FeedGroupOrderingDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != saveButton_)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        // Set on the dialog, not the button: the button has no cursor of its own and inherits this
        // one, until Leave puts the arrow back.
        setCursor(Qt::PointingHandCursor);
        break;
    case QEvent::Leave:
        setCursor(Qt::ArrowCursor);
        break;
    case QEvent::Paint: {
        // The accent band with its text, in place of the style's button.
        QPainter painter(saveButton_);
        painter.fillRect(saveButton_->rect(), AccentColor);
        painter.setFont(saveButton_->font());
        painter.setPen(saveButton_->palette().color(QPalette::ButtonText));
        painter.drawText(saveButton_->rect(), Qt::AlignCenter, tr("Save"));
        // Returning true stops the event, so the button's own painting doesn't draw over the band.
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void FeedGroupOrderingDlg::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}
