#include "feed/DetailReplyInput.h"

#include "api/EdgeConfig.h"
#include "api/records/feed_response_records.h"
#include "api/records/server_records.h"
#include "api/records/storage_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/ConfigValues.h"
#include "common/NameTexts.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TagRange.h"
#include "common/WindowHelpers.h"
#include "composer/ComposerAttachments.h"
#include "feed/PostTags.h"
#include "files/FeedFileList.h"
#include "files/FeedFileListItem.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/ContentsEdit.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QSpacerItem>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// One fitting at a time in the whole program: fixing a height makes the
// hosting reply item re-fit, which would call back in.
bool fitHeightRunning = false;
// One register step at a time in the whole program: its message boxes run
// their own loops.
bool startPostRunning = false;

QString appTitle()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

QSkinButton* attachButton(QWidget* parent, const char* name, int size)
{
    auto* button = new QSkinButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(size, size);
    button->textVisible = false;
    return button;
}

} // namespace

DetailReplyInput::DetailReplyInput(QWidget* parent) : QWidget(parent)
{
    // The composer stands in a larger window: its boxes stand over that.
    ComposerAttachments::Options attach;
    attach.boxesOnTopLevel = true;
    attach.alertIcon = QStringLiteral("icon_alert_alarm.png");
    attach.dropsKeepFolders = true;
    attach.drivePickerOwnWindow = true;
    attach.replyLimits = true;
    attachments_ = std::make_unique<ComposerAttachments>(this, this, attach);
    SetupForm();
    const AppConfig* config = AppConfig::instance();
    if (!config || config->allowFileDrop)
        setAcceptDrops(true);

    inputEdit_->setFont(AppFont(inputEdit_).SetPointSize(10, true));
    inputEdit_->SetTagPopupParent(window());
    inputEdit_->setAcceptRichText(false);
    inputEdit_->setAutoFormatting(QTextEdit::AutoNone);
    inputEdit_->tagSwitches = 0xFFFF;
    inputEdit_->SetAcceptImages(true);
    inputEdit_->driveAttach = true;
    connect(inputEdit_, &ContentsEdit::sig_AttachCloud, this, &DetailReplyInput::OnCloudButtonClicked);
    SetScrollBarStyle(inputEdit_);
    registButton_->setFocusProxy(inputEdit_);

    // Only the composer holding the focus answers the shortcut, so two
    // composers in one window never both register.
    auto* send = new QAction(this);
    send->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    send->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(send, &QAction::triggered, this, &DetailReplyInput::OnRegistButtonClicked);
    addAction(send);

    registButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_okay.png")), false);
    registButton_->SetFontPointSize(AppFont::ScaledSize(9, true));
    registButton_->SetFontBold(true);
    registButton_->textColor = Qt::white;
    registButton_->setText(tr("Register"));
    registButton_->setToolTip(QStringLiteral("%0 (%1)").arg(
        registButton_->text(), send->shortcut().toString(QKeySequence::PortableText)));
    connect(registButton_, &QPushButton::clicked, this, &DetailReplyInput::OnRegistButtonClicked);
    connect(inputEdit_, &ContentsEdit::sig_AttachImage, this, &DetailReplyInput::OnCaptureImage);

    fileList_->showCheckBoxes = false;
    fileList_->showHeader = false;
    fileList_->openEnabled = false;
    fileList_->showRemoveButton = true;
    fileList_->hide();
    connect(fileList_, &FeedFileList::sig_ItemRemoved, this, &DetailReplyInput::OnFileItemRemoved);
    connect(fileList_, &FeedFileList::sig_ItemUploadCancel, this, &DetailReplyInput::OnFileUploadCancel);

    SetupButtons();
    line_->installEventFilter(this);
    ApplyEdition();
    if (config && !config->useCloudDrive) {
        cloudButton_->hide();
        inputEdit_->driveAttach = false;
    }
}

DetailReplyInput::~DetailReplyInput()
{
    uploadApi.CancelAllRequests();
    api.CancelAllRequests();
    if (emojiDlg)
        emojiDlg->close();
    // The clip pictures and the drive, capture and preview windows go with
    // the attachment core.
}

