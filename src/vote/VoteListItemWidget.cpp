/*
 * Runs one editable vote row, whose line holds typed text or, in a date row, the words for a date
 * kept apart in dateTitle. Mouse releases and DateBoxKeys lead to the calendar, and every chosen
 * date comes back through OnDateSelected. A picture comes from a file dialog, or from a capture
 * that is previewed and saved as a PNG; both ways end in SetLocalImage. StartUpload sends that
 * local path for the team given to SetTeamId, and FinishUpload keeps the returned file id and
 * signals the outcome.
 */
#include "vote/VoteListItemWidget.h"

#include "api/records/storage_records.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "common/ConfigValues.h"
#include "common/DateTexts.h"
#include "common/LocalFiles.h"
#include "common/NameTexts.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "image/DpiScale.h"
#include "image/PreViewDlg.h"
#include "image/ScreenCaptureWidget.h"
#include "org/TeamPool.h"
#include "vote/VoteCheckWidget.h"
#include "widgets/DateBoxKeys.h"
#include "widgets/DatePickWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// Fills the progress argument of the upload calls; the row shows no progress and leaves the bool
// untouched.
void ignoreProgress(void*, QString, qint64, qint64, bool*) { }

QString dateText(const QDate& date)
{
    return VoteCheckWidget::ItemText(date.toString(QStringLiteral("yyyy.MM.dd")));
}

} // namespace

