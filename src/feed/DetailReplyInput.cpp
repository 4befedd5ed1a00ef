#include "feed/DetailReplyInput.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/ConfigValues.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TagRange.h"
#include "feed/FeedFileList.h"
#include "feed/PreViewDlg.h"
#include "image/DpiScale.h"
#include "image/ScreenCaptureWidget.h"
#include "org/TeamPool.h"
#include "storage/MyCloudDlg.h"
#include "widgets/ContentsEdit.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QEvent>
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

    fileList_->showCheckBoxes = false;
    fileList_->showHeader = false;
    fileList_->openEnabled = false;
    fileList_->showRemoveButton = true;
    fileList_->hide();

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

    HeaderLink* head = HeaderLink::Of(this);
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
    if (emojiDlg)
        emojiDlg->close();
    emojiDlg = nullptr;
    if (captureDlg)
        captureDlg->close();
    captureDlg = nullptr;
}

void DetailReplyInput::ResetComposer()
{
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

void DetailReplyInput::OnRegistButtonClicked()
{
    // The reply chain (uploads, then the post) is not wired yet; the
    // composer's owners get nothing until it is.
}

// ---------------------------------------------------------------- child windows

void DetailReplyInput::OnCloudButtonClicked()
{
    if (cloudDlg) {
        cloudDlg->raise();
        cloudDlg->activateWindow();
        return;
    }
    auto* picker = new MyCloudDlg(teamIndex, nullptr);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QObject::destroyed, this, &DetailReplyInput::OnCloudDlgDestroyed);
    if (HeaderLink* head = HeaderLink::Of(this))
        head->OnClose(picker, [picker] { picker->close(); });
    cloudDlg = picker;
    picker->show();
}

void DetailReplyInput::OnCloudDlgDestroyed(QObject* obj)
{
    if (obj == cloudDlg.data() || !cloudDlg)
        cloudDlg = nullptr;
}

void DetailReplyInput::OnCaptureButtonClicked()
{
    if (!captureDlg) {
        auto* capture = new ScreenCaptureWidget(nullptr);
        capture->setAttribute(Qt::WA_DeleteOnClose);
        connect(capture, &QObject::destroyed, this, &DetailReplyInput::OnCaptureDestroyed);
        captureDlg = capture;
    }
    captureDlg->show();
    captureDlg->activateWindow();
}

void DetailReplyInput::OnCaptureDestroyed(QObject* obj)
{
    if (obj == captureDlg.data() || !captureDlg)
        captureDlg = nullptr;
}

void DetailReplyInput::OnPreViewDlgDestroyed(QObject* obj)
{
    if (obj == previewDlg.data() || !previewDlg)
        previewDlg = nullptr;
}

void DetailReplyInput::OnEmojiPick()
{
    inputEdit_->HideTagPopups();
    if (emojiDlg) {
        emojiDlg->close();
        emojiDlg = nullptr;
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

void DetailReplyInput::OnEmojiDlgDestroyed(QObject* obj)
{
    if (obj == emojiDlg.data() || !emojiDlg)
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
    SetControlsEnabled(true);
}