void DetailReplyInput::SetupForm()
{
    setObjectName(QStringLiteral("DetailReplyInput"));
    resize(302, 211);
    // No minimum of its own: its rows' (the field, the attachments, the
    // buttons), lower than which the field would run over the attachments.
    setAutoFillBackground(false);
    setStyleSheet(QString());

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(1, 1, 1, 1);

    widget_ = new QWidget(this);
    widget_->setObjectName(QStringLiteral("widget_"));
    widget_->setStyleSheet(QStringLiteral("background:white;"));
    auto* verticalLayout_2 = new QVBoxLayout(widget_);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(9);
    const QMargins style = verticalLayout_2->contentsMargins();
    verticalLayout_2->setContentsMargins(style.left(), 9, style.right(), 9);

    widget_3_ = new QWidget(widget_);
    widget_3_->setObjectName(QStringLiteral("widget_3"));
    widget_3_->setMinimumHeight(70);
    auto* horizontalLayout = new QHBoxLayout(widget_3_);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    inputEdit_ = new ContentsEdit(widget_3_);
    inputEdit_->setObjectName(QStringLiteral("inputEdit_"));
    inputEdit_->setMinimumHeight(50);
    inputEdit_->setFrameShape(QFrame::NoFrame);
    inputEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inputEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inputEdit_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    horizontalLayout->addWidget(inputEdit_);
    registButton_ = new QSkinButton(widget_3_);
    registButton_->setObjectName(QStringLiteral("registButton_"));
    registButton_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    registButton_->setMinimumSize(70, 50);
    registButton_->setMaximumWidth(70);
    horizontalLayout->addWidget(registButton_);
    verticalLayout_2->addWidget(widget_3_);

    fileLayout_ = new QWidget(widget_);
    fileLayout_->setObjectName(QStringLiteral("fileLayout_"));
    auto* fileListLayout = new QVBoxLayout(fileLayout_);
    fileListLayout->setObjectName(QStringLiteral("fileListLayout_"));
    fileListLayout->setSpacing(0);
    fileListLayout->setContentsMargins(1, 1, 1, 1);
    fileListLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Preferred));
    fileList_ = new FeedFileList(fileLayout_);
    fileList_->setObjectName(QStringLiteral("fileList_"));
    fileList_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    fileList_->setFrameShape(QFrame::NoFrame);
    fileListLayout->addWidget(fileList_);
    verticalLayout_2->addWidget(fileLayout_);
    verticalLayout->addWidget(widget_);

    line_ = new QFrame(this);
    line_->setObjectName(QStringLiteral("line"));
    line_->setFrameShape(QFrame::HLine);
    line_->setFrameShadow(QFrame::Plain);
    line_->setLineWidth(1);
    line_->setMidLineWidth(0);
    line_->setFixedHeight(1);
    line_->setStyleSheet(QStringLiteral("color: #DBDBDB"));
    verticalLayout->addWidget(line_);

    buttonsBase_ = new QWidget(this);
    buttonsBase_->setObjectName(QStringLiteral("buttonsBase_"));
    buttonsBase_->setFixedHeight(50);
    buttonsBase_->setStyleSheet(QStringLiteral("background:white;"));
    auto* horizontalLayout_2 = new QHBoxLayout(buttonsBase_);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(6);
    horizontalLayout_2->setContentsMargins(11, 11, 11, 11);
    fileButton_ = attachButton(buttonsBase_, "fileButton_", 34);
    cloudButton_ = attachButton(buttonsBase_, "cloudButton_", 34);
    captureButton_ = attachButton(buttonsBase_, "captureButton_", 34);
    emojiButton_ = attachButton(buttonsBase_, "emojiButton_", 16);
    horizontalLayout_2->addWidget(fileButton_);
    horizontalLayout_2->addWidget(cloudButton_);
    horizontalLayout_2->addWidget(captureButton_);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_2->addWidget(emojiButton_);
    verticalLayout->addWidget(buttonsBase_);
}