VoteListItemWidget::VoteListItemWidget(QListWidgetItem* item, QWidget* parent)
    : QWidget(parent), listItem(item)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VoteListItemWidget"));
    resize(475, 50);
    setStyleSheet(QStringLiteral("QWidget#VoteListItemWidget{ border: 1px solid lightgray; }"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    itemWidget_ = new QWidget(this);
    itemWidget_->setObjectName(QStringLiteral("itemWidget_"));
    // Selecting by object name keeps the border off the children, which a bare QWidget rule would
    // reach too.
    itemWidget_->setStyleSheet(QStringLiteral("QWidget#itemWidget_{ border: 1px solid lightgray; }"));
    auto* row = new QHBoxLayout(itemWidget_);
    row->setSpacing(10);
    row->setContentsMargins(1, 1, 10, 1);
    inputWidget_ = new QWidget(itemWidget_);
    inputWidget_->setObjectName(QStringLiteral("inputWidget_"));
    auto* input = new QHBoxLayout(inputWidget_);
    input->setSpacing(5);
    input->setContentsMargins(0, 0, 0, 0);
    dateWidget_ = new QWidget(inputWidget_);
    dateWidget_->setObjectName(QStringLiteral("dateWidget_"));
    dateWidget_->setFixedSize(25, 25);
    auto* dateLayout = new QVBoxLayout(dateWidget_);
    dateLayout->setContentsMargins(5, 3, 0, 3);
    dateLabel_ = new QLabel(dateWidget_);
    dateLabel_->setObjectName(QStringLiteral("dateLabel_"));
    dateLabel_->setFixedSize(15, 15);
    dateLabel_->setPixmap(ResourcePixmap(QStringLiteral("btn_calendar.png")));
    dateLayout->addWidget(dateLabel_);
    itemLineEdit_ = new QLineEdit(inputWidget_);
    // Its ground with the skin's text, whatever the desktop's palette.
    SetSkinPalette(itemLineEdit_);
    itemLineEdit_->setObjectName(QStringLiteral("itemLineEdit_"));
    itemLineEdit_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Frameless under its own rule: the rule names the skin's white too.
    itemLineEdit_->setStyleSheet(QStringLiteral("QLineEdit{ border: none; background-color: white; }"));
    // The limit also cuts text set from code: a title of 60 characters keeps its first 50.
    itemLineEdit_->setMaxLength(50);
    input->addWidget(dateWidget_);
    input->addWidget(itemLineEdit_);
    pictureButton_ = new QSkinButton(itemWidget_);
    pictureButton_->setObjectName(QStringLiteral("pictureButton_"));
    pictureButton_->setFixedSize(DpiScaled(25), DpiScaled(25));
    pictureButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_add_photo.png")), true);
    cancelButton_ = new QSkinButton(itemWidget_);
    cancelButton_->setObjectName(QStringLiteral("cancelButton_"));
    cancelButton_->setFixedSize(DpiScaled(10), DpiScaled(10));
    cancelButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_delete.png")), true);
    row->addWidget(inputWidget_);
    row->addWidget(pictureButton_);
    row->addWidget(cancelButton_);
    outer->addWidget(itemWidget_);

    attachMenu = new QMenu(this);
    SetMenuStyle(attachMenu);
    QAction* attach = attachMenu->addAction(tr("Attach Image"));
    QAction* capture = attachMenu->addAction(tr("Screen Capture"));
    // Both need the filter: the line edit lies on top of inputWidget_ and gets its own mouse
    // events first.
    inputWidget_->installEventFilter(this);
    itemLineEdit_->installEventFilter(this);
    // listItem is only handed back here so that the receiver can tell the rows apart; the row
    // itself never reads it.
    connect(cancelButton_, &QPushButton::clicked, this, [this] { emit sig_ClickedCancelButton(listItem); });
    connect(pictureButton_, &QPushButton::clicked, this, [this] { OnPictureButtonClicked(); });
    connect(attach, &QAction::triggered, this, [this] { OnAttachImageTriggered(); });
    connect(capture, &QAction::triggered, this, [this] { OnScreenCaptureTriggered(); });
    // A date row opens its calendar from the keyboard as from a click.
    dateKeys_ = new DateBoxKeys(
        itemLineEdit_,
        [this] { OpenDatePopup(itemLineEdit_->mapToGlobal(itemLineEdit_->rect().bottomLeft())); },
        [this](int days) {
            // With 2024.02.28 shown, a step of 2 gives 2024.03.01. A row without a date starts at
            // today, whatever the step.
            const QDate shown = QDate::fromString(dateTitle, QStringLiteral("yyyy.MM.dd"));
            if (itemLineEdit_->text().isEmpty() || !shown.isValid())
                OnDateSelected(QDate::currentDate());
            else
                OnDateSelected(shown.addDays(days));
        });
    // Must follow the creation of dateKeys_, which SetItemType uses at once.
    SetItemType(0);
}

VoteListItemWidget::~VoteListItemWidget()
{
    // The calendar and the capture widget are created without a parent, so nothing else closes
    // them when the row goes; closing deletes them through WA_DeleteOnClose.
    RemoveCapturedFile();
    if (datePopup)
        datePopup->close();
    if (captureWidget)
        captureWidget->close();
}

// Call this before SetItemTitle, which stores and formats the title by the row type. Text already
// in the line is not converted on a change of type.
void VoteListItemWidget::SetItemType(int type)
{
    rowType = type;
    dateKeys_->SetActive(type == 1);
    if (type == 0) {
        itemLineEdit_->setPlaceholderText(tr("Input vote item"));
        dateWidget_->hide();
        itemLineEdit_->setReadOnly(false);
    } else if (type == 1) {
        itemLineEdit_->setPlaceholderText(tr("Select date"));
        dateWidget_->show();
        itemLineEdit_->setReadOnly(true);
    }
}

// In a date row the raw title goes to dateTitle, and the line gets the text with the weekday.
void VoteListItemWidget::SetItemTitle(const QString& title)
{
    if (rowType == 1)
        dateTitle = title;
    itemLineEdit_->setText(rowType == 1 ? VoteCheckWidget::ItemText(title) : title);
}

// An empty line means no date, even if dateTitle still holds an earlier one.
QString VoteListItemWidget::GetItemTitle() const
{
    if (rowType != 1)
        return itemLineEdit_->text();
    return itemLineEdit_->text().isEmpty() ? QString() : dateTitle;
}

void VoteListItemWidget::SetEditFocus()
{
    itemLineEdit_->setFocus(Qt::OtherFocusReason);
}

void VoteListItemWidget::HideCancelButton()
{
    cancelButton_->hide();
}

// Takes over an existing item's file record. The button keeps its present picture when the local
// path is empty or cannot be loaded, but the record is copied either way.
void VoteListItemWidget::SetVoteFileInfo(const vote_file_info& info)
{
    fileInfo.fileId = info.fileId;
    fileInfo.team = info.team;
    fileInfo.voteFileType = info.voteFileType;
    fileInfo.fileInfo = info.fileInfo;
    fileInfo.localImagePath = info.localImagePath;
    const QPixmap image = LoadPixmapFromFile(info.localImagePath);
    if (!image.isNull())
        pictureButton_->SetSkinPixmap(image, true);
}

// An image that cannot be loaded changes nothing here: path, id and button stay as they were.
void VoteListItemWidget::SetLocalImage(const QString& path)
{
    const QPixmap image = LoadPixmapFromFile(path);
    if (image.isNull())
        return;
    fileInfo.localImagePath = path;
    // The old id belongs to the picture being replaced. It stays empty until FinishUpload stores a
    // new one.
    fileInfo.fileId.clear();
    pictureButton_->SetSkinPixmap(
        image.scaled(DpiScaled(25), DpiScaled(25), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), true);
    hasImage = true;
}

// Gives a date row its hand cursor and its calendar. Events of other watched objects go to the
// base class.
bool VoteListItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != inputWidget_ && watched != itemLineEdit_)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove && rowType == 1) {
        inputWidget_->setCursor(Qt::PointingHandCursor);
        itemLineEdit_->setCursor(Qt::PointingHandCursor);
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        if (rowType == 1)
            OpenDatePopup(static_cast<QMouseEvent*>(event)->globalPos());
        // Returning true ends the release here, so the line edit does not handle it; the press has
        // already reached it, so a click still sets the focus.
        return rowType == 0 || rowType == 1;
    }
    return false;
}

