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
#include "customer/DovraFolder.h"
#include "customer/EditionChecks.h"
#include "customer/QBMessengerUtil.h"
#include "feed/FeedAttachments.h"
#include "feed/PreViewDlg.h"
#include "files/FeedFileList.h"
#include "files/FeedFileListItem.h"
#include "image/AttachFiles.h"
#include "image/DpiScale.h"
#include "image/ScreenCaptureWidget.h"
#include "org/TeamPool.h"
#include "storage/MyCloudDlg.h"
#include "widgets/ContentsEdit.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QMimeData>
#include <QTreeWidget>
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

bool driveEnabled()
{
    const AppConfig* config = AppConfig::instance();
    return !config || config->useCloudDrive;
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
    registButton_->setToolTip(
        QStringLiteral("%0 (%1)").arg(registButton_->text(), send->shortcut().toString(QKeySequence::PortableText)));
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
    ForgetClipFiles();
    // The child windows go before the composer's members do: their
    // destruction must not call back into a composer half gone.
    for (QWidget* child : std::initializer_list<QWidget*> { previewDlg.data(), cloudDlg.data() }) {
        if (child) {
            child->disconnect(this);
            delete child;
        }
    }
    if (emojiDlg)
        emojiDlg->close();
    if (captureDlg)
        captureDlg->close();
}