void DetailReplyInput::SetupButtons()
{
    // One sprite: rows file, drive, capture; columns normal, hover,
    // pressed, disabled, 34 x 34 at a pitch of 35.
    const QString sprite = QStringLiteral("btn_file_capture.png");
    const auto cell
        = [&](int column, int row) { return ResourcePixmap(sprite, QRect(column * 35, row * 35, 34, 34)); };
    fileButton_->SetSkinPixmaps(cell(0, 0), cell(1, 0), cell(2, 0), cell(3, 0));
    cloudButton_->SetSkinPixmaps(cell(0, 1), cell(1, 1), cell(2, 1), cell(3, 1));
    captureButton_->SetSkinPixmap(ResourcePixmap(sprite, QRect(0, 70, 139, 34)), false);
    fileButton_->setToolTip(tr("File attach button"));
    cloudButton_->setToolTip(tr("Attach From Drive"));
    captureButton_->setToolTip(tr("Screen Capture button"));
    connect(fileButton_, &QPushButton::clicked, this, &DetailReplyInput::OnFileButtonClicked);
    connect(cloudButton_, &QPushButton::clicked, this, &DetailReplyInput::OnCloudButtonClicked);
    connect(captureButton_, &QPushButton::clicked, this, &DetailReplyInput::OnCaptureButtonClicked);

    const QPixmap emoji = ResourcePixmap(QStringLiteral("btn_emoticon.png"));
    if (ConfiguredEdition() == 4) {
        emojiButton_->setFixedSize(34, 34);
        emojiButton_->SetSkinPixmap(emoji, true);
    } else {
        emojiButton_->SetSkinPixmap(emoji, false);
    }
    emojiButton_->setToolTip(tr("emoji"));
    connect(emojiButton_, &QPushButton::clicked, this, &DetailReplyInput::OnEmojiPick);
}

void DetailReplyInput::ApplyEdition()
{
    // The standard edition grants the edition-4 attach permission, so only
    // the Tarvo and Morv branches change anything here.
    switch (ConfiguredEdition()) {
    case 3:
        cloudButton_->setToolTip(tr("DOVRA folder path"));
        inputEdit_->driveAttach = false;
        fileList_->showDriveButton = false;
        break;
    case 6:
        captureButton_->hide();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- targets

void DetailReplyInput::SetTeamIndex(qint64 team)
{
    teamIndex = team;
    inputEdit_->teamId = team;
    fileList_->teamIndex = team;
}

void DetailReplyInput::SetFeedGroup(qint64 id, const QString& name)
{
    feedGroupId = id;
    feedGroupName = name;
    inputEdit_->groupId = id;
    fileList_->contextId = id;
}

void DetailReplyInput::SetFeedId(qint64 feed)
{
    feedId = feed;
}

void DetailReplyInput::SetReplyTarget(const reply_info& reply)
{
    prefilledName.clear();
    fileList_->clear();
    parentReplyId = reply.parent;

    HeaderLink* head = HeaderLink::OfOrProgram(this);
    const bool mine = head && reply.user == head->MyUserId();
    if (reply.reply != reply.parent && !mine) {
        const user_info* author = TeamPool::instance()->FindUser(quint64(teamIndex), quint64(reply.user), 0);
        if (author && !author->name.isEmpty() && author->status == QLatin1String("approval")) {
            const QVector<qint64> none;
            inputEdit_->SetContentsText(
                QStringLiteral("@{%0,%1} ").arg(QString::number(reply.user), author->name), &none, true);
            prefilledName = author->name;
            inputEdit_->moveCursor(QTextCursor::End);
            inputEdit_->ResetCurrentFormat();
        }
    }
    inputEdit_->SetTagPopupParent(window());
}

void DetailReplyInput::LoadReply(const reply_info& reply)
{
    prefilledName.clear();
    modifiedReply = reply;
    const QVector<qint64> none;
    inputEdit_->SetContentsText(reply.content, &none, true);
    inputEdit_->moveCursor(QTextCursor::End);
    inputEdit_->ResetCurrentFormat();
    fileList_->clear();
    if (!reply.files.isEmpty()) {
        for (const file_info& file : reply.files)
            fileList_->AddFile(file);
        RefitFileList();
        fileList_->show();
    }
    inputEdit_->SetTagPopupParent(window());
}

void DetailReplyInput::SetViewMode(int mode)
{
    switch (mode) {
    case 0: {
        inputEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        inputEdit_->SetTextMargins(9, 9, 0, 0);
        auto* layout2 = static_cast<QVBoxLayout*>(widget_->layout());
        layout2->setContentsMargins(0, 0, 0, 0);
        layout2->setSpacing(0);
        fileLayout_->layout()->setContentsMargins(10, 1, 0, 10);
        registButton_->hide();
        break;
    }
    case 1:
        registButton_->setFixedSize(70, 50);
        registButton_->show();
        break;
    case 2:
        registButton_->setFixedSize(80, 60);
        registButton_->show();
        break;
    default:
        return;
    }
    viewMode = mode;
}

void DetailReplyInput::SetScrollTarget(QWidget* target)
{
    scrollTarget = target;
    if (target)
        connect(this, SIGNAL(sig_ScrollToWidget(QWidget*)), target, SLOT(OnScrollToWidget(QWidget*)),
                Qt::QueuedConnection);
}

void DetailReplyInput::SetEditFocus()
{
    inputEdit_->setFocus(Qt::OtherFocusReason);
    emit sig_ScrollToWidget(buttonsBase_);
}

void DetailReplyInput::SetControlsEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*> { inputEdit_, registButton_, fileButton_, cloudButton_,
                                                        captureButton_, emojiButton_ })
        w->setEnabled(on);
}