// Reuses the calendar while it exists. A new one starts at the row's date, or at today when the
// row has none that parses.
void VoteListItemWidget::OpenDatePopup(const QPoint& globalPos)
{
    if (!datePopup) {
        auto* popup = new DatePickWidget;
        popup->SetPeriodMode(false);
        popup->setAttribute(Qt::WA_DeleteOnClose);
        popup->setWindowFlags(popup->windowFlags() & ~Qt::WindowMinimizeButtonHint);
        popup->setWindowTitle(tr("Select date"));
        const QDate shown = QDate::fromString(GetItemTitle(), QStringLiteral("yyyy.MM.dd"));
        popup->SetDate(shown.isValid() ? shown : QDate::currentDate());
        connect(popup, &DatePickWidget::sig_singleSelected, this,
                [this](QDate date) { OnDateSelected(date); });
        // Closing also deletes the popup and so clears the QPointer, and the next opening builds a
        // new one from the row's date by then.
        connect(popup, &DatePickWidget::sig_Deativate, popup, &QWidget::close);
        datePopup = popup;
    }
    datePopup->move(globalPos);
    datePopup->show();
    FitWindowToScreen(datePopup, globalPos);
}

// Sets the stored date and the shown words together, so they cannot drift apart. It also serves
// the keyboard steps, when no popup may be open.
void VoteListItemWidget::OnDateSelected(const QDate& date)
{
    dateTitle = date.toString(QStringLiteral("yyyy.MM.dd"));
    itemLineEdit_->setText(dateText(date));
    if (datePopup)
        datePopup->close();
}

void VoteListItemWidget::OnPictureButtonClicked()
{
    // Edition 6 goes straight to the file dialog, so its button offers no screen capture.
    if (ConfiguredEdition() == 6) {
        OnAttachImageTriggered();
        return;
    }
    const QPoint corner = pictureButton_->mapToGlobal(pictureButton_->rect().bottomRight());
    // Puts the menu's left edge 130 scaled pixels left of the button's right edge, level with its
    // bottom.
    attachMenu->popup(corner - QPoint(DpiScaled(130), 0));
}

void VoteListItemWidget::OnAttachImageTriggered()
{
    UserConfig* config = UserConfig::instance();
    // Without a config or a remembered folder the dialog starts from the download path.
    QString start = config ? config->GetLastOpenDirPath() : QString();
    if (start.isEmpty())
        start = DefaultDownloadPath();
    QFileDialog dialog(this, tr("Select Files"), NearestExistingFolder(start),
                       tr("Image Files(*.png *.jpg *.bmp *.jpeg *.gif *.tif)"));
    dialog.setOption(QFileDialog::ReadOnly, true);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (config)
        config->SetLastOpenDirPath(dialog.directory().absolutePath());
    const QStringList files = dialog.selectedFiles();
    // The dialog's name filter does not bind a typed name, so the extension is checked again here.
    if (files.size() != 1 || FileKindFromExtension(files.first()) != 2)
        return;
    // A cancelled or rejected choice has returned by now, so an earlier capture is deleted only
    // once another file is picked.
    RemoveCapturedFile();
    SetLocalImage(files.first());
}

void VoteListItemWidget::OnScreenCaptureTriggered()
{
    // One capture widget serves the row at a time: triggering again while it exists brings it to
    // the front.
    if (!captureWidget) {
        captureWidget = new ScreenCaptureWidget;
        captureWidget->setAttribute(Qt::WA_DeleteOnClose);
        connect(captureWidget, &ScreenCaptureWidget::sig_CaptureImage, this,
                [this](const QPixmap& image) { OnCaptureImage(image); });
    }
    captureWidget->show();
    captureWidget->activateWindow();
}