void DetailReplyInput::SetupForm()
{
    setObjectName(QStringLiteral("DetailReplyInput"));
    resize(302, 211);
    setMinimumHeight(140);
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
    const auto cell = [&](int column, int row) { return ResourcePixmap(sprite, QRect(column * 35, row * 35, 34, 34)); };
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
    return isVisible() && (cloudDlg || captureDlg || previewDlg);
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

EmojiPickWidget* DetailReplyInput::EmojiPicker() const
{
    return emojiDlg;
}

ScreenCaptureWidget* DetailReplyInput::CaptureOverlay() const
{
    return captureDlg;
}

MyCloudDlg* DetailReplyInput::DrivePicker() const
{
    return cloudDlg;
}

void DetailReplyInput::ClosePopups()
{
    DropWindow(emojiDlg, this);
    DropWindow(captureDlg, this);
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
    ForgetClipFiles();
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
    setFixedHeight(files > 0 ? DpiScaled(145) + files : DpiScaled(135));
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
    if (paths.isEmpty())
        return;
    const QString title = appTitle();
    const QPointer<DetailReplyInput> self(this);
    const edge_config_info edge = GetEdgeConfig();
    if (ConfiguredEdition() == 4 && !QBMessengerUtil::CheckAttachFileTypes(this, paths, edge.file_extension_whitelist))
        return;
    if (edge.reply_file_max_count != -1 && fileList_->count() + paths.size() > edge.reply_file_max_count) {
        MsgBox::Information(window(), title,
                            tr("You can attach up to %0 reply files at a time.").arg(edge.reply_file_max_count));
        return;
    }
    qint64 total = 0;
    for (const QString& path : paths) {
        const qint64 size = QFileInfo(path).size();
        if (edge.file_max_size != -1 && size > 0 && size > edge.file_max_size) {
            MsgBox::Information(this, title,
                                tr("You can upload up to %0 per file.").arg(FileSizeText(quint64(edge.file_max_size))));
            return;
        }
        total += size;
    }
    if (edge.file_max_total_size != -1 && total > edge.file_max_total_size) {
        MsgBox::Information(
            this, title, tr("Files can be attached up to %0 at a time.").arg(FileSizeText(quint64(edge.file_max_total_size))));
        return;
    }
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
            MsgBox::InformationWithIcon(this, title, refusal, QMessageBox::Ok, QMessageBox::NoButton,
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

void DetailReplyInput::OnFileButtonClicked()
{
    const QPointer<DetailReplyInput> self(this);
    if (!ConfirmUsageAgreement(this) || !self)
        return;
    // A limit of one reply file picks one; other limits keep picking several
    // existing files (a typed name of no file would only be refused later).
    const QStringList files = PickAttachFiles(this, GetEdgeConfig().reply_file_max_count == 1);
    if (!self || files.isEmpty())
        return;
    AddFiles(files);
}

void DetailReplyInput::OnDropFile(QList<QUrl>& urls)
{
    // A folder among them is refused by the adding, in its place.
    if (inputEdit_->isEnabled())
        AddFiles(LocalPathsOfUrls(urls));
}

bool DetailReplyInput::IsDrivePickerDrag(const QDropEvent* event) const
{
    // Rows of a list are taken only from this composer's own drive picker:
    // the data alone names no files.
    return cloudDlg && event->source() == static_cast<QObject*>(cloudDlg->Tree())
        && event->mimeData()->hasFormat(QStringLiteral("application/x-qabstractitemmodeldatalist"));
}

void DetailReplyInput::dragEnterEvent(QDragEnterEvent* event)
{
    if (inputEdit_->isEnabled() && event->proposedAction() == Qt::CopyAction
        && (event->mimeData()->hasUrls() || IsDrivePickerDrag(event))) {
        event->acceptProposedAction();
        return;
    }
    QWidget::dragEnterEvent(event);
}

void DetailReplyInput::dropEvent(QDropEvent* event)
{
    if (!inputEdit_->isEnabled() || event->proposedAction() != Qt::CopyAction) {
        QWidget::dropEvent(event);
        return;
    }
    if (event->mimeData()->hasUrls()) {
        QList<QUrl> urls = event->mimeData()->urls();
        SortUrlsNaturally(urls);
        event->acceptProposedAction();
        OnDropFile(urls);
        return;
    }
    if (IsDrivePickerDrag(event)) {
        bool folder = false;
        const QVector<file_info> files = cloudDlg->SelectedFiles(&folder);
        event->acceptProposedAction();
        if (folder) {
            const QPointer<DetailReplyInput> self(this);
            MsgBox::InformationWithIcon(this, appTitle(), tr("Folders can not be added."), QMessageBox::Ok,
                                        QMessageBox::NoButton, ResourcePixmap(QStringLiteral("icon_alert_alarm.png")));
            if (!self)
                return;
        }
        OnCloudAttach(files);
        return;
    }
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
    ForgetClipFiles();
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
    DropWindow(previewDlg, this);
    auto* preview = new PreViewDlg(this, pixmap);
    const QString team = teamIndex != 0 ? TeamPool::instance()->GetTeamName(quint64(teamIndex)) : QString();
    if (!feedGroupName.isEmpty() && !team.isEmpty())
        preview->setWindowTitle(QStringLiteral("%0 (%1 [%2])").arg(tr("Attach Image"), feedGroupName, team));
    else
        preview->setWindowTitle(tr("Attach Image"));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    connect(preview, &PreViewDlg::sig_Send, this, &DetailReplyInput::OnSendImageFile);
    connect(preview, &QObject::destroyed, this, &DetailReplyInput::OnPreViewDlgDestroyed);
    Header()->OnClose(preview, [preview] { preview->close(); });
    previewDlg = preview;
    preview->show();
}

void DetailReplyInput::OnSendImageFile(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return;
    // Written only for this user into the private clip folder, under a name
    // no other file has.
    const QString path = SaveClipImage(pixmap);
    if (path.isEmpty())
        return;
    clipFiles_.insert(path);
    AddFiles({ path });
    for (int i = 0; i < fileList_->count(); ++i) {
        if (fileList_->Row(i) && fileList_->Row(i)->fileInfo.localPath == QFileInfo(path).absoluteFilePath())
            return;
    }
    // Refused by the limits: not kept.
    ForgetClipFile(path);
}

void DetailReplyInput::ForgetClipFile(const QString& path)
{
    ForgetOwnClipFile(clipFiles_, path);
}

void DetailReplyInput::ForgetClipFiles()
{
    for (const QString& own : qAsConst(clipFiles_))
        QFile::remove(own);
    clipFiles_.clear();
}

QStringList DetailReplyInput::ClipFiles() const
{
    return QStringList(clipFiles_.begin(), clipFiles_.end());
}

PreViewDlg* DetailReplyInput::Preview() const
{
    return previewDlg;
}

void DetailReplyInput::OnFileItemRemoved()
{
    // A removed clip picture is not wanted any more.
    for (const QString& own : ClipFiles()) {
        bool listed = false;
        for (int i = 0; !listed && i < fileList_->count(); ++i)
            listed = fileList_->Row(i) && fileList_->Row(i)->fileInfo.localPath == QFileInfo(own).absoluteFilePath();
        if (!listed)
            ForgetClipFile(own);
    }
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
    const int answer = MsgBox::Question(window(), appTitle(), tr("Do you want to cancel your comment?"));
    if (!self)
        return;
    cancelQuestionOpen = false;
    if (answer == QMessageBox::Yes) {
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
    if (ConfiguredEdition() == 4) {
        if (FeedFileListItem* row = fileList_->NextPendingUpload()) {
            const bool passed = QBMessengerUtil::InspectAttachments(window(), { row->fileInfo.localPath });
            if (!self)
                return;
            if (!passed) {
                EndChain();
                return;
            }
        }
    }
    get_storage_Arg arg;
    arg.team = teamIndex;
    if (!api.get_storage(arg, this, &DetailReplyInput::_get_storage_finished))
        EndChain();
}

void DetailReplyInput::_get_storage_finished(void* userData, get_storage_Ret* record)
{
    if (auto* self = static_cast<DetailReplyInput*>(userData))
        self->OnStorageInfo(record);
}

void DetailReplyInput::OnStorageInfo(get_storage_Ret* record)
{
    const QPointer<DetailReplyInput> self(this);
    if (record->result != 0) {
        if (record->result != 6)
            MsgBox::Information(window(), appTitle(), tr("unknown error."));
        if (self)
            EndChain();
        return;
    }
    if (!fileList_->NextPendingUpload()) {
        UploadNextFile();
        return;
    }
    QVector<qint64> sizes;
    fileList_->PendingUploadSizes(sizes);
    qint64 fileLimit = 0;
    switch (CheckUploadPlan(teamIndex, record->usesize, sizes, &fileLimit)) {
    case UploadPlanVerdict::CapacityExceeded:
        ShowCapacityExceeded();
        break;
    case UploadPlanVerdict::FileTooLarge:
        MsgBox::Information(window(), appTitle(),
                            tr("You can upload up to %0 per file.").arg(FileSizeText(quint64(fileLimit))));
        break;
    case UploadPlanVerdict::Fits:
        UploadNextFile();
        return;
    }
    if (self)
        EndChain();
}

void DetailReplyInput::ShowCapacityExceeded()
{
    const bool qb = ConfiguredEdition() == 4;
    const bool offer = driveEnabled();
    const QString drive = qb ? QStringLiteral("VoruDaz") : tr("My Drive");
    QString text = tr("%0 capacity is exceeded could not upload the file.").arg(offer ? drive : appTitle())
        + QStringLiteral("\n%0\n").arg(tr("Please try and clean up the capacity of the file and upload it again."));
    if (!offer) {
        MsgBox::Information(window(), appTitle(), text);
        return;
    }
    text += tr("would you open the %0?").arg(drive);
    const QPointer<DetailReplyInput> self(this);
    const int answer = MsgBox::Question(window(), appTitle(), text);
    if (!self || answer != QMessageBox::Yes)
        return;
    if (qb)
        Header()->ShowStorageFileView(teamIndex, 0, 0, QString());
    else
        Header()->OpenMyPageWithSso(teamIndex);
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
    if (!SendFeedUpload<DetailReplyInput, &DetailReplyInput::OnFileUploaded>(
            uploadApi, teamIndex, row->fileInfo.localPath, this, &DetailReplyInput::_upload_progress, this)) {
        EndChain();
        MsgBox::Information(window(), appTitle(), tr("File upload is fail. Please try again."));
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
    const QString title = appTitle();
    if (result == 0) {
        FeedFileListItem* row = fileList_->NextPendingUpload();
        if (!registering)
            return;
        if (files.isEmpty() || files.first().id.isEmpty() || !row) {
            // Taken without a file record to post by: a failed upload, not a
            // composer disabled for good.
            EndChain();
            MsgBox::Information(window(), title, tr("File upload is fail. Please try again."));
            return;
        }
        const QString uploadedPath = row->fileInfo.localPath;
        file_info file = files.first();
        file.owner = Header()->MyUserId();
        file.feed = feedId;
        file.localPath.clear();
        row->fileInfo = file;
        row->SetProgress(100);
        ForgetClipFile(uploadedPath);
        UploadNextFile();
        return;
    }
    EndChain();
    if (result == 6)
        MsgBox::Information(window(), title, tr("It has been canceled."));
    else if (result == 9 || result == 413)
        MsgBox::Information(window(), title, tr("You can not upload capacity is insufficient."));
    else
        MsgBox::Information(window(), title, tr("File upload is fail. Please try again."));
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
    if (ConfiguredEdition() == 4 && QBMessengerUtil::ContainsPersonalInfo(window(), text, 1)) {
        if (self)
            EndChain();
        return;
    }
    if (text.isEmpty())
        text = QStringLiteral("[%0]").arg(tr("FileAttached"));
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
        const bool drmFree = std::any_of(files.begin(), files.end(), [](const file_info& f) { return f.isDrm == 2; });
        if (drmFree) {
            MsgBox::InformationWithIcon(this, title,
                                        tr("A DRM-free file has been uploaded.\nThe file may be restricted in the future."),
                                        QMessageBox::Ok, QMessageBox::NoButton,
                                        ResourcePixmap(QStringLiteral("icon_alert_alarm.png")));
            if (!self)
                return;
        }
    }
    fileList_->clear();
    fileList_->hide();
    ForgetClipFiles();
    AskHostToRefit();
    emit sig_AddedReply(qulonglong(record->reply), true);
    if (!self)
        return;
    Header()->GAnalyticsSendEvent(QStringLiteral("02_Groupfeed"), QStringLiteral("0204_Comments_Send"),
                                  QStringLiteral("020401_Comments"), { { QStringLiteral("cd1"), teamIndex } });
}

// ---------------------------------------------------------------- child windows

void DetailReplyInput::OnCloudButtonClicked()
{
    if (ConfiguredEdition() == 3) {
        OpenDovraFolder();
        return;
    }
    if (cloudDlg) {
        cloudDlg->raise();
        cloudDlg->activateWindow();
        return;
    }
    auto* picker = new MyCloudDlg(teamIndex, this);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->setWindowFlags(picker->windowFlags() | Qt::Window);
    connect(picker, &MyCloudDlg::sig_Attach, this, &DetailReplyInput::OnCloudAttach);
    connect(picker, &QObject::destroyed, this, &DetailReplyInput::OnCloudDlgDestroyed);
    Header()->OnClose(picker, [picker] { picker->close(); });
    cloudDlg = picker;
    picker->show();
}

void DetailReplyInput::OpenDovraFolder()
{
    // The Tarvo edition's drive is the customer's own folder.
    const DovraFolderResult result = ::OpenDovraFolder(Header()->MyProfileInfo(), tr("DovraDefaultPath"));
    if (result != DovraFolderResult::Opened)
        MsgBox::Information(window(), appTitle(),
                            result == DovraFolderResult::NotAllowed
                                ? tr("You do not have permission.")
                                : tr("Failed to open dovra folder.\nIn Preferences Please check the path."));
}

void DetailReplyInput::OnCloudDlgDestroyed(QObject*)
{
    // Only the current window is still connected (DropWindow).
    cloudDlg = nullptr;
}

void DetailReplyInput::OnCaptureButtonClicked()
{
    inputEdit_->HideTagPopups();
    if (!captureDlg) {
        auto* capture = new ScreenCaptureWidget(nullptr);
        capture->setAttribute(Qt::WA_DeleteOnClose);
        connect(capture, &ScreenCaptureWidget::sig_CaptureImage, this, &DetailReplyInput::OnCaptureImage);
        connect(capture, &QObject::destroyed, this, &DetailReplyInput::OnCaptureDestroyed);
        captureDlg = capture;
    }
    captureDlg->show();
    captureDlg->activateWindow();
}

void DetailReplyInput::OnCaptureDestroyed(QObject*)
{
    // Only the current window is still connected (DropWindow).
    captureDlg = nullptr;
}

void DetailReplyInput::OnPreViewDlgDestroyed(QObject*)
{
    // Only the current window is still connected (DropWindow).
    previewDlg = nullptr;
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