// ---------------------------------------------------------------- state the owners ask

bool DetailReplyInput::HasOpenWindows() const
{
    return isVisible() && (DrivePicker() || CaptureOverlay() || Preview());
}

bool DetailReplyInput::HasUnsentInput() const
{
    if (!isVisible())
        return false;
    if (fileList_->count() > 0)
        return true;
    if (inputEdit_->ToPostText(nullptr).trimmed().isEmpty())
        return false;
    const QString text = inputEdit_->toPlainText().trimmed();
    return prefilledName.isEmpty() || prefilledName != text;
}

QStringList DetailReplyInput::HeldContent() const
{
    QStringList held { inputEdit_->toPlainText() };
    for (int i = 0; i < fileList_->count(); ++i) {
        if (const FeedFileListItem* row = fileList_->Row(i))
            held << row->fileInfo.id + QLatin1Char('|') + row->fileInfo.localPath;
    }
    return held;
}

EmojiPickWidget* DetailReplyInput::EmojiPicker() const
{
    return emojiDlg;
}

ScreenCaptureWidget* DetailReplyInput::CaptureOverlay() const
{
    return attachments_->Capture();
}

MyCloudDlg* DetailReplyInput::DrivePicker() const
{
    return attachments_->DrivePicker();
}

void DetailReplyInput::ClosePopups()
{
    DropWindow(emojiDlg, this);
    attachments_->CloseCapture();
}

void DetailReplyInput::ResetComposer()
{
    // A chain under way belonged to the reply being dropped: its answers
    // must not reach the next one.
    if (registering || uploadApi.PendingRequestCount() > 0 || api.PendingRequestCount() > 0) {
        uploadApi.CancelAllRequests();
        api.CancelAllRequests();
        EndChain();
    }
    inputEdit_->clear();
    teamIndex = 0;
    feedGroupId = 0;
    feedId = 0;
    inputEdit_->teamId = 0;
    inputEdit_->groupId = 0;
    fileList_->teamIndex = 0;
    fileList_->contextId = 0;
    modifiedReply.Clear();
    fileList_->clear();
    fileList_->hide();
    attachments_->ForgetClipFiles();
}

void DetailReplyInput::FitHeight()
{
    if (fitHeightRunning)
        return;
    fitHeightRunning = true;
    setUpdatesEnabled(false);
    fileList_->updateGeometry();
    RefitFileList();
    inputEdit_->setFixedHeight(DpiScaled(65));
    const int files = fileList_->height();
    // Never lower than its rows need: a row squeezed below its minimum
    // would lie under the next one (the file row over the Post button).
    // The rows learn of the file row's new height only from posted events:
    // their measures are taken again now, the innermost first.
    for (QWidget* w : { fileLayout_, widget_3_, widget_ }) {
        w->layout()->invalidate();
        w->updateGeometry();
    }
    layout()->invalidate();
    setFixedHeight(
        qMax(files > 0 ? DpiScaled(145) + files : DpiScaled(135), layout()->totalMinimumSize().height()));
    setUpdatesEnabled(true);
    fitHeightRunning = false;
}