void VoteListItemWidget::OnCaptureImage(const QPixmap& image)
{
    if (image.isNull())
        return;
    // A new capture replaces the preview still open from the last one, so only the newest can be
    // sent.
    if (previewDlg)
        previewDlg->close();
    previewDlg = new PreViewDlg(this, image);
    previewDlg->setWindowTitle(tr("Attach Image"));
    previewDlg->setAttribute(Qt::WA_DeleteOnClose);
    connect(previewDlg, &PreViewDlg::sig_Send, this, [this](const QPixmap& sent) { OnPreviewSend(sent); });
    previewDlg->show();
}

// Saves the previewed picture as a file, since the upload works from a path.
void VoteListItemWidget::OnPreviewSend(const QPixmap& image)
{
    if (image.isNull())
        return;
    QPixmap picture = image;
    AppConfig* config = AppConfig::instance();
    // The watermark is joined on before saving, so it is part of the uploaded file too.
    if (config && config->useWatermark)
        picture = StackPixmapsVertically(picture, ResourcePixmap(QStringLiteral("watermark.png")));
    const QString path = QStringLiteral("%1/%2_%3.png")
                             .arg(ClipTempDir(), ConfiguredApplicationName(), CurrentTimestampText());
    // A failed save leaves the previous picture and its capture file in place.
    if (!picture.save(path, "PNG"))
        return;
    // The old file must go before capturedFile is overwritten, or its path would be lost and the
    // file would stay behind.
    RemoveCapturedFile();
    capturedFile = path;
    SetLocalImage(path);
}

// Deletes only a file the row saved itself: a path from the file dialog never enters capturedFile.
// Clearing the name makes a second call do nothing.
void VoteListItemWidget::RemoveCapturedFile()
{
    if (capturedFile.isEmpty())
        return;
    QFile::remove(capturedFile);
    capturedFile.clear();
}

// Starts the upload and returns; the outcome comes later through one of the two upload signals.
// With no local picture it returns false and neither signal follows. SetTeamId must come first, as
// the team id selects the call.
bool VoteListItemWidget::StartUpload()
{
    if (fileInfo.localImagePath.isEmpty())
        return false;
    // The two calls differ in argument and reply types, and the OnUploadFinished template takes
    // either reply.
    if (TeamPool::instance()->IsNonPremiumTeam(quint64(teamId))) {
        post_files_Arg arg;
        arg.team = teamId;
        arg.stash = 1;
        arg.localPath = fileInfo.localImagePath;
        return api.post_files(arg, this, &ignoreProgress, this, &VoteListItemWidget::OnUploadFinished);
    }
    post_files_premium_Arg arg;
    arg.team = teamId;
    arg.stash = 1;
    arg.localPath = fileInfo.localImagePath;
    return api.post_files_premium(arg, this, &ignoreProgress, this, &VoteListItemWidget::OnUploadFinished);
}

// Being static, it gets the row back through self. It reduces both reply types to plain values, so
// FinishUpload exists once. Only the first file's id is read, as one path is sent per upload.
template<class Ret> void VoteListItemWidget::OnUploadFinished(void* self, Ret* record)
{
    const QString id = record->files.isEmpty() ? QString() : record->files.first().id;
    static_cast<VoteListItemWidget*>(self)->FinishUpload(record->result, id, !record->files.isEmpty());
}

void VoteListItemWidget::FinishUpload(int result, const QString& fileId, bool replied)
{
    WriteTraceLog(1, QStringLiteral("VoteListItemWidget::FinishUpload"), "[result:%d, files:%d]", result,
                  int(replied));
    // Success needs all three: a result of 0 with an empty file list or a blank id takes the
    // failure path.
    if (result == 0 && replied && !fileId.isEmpty()) {
        fileInfo.fileId = fileId;
        // The service holds the capture now: the clip folder lets it go.
        RemoveCapturedFile();
        emit sig_UploadImageComplete();
        return;
    }
    QString text;
    if (result == 6)
        text = tr("It has been canceled.");
    else if (result == 9 || result == 413)
        text = tr("You can not upload capacity is insufficient.");
    else
        text = tr("File upload is fail. Please try again."); // also a success that names no file
    MsgBox::Information(this, ConfiguredApplicationName(), text);
    // The local path is kept on failure, so StartUpload can be called again for the same picture.
    emit sig_UploadImageFail();
}

// Null while no calendar exists.
DatePickWidget* VoteListItemWidget::DatePopup() const
{
    return datePopup;
}