void DetailReplyInput::RefitFileList()
{
    fileList_->doItemsLayout();
    fileList_->setFixedHeight(fileList_->ContentHeight());
}

QVector<QString> DetailReplyInput::AttachedFileIds() const
{
    return fileList_->FileIds();
}

QVector<file_info> DetailReplyInput::AttachedFiles() const
{
    return fileList_->Files();
}

QString DetailReplyInput::PostText(QVector<TagRange>& ranges) const
{
    return inputEdit_->ToPostText(&ranges);
}

// ---------------------------------------------------------------- posting

// ---------------------------------------------------------------- attachments

void DetailReplyInput::ShowFileList()
{
    RefitFileList();
    fileList_->show();
}

void DetailReplyInput::AskHostToRefit()
{
    // A reply item hosting the composer fits its height to it; the item is
    // reached by name so that the composer does not depend on the list.
    QWidget* host = parentWidget();
    if (host && host->inherits("DetailReplyItemWidget")
        && host->metaObject()->indexOfMethod("UpdateHeight()") >= 0)
        QMetaObject::invokeMethod(host, "UpdateHeight", Qt::QueuedConnection);
}

void DetailReplyInput::AddFiles(const QStringList& paths)
{
    attachments_->AddLocalFiles(paths);
}

void DetailReplyInput::TakeLocalFiles(const QStringList& paths)
{
    const QPointer<DetailReplyInput> self(this);
    for (const QString& path : paths) {
        const QFileInfo info(path);
        QString refusal;
        if (!info.isFile())
            refusal = tr("Folders can not be added.");
        for (int i = 0; refusal.isEmpty() && i < fileList_->count(); ++i) {
            const FeedFileListItem* row = fileList_->Row(i);
            if (row && !row->fileInfo.localPath.isEmpty()
                && QFileInfo(row->fileInfo.localPath).absoluteFilePath() == info.absoluteFilePath())
                refusal = tr("The same file already exists.");
        }
        if (!refusal.isEmpty()) {
            MsgBox::InformationWithIcon(this, appTitle(), refusal, QMessageBox::Ok, QMessageBox::NoButton,
                                        ResourcePixmap(QStringLiteral("icon_alert_alarm.png")));
            return;
        }
        file_info file;
        file.owner = Header()->MyUserId();
        file.name = info.fileName();
        file.size = info.size();
        file.feed = feedId;
        file.localPath = info.absoluteFilePath();
        fileList_->setUpdatesEnabled(false);
        fileList_->AddFile(file);
        fileList_->setUpdatesEnabled(true);
        ShowFileList();
    }
    if (self)
        AskHostToRefit();
}

void DetailReplyInput::TakeStoredFiles(const QVector<file_info>& files)
{
    OnCloudAttach(files);
}

bool DetailReplyInput::HoldsLocalFile(const QString& absolutePath) const
{
    for (int i = 0; i < fileList_->count(); ++i) {
        if (fileList_->Row(i) && fileList_->Row(i)->fileInfo.localPath == absolutePath)
            return true;
    }
    return false;
}

int DetailReplyInput::FileCount() const
{
    return fileList_->count();
}

void DetailReplyInput::TakePicture(const QPixmap& pixmap)
{
    OnCaptureImage(pixmap);
}

void DetailReplyInput::TakeDroppedUrls(QList<QUrl>& urls)
{
    OnDropFile(urls);
}

bool DetailReplyInput::DriveTeam(qint64* team)
{
    *team = teamIndex;
    return true;
}

bool DetailReplyInput::TakesDrops() const
{
    return inputEdit_->isEnabled();
}

void DetailReplyInput::OnFileButtonClicked()
{
    // A limit of one reply file picks one; other limits keep picking several
    // existing files (a typed name of no file would only be refused later).
    attachments_->PickFiles(GetEdgeConfig().reply_file_max_count == 1);
}

void DetailReplyInput::OnDropFile(QList<QUrl>& urls)
{
    // A folder among them is refused by the adding, in its place.
    if (inputEdit_->isEnabled())
        attachments_->AddDroppedUrls(urls);
}

void DetailReplyInput::dragEnterEvent(QDragEnterEvent* event)
{
    if (!attachments_->DragEnter(event))
        QWidget::dragEnterEvent(event);
}

void DetailReplyInput::dropEvent(QDropEvent* event)
{
    if (!attachments_->Drop(event))
        QWidget::dropEvent(event);
}

void DetailReplyInput::OnCloudAttach(const QVector<file_info>& files)
{
    if (files.isEmpty() || registering)
        return;
    if (fileList_->count() > 0) {
        const QPointer<DetailReplyInput> self(this);
        const int answer = MsgBox::Question(window(), appTitle(), tr("Replace the file?"));
        if (!self || answer != QMessageBox::Yes)
            return;
    }
    attachments_->ForgetClipFiles();
    fileList_->setUpdatesEnabled(false);
    fileList_->clear();
    for (const file_info& file : files)
        fileList_->AddFile(file);
    fileList_->setUpdatesEnabled(true);
    ShowFileList();
    AskHostToRefit();
}

void DetailReplyInput::OnCaptureImage(const QPixmap& captureImage)
{
    if (!captureImage.isNull() && inputEdit_->isEnabled())
        ShowImagePreview(captureImage);
}

void DetailReplyInput::ShowImagePreview(const QPixmap& pixmap)
{
    attachments_->ShowPreview(pixmap, feedGroupName, teamIndex);
}

void DetailReplyInput::OnSendImageFile(const QPixmap& pixmap)
{
    attachments_->AttachPicture(pixmap);
}

QStringList DetailReplyInput::ClipFiles() const
{
    return attachments_->ClipFiles();
}

PreViewDlg* DetailReplyInput::Preview() const
{
    return attachments_->Preview();
}

void DetailReplyInput::OnFileItemRemoved()
{
    // A removed clip picture is not wanted any more.
    attachments_->ForgetClipFilesNotHeld();
    if (fileList_->count() > 0)
        ShowFileList();
    else
        fileList_->hide();
    AskHostToRefit();
}

void DetailReplyInput::OnFileUploadCancel(const QModelIndex&)
{
    if (uploadApi.PendingRequestCount() == 0)
        return;
    const QPointer<DetailReplyInput> self(this);
    cancelQuestionOpen = true;
    const bool cancel
        = MsgBox::ConfirmDiscard(window(), appTitle(), tr("Do you want to cancel your comment?"));
    if (!self)
        return;
    cancelQuestionOpen = false;
    if (cancel) {
        // The rows stay; those not uploaded stay pending for the next try.
        uploadApi.CancelAllRequests();
        api.CancelAllRequests();
        for (int i = 0; i < fileList_->count(); ++i) {
            if (FeedFileListItem* row = fileList_->Row(i); row && row->IsUploading())
                row->SetProgress(0);
        }
        EndChain();
        return;
    }
    // The upload finished while the question was open: the chain it held
    // back goes on, unless it ended meanwhile.
    if (registering && uploadApi.PendingRequestCount() == 0)
        UploadNextFile();
}

// ---------------------------------------------------------------- posting

void DetailReplyInput::OnRegistButtonClicked()
{
    if (!inputEdit_->isEnabled() || registering)
        return;
    inputEdit_->HideTagPopups();
    StartPost();
}

void DetailReplyInput::EndChain()
{
    registering = false;
    SetControlsEnabled(true);
}

void DetailReplyInput::StartPost()
{
    if (startPostRunning)
        return;
    struct Guard
    {
        Guard() { startPostRunning = true; }
        ~Guard() { startPostRunning = false; }
    } guard;
    const QPointer<DetailReplyInput> self(this);
    registering = true;
    SetControlsEnabled(false);
    const QString text = inputEdit_->ToPostText(nullptr).trimmed();
    if (text.isEmpty() && fileList_->count() == 0) {
        MsgBox::Information(window(), appTitle(), tr("Please enter a comment."));
        if (!self)
            return;
        registering = false;
        emit sig_FileUploadComplete();
        if (self)
            SetControlsEnabled(true);
        return;
    }
    // The QB edition inspects the first file to go up.
    if (FeedFileListItem* row = fileList_->NextPendingUpload()) {
        const bool passed = attachments_->InspectFiles({ row->fileInfo.localPath });
        if (!self)
            return;
        if (!passed) {
            EndChain();
            return;
        }
    }
    if (!attachments_->QueryStorage(api, teamIndex))
        EndChain();
}

void DetailReplyInput::StorageAnswered(int result, qint64 team, qint64 used)
{
    if (result != 0) {
        EndChain();
        return;
    }
    if (!fileList_->NextPendingUpload()) {
        UploadNextFile();
        return;
    }
    QVector<qint64> sizes;
    fileList_->PendingUploadSizes(sizes);
    const QPointer<DetailReplyInput> self(this);
    if (attachments_->PlanFits(team, used, sizes))
        UploadNextFile();
    else if (self)
        EndChain();
}

void DetailReplyInput::UploadNextFile()
{
    // The open cancel question holds the chain; its answer resumes it.
    if (cancelQuestionOpen || !registering)
        return;
    FeedFileListItem* row = fileList_->NextPendingUpload();
    if (!row) {
        if (registButton_->isVisibleTo(this)) {
            PostReply();
        } else {
            // The modification dialog saves and brings the controls back.
            registering = false;
            emit sig_FileUploadComplete();
        }
        return;
    }
    row->SetProgress(0);
    if (!SendAttachmentUpload<DetailReplyInput, &DetailReplyInput::OnFileUploaded>(
            uploadApi, teamIndex, UploadStash::Feed, row->fileInfo.localPath, this,
            &DetailReplyInput::_upload_progress, this)) {
        EndChain();
        attachments_->Tell(ComposerAttachments::Notice::UploadFailed);
    }
}

void DetailReplyInput::_upload_progress(void* userData, QString, qint64 sent, qint64 total, bool*)
{
    if (auto* self = static_cast<DetailReplyInput*>(userData))
        self->OnUploadProgress(sent, total);
}

void DetailReplyInput::OnUploadProgress(qint64 sent, qint64 total)
{
    FeedFileListItem* row = fileList_->NextPendingUpload();
    if (total <= 0 || !row)
        return;
    // 100 belongs to the upload's answer: it ends the row's upload.
    row->SetProgress(int(qBound<qint64>(0, sent * 100 / total, 99)));
}

void DetailReplyInput::OnFileUploaded(int result, const QVector<file_info>& files)
{
    if (result == 0) {
        FeedFileListItem* row = fileList_->NextPendingUpload();
        if (!registering)
            return;
        if (files.isEmpty() || files.first().id.isEmpty() || !row) {
            // Taken without a file record to post by: a failed upload, not a
            // composer disabled for good.
            EndChain();
            attachments_->Tell(ComposerAttachments::Notice::UploadFailed);
            return;
        }
        const QString uploadedPath = row->fileInfo.localPath;
        file_info file = files.first();
        file.owner = Header()->MyUserId();
        file.feed = feedId;
        file.localPath.clear();
        row->fileInfo = file;
        row->SetProgress(100);
        attachments_->ForgetClipFile(uploadedPath);
        UploadNextFile();
        return;
    }
    EndChain();
    attachments_->TellUploadResult(result);
}

void DetailReplyInput::PostReply()
{
    const QPointer<DetailReplyInput> self(this);
    QVector<TagRange> tags;
    QString text = inputEdit_->ToPostText(&tags).trimmed();
    if (text.isEmpty() && fileList_->count() == 0) {
        registering = false;
        emit sig_FileUploadComplete();
        if (self)
            SetControlsEnabled(true);
        return;
    }
    if (attachments_->ContainsPersonalInfo({ text }, 1)) {
        if (self)
            EndChain();
        return;
    }
    if (text.isEmpty())
        text = ComposerAttachments::FilesOnlyText();
    post_feed_reply_Arg arg;
    arg.team = teamIndex;
    arg.feed = feedId;
    arg.parent = parentReplyId;
    arg.content = text;
    SplitTagIds(tags, &arg.tagusers, &arg.tagfeeds);
    arg.ids = fileList_->FileIds();
    if (!api.post_feed_reply(arg, this, &DetailReplyInput::_post_feed_reply_finished)) {
        EndChain();
        MsgBox::Information(window(), appTitle(), tr("Write fail. Please try again."));
    }
}

void DetailReplyInput::_post_feed_reply_finished(void* userData, post_feed_reply_Ret* record)
{
    if (auto* self = static_cast<DetailReplyInput*>(userData))
        self->OnReplyPosted(record);
}

void DetailReplyInput::OnReplyPosted(post_feed_reply_Ret* record)
{
    const QString title = appTitle();
    const QPointer<DetailReplyInput> self(this);
    EndChain();
    if (record->result != 0) {
        QString text = tr("Write fail. Please try again.");
        if (record->result == 403)
            text = tr("this group has no permission.");
        else if (record->result == 413)
            text = tr("Cannot send because contents is too much.");
        else if (record->result == 406)
            text = tr("The original file has expired and cannot be loaded.");
        MsgBox::Information(window(), title, text);
        return;
    }
    inputEdit_->clear();
    modifiedReply.Clear();
    if (ConfiguredEdition() == 1) {
        const QVector<file_info> files = fileList_->Files();
        const bool drmFree
            = std::any_of(files.begin(), files.end(), [](const file_info& f) { return f.isDrm == 2; });
        if (drmFree) {
            attachments_->TellDrmFree();
            if (!self)
                return;
        }
    }
    fileList_->clear();
    fileList_->hide();
    attachments_->ForgetClipFiles();
    AskHostToRefit();
    emit sig_AddedReply(qulonglong(record->reply), true);
    if (!self)
        return;
    Header()->GAnalyticsSendEvent(QStringLiteral("02_Groupfeed"), QStringLiteral("0204_Comments_Send"),
                                  QStringLiteral("020401_Comments"),
                                  { { QStringLiteral("cd1"), teamIndex } });
}

// ---------------------------------------------------------------- child windows

void DetailReplyInput::OnCloudButtonClicked()
{
    attachments_->OpenDrive();
}

void DetailReplyInput::OnCaptureButtonClicked()
{
    inputEdit_->HideTagPopups();
    attachments_->ShowCapture();
}

void DetailReplyInput::OnEmojiPick()
{
    inputEdit_->HideTagPopups();
    if (emojiDlg) {
        DropWindow(emojiDlg, this);
        return;
    }
    auto* picker = new EmojiPickWidget(nullptr);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QObject::destroyed, this, &DetailReplyInput::OnEmojiDlgDestroyed);
    connect(picker, &EmojiPickWidget::sig_InsertEmojiPixmap, inputEdit_, &ContentsEdit::OnInsertEmojiPixmap);
    picker->SetOpener(emojiButton_);
    const QPoint at = emojiButton_->mapToGlobal(QPoint(0, 0));
    picker->move(at.x() + emojiButton_->width() + 4, at.y() + emojiButton_->height() - picker->height());
    emojiDlg = picker;
    picker->show();
}

void DetailReplyInput::OnEmojiDlgDestroyed(QObject*)
{
    // Only the current window is still connected (DropWindow).
    emojiDlg = nullptr;
}

// ---------------------------------------------------------------- painting, showing

bool DetailReplyInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == line_ && event->type() == QEvent::Paint) {
        QPainter painter(line_);
        painter.setPen(QColor(217, 217, 217));
        const QRect r = line_->rect();
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DetailReplyInput::paintEvent(QPaintEvent*)
{
    if (!border)
        return;
    QPainter painter(this);
    painter.setPen(QColor(219, 219, 219));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void DetailReplyInput::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A show in the middle of a chain (the hosting item scrolled back into
    // view) must not let the reply go twice.
    if (!registering)
        SetControlsEnabled(true);
}
