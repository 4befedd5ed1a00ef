#include "files/FileDownloadDlg.h"

#include "api/Zentroapi.h"
#include "api/records/storage_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "common/DelayedCall.h"
#include "common/LocalFileName.h"
#include "common/LocalFiles.h"
#include "common/NameTexts.h"
#include "common/ShellHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "files/CheckedOpen.h"
#include "image/DpiScale.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

// The result codes of one download that the window words itself.
constexpr int kResultOk = 0;
constexpr int kResultNotWritable = 3;
// What arrived is not the size the listing and the answer gave, or the
// connection closed before the end.
constexpr int kResultIncomplete = 5;
constexpr int kResultClosed = 7;
constexpr int kResultCancelled = 6;
constexpr int kResultNotFound = 404;
constexpr int kResultExpired = 406;

// The waits before a completed window opens its file or closes itself.
constexpr int kAfterCompleteMs = 100;

QString applicationName()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

QSkinButton* makeButton(QWidget* parent, const char* name, const QString& text, int width)
{
    auto* button = new QSkinButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(width, 30);
    button->setText(text);
    button->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_round_white_s.png")), false);
    button->sliceWidths[0] = 15;
    button->sliceWidths[1] = 1;
    button->sliceWidths[2] = 15;
    button->SetFontPointSize(10);
    button->textColor = Qt::black;
    button->disabledTextColor = QColor(128, 128, 128);
    return button;
}

QFont labelFont(bool bold)
{
    QFont font = QApplication::font();
    font.setPointSizeF(AppFont::PointSize(9, true));
    font.setBold(bold);
    return font;
}

} // namespace

FileDownloadDlg::FileDownloadDlg(QWidget* parent) : QDialog(parent), api_(new Zentroapi(this))
{
    SetupForm();
}

FileDownloadDlg::~FileDownloadDlg()
{
    destroying_ = true;
}

void FileDownloadDlg::SetupForm()
{
    setObjectName(QStringLiteral("FileDownloadDlg"));
    setStyleSheet(QStringLiteral("QDialog#FileDownloadDlg{ background-color: rgb(255, 255, 255); }"));
    resize(370, 200);
    setMinimumSize(370, 200);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setWindowTitle(tr("Save Attachment"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    verticalLayout_ = new QVBoxLayout(this);
    verticalLayout_->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout_->setSpacing(0);
    verticalLayout_->setContentsMargins(1, 0, 1, 1);

    labelWidget_ = new QWidget(this);
    labelWidget_->setObjectName(QStringLiteral("labelWidget_"));
    labelWidget_->setMinimumHeight(90);
    auto* horizontalLayout = new QHBoxLayout(labelWidget_);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(11, 11, 11, 11);
    verticalLayout_->addWidget(labelWidget_);

    progressbarWidget_ = new QWidget(this);
    progressbarWidget_->setObjectName(QStringLiteral("progressbarWidget_"));
    progressbarWidget_->setFixedHeight(30);
    auto* horizontalLayout_3 = new QHBoxLayout(progressbarWidget_);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(5);
    horizontalLayout_3->setContentsMargins(15, 5, 15, 5);
    progressBar_ = new QProgressBar(progressbarWidget_);
    progressBar_->setObjectName(QStringLiteral("progressBar_"));
    progressBar_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    progressBar_->setMinimumWidth(300);
    progressBar_->setFixedHeight(20);
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressBar_->setAlignment(Qt::AlignCenter);
    horizontalLayout_3->addWidget(progressBar_);
    verticalLayout_->addWidget(progressbarWidget_);

    buttonWidget_ = new QWidget(this);
    buttonWidget_->setObjectName(QStringLiteral("buttonWidget_"));
    buttonWidget_->setFixedHeight(90);
    auto* horizontalLayout_2 = new QHBoxLayout(buttonWidget_);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(10);
    horizontalLayout_2->setContentsMargins(0, 20, 0, 20);
    horizontalLayout_2->addStretch(1);
    openFileButton_ = makeButton(buttonWidget_, "openFileButton_", tr("FileOpen"), 110);
    openFileButton_->setEnabled(false);
    openDirButton_ = makeButton(buttonWidget_, "openDirButton_", tr("OpenFolder"), 110);
    cancelButton_ = makeButton(buttonWidget_, "cancelButton_", tr("Cancel"), 90);
    horizontalLayout_2->addWidget(openFileButton_);
    horizontalLayout_2->addWidget(openDirButton_);
    horizontalLayout_2->addWidget(cancelButton_);
    horizontalLayout_2->addStretch(1);
    verticalLayout_->addWidget(buttonWidget_);

    labelWidget_->installEventFilter(this);
    progressBar_->installEventFilter(this);
    connect(cancelButton_, &QAbstractButton::clicked, this, &FileDownloadDlg::OnCancelButtonClicked);
    connect(openDirButton_, &QAbstractButton::clicked, this, &FileDownloadDlg::OnFolderOpenButtonClicked);
    connect(openFileButton_, &QAbstractButton::clicked, this, &FileDownloadDlg::OnFileOpenButtonClicked);
    ScaleWidgetTreeForDpi(this);
}

void FileDownloadDlg::SetRequest(const DownloadRequest& request)
{
    request_ = request;
    // The service's names become names in the chosen folder, never paths.
    for (file_info& file : request_.pending)
        file.name = DownloadFileName(file.name);
    if (request_.openAfterDownload) {
        openFileButton_->hide();
        openDirButton_->hide();
        setWindowTitle(tr("Open File"));
    }
}

bool FileDownloadDlg::SetTargetFolder(const QString& folder)
{
    if (request_.pending.isEmpty())
        return false;
    fileCount_ = request_.pending.size();
    if (fileCount_ > 1)
        openFileButton_->hide();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    folder_ = folder;
    return true;
}

void FileDownloadDlg::SetMode(int mode)
{
    mode_ = mode;
}

void FileDownloadDlg::SetFolder(const QString& folder)
{
    folder_ = folder;
}

void FileDownloadDlg::SetFileName(const QString& name)
{
    fileName_ = name;
}

void FileDownloadDlg::SetLines(const QStringList& lines)
{
    lines_ = lines;
}

QString FileDownloadDlg::CounterText() const
{
    if (fileCount_ <= 1 || mode_ == 1)
        return QString();
    return QStringLiteral("(%0/%1)").arg(fileCount_ - request_.pending.size()).arg(fileCount_);
}

void FileDownloadDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!firstShow_)
        return;
    firstShow_ = false;
    if (mode_ == 1)
        WriteText();
    else if (!folder_.isEmpty())
        StartNext();
}

void FileDownloadDlg::StartNext()
{
    if (closing_ || request_.pending.isEmpty()) {
        done(0);
        return;
    }
    const file_info file = request_.pending.takeFirst();
    const QString target = UniqueFilePath(folder_ + QLatin1Char('/') + file.name);
    receivedBytes_ = 0;
    totalBytes_ = 0;
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    fileName_ = QFileInfo(target).fileName();
    labelWidget_->update();
    if (file.owner == -1) {
        MsgBox::InformationWithIcon(this, applicationName(),
                                    tr("The original file is deleted or unavailable."), QMessageBox::Ok,
                                    QMessageBox::NoButton, QPixmap());
        closing_ = true;
        done(0);
        return;
    }
    get_file_Arg arg;
    arg.team = request_.team;
    arg.fileId = file.id;
    arg.msg = file.msg;
    arg.feed = file.feed;
    arg.reply = file.reply;
    arg.note = file.note;
    arg.vote = file.vote;
    arg.file = file;
    arg.savePath = target;
    arg.contextId = request_.room;
    if (api_->get_file(arg, this, &FileDownloadDlg::ProgressCallback, this,
                       &FileDownloadDlg::_get_file_finished_callback))
        return;
    QPointer<FileDownloadDlg> guard(this);
    ShowMessage(tr("File download is fail. Please try again."));
    if (!guard)
        return;
    closing_ = true;
    done(0);
}

void FileDownloadDlg::ProgressCallback(void* self, QString path, qint64 received, qint64 total, bool* cancel)
{
    auto* dialog = static_cast<FileDownloadDlg*>(self);
    dialog->receivedBytes_ = received;
    dialog->totalBytes_ = total;
    dialog->progressBar_->setRange(0, 100);
    if (total != 0)
        dialog->progressBar_->setValue(int(received * 100 / total));
    dialog->fileName_ = QFileInfo(path).fileName();
    dialog->labelWidget_->update();
    if (cancel)
        *cancel = dialog->closing_;
}

void FileDownloadDlg::_get_file_finished_callback(void* self, get_file_Ret* record)
{
    auto* dialog = static_cast<FileDownloadDlg*>(self);
    if (dialog->inMessage_) {
        dialog->deferred_.push_back({ record->result, record->arg.savePath });
        return;
    }
    if (record->result == kResultOk)
        dialog->request_.finished.append(record->arg.file);
    dialog->HandleResult(record->result, record->arg.savePath);
}

void FileDownloadDlg::HandleResult(int result, const QString& savedPath)
{
    if (result == kResultOk) {
        saved_.append(savedPath);
        if (request_.pending.isEmpty())
            Complete();
        else
            StartNext();
        return;
    }
    result_ = result;
    QPointer<FileDownloadDlg> guard(this);
    const QString name = QFileInfo(savedPath).fileName();
    const QString form = QStringLiteral("%0\n[%1]");
    bool alive = true;
    switch (result) {
    case kResultCancelled:
        alive = ShowMessage(tr("File download has been canceled."));
        if (alive && guard) {
            emit sig_DownloadFinished(result_);
            done(0);
        }
        return;
    case kResultNotWritable:
        alive = ShowMessage(form.arg(tr("File Open is fail. Please try again."), name));
        break;
    case kResultNotFound:
        alive = ShowMessage(form.arg(
            tr("File download is fail. This authorization may be missing or its contents will be deleted."),
            name));
        break;
    case kResultExpired:
        alive = ShowMessage(form.arg(tr("The original file has expired and cannot be loaded."), name));
        break;
    case kResultIncomplete:
    case kResultClosed:
        alive = ShowMessage(form.arg(tr("The file did not arrive whole. Please try again."), name));
        break;
    default:
        alive = ShowMessage(tr("File download is fail. Please try again."));
        break;
    }
    if (!alive || !guard)
        return;
    --fileCount_;
    labelWidget_->update();
    if (request_.pending.isEmpty()) {
        emit sig_DownloadFinished(result_);
        closing_ = true;
        done(0);
    } else {
        StartNext();
    }
}

bool FileDownloadDlg::ShowMessage(const QString& text)
{
    QPointer<FileDownloadDlg> guard(this);
    inMessage_ = true;
    MsgBox::Information(this, applicationName(), text, QMessageBox::Ok);
    if (!guard)
        return false;
    inMessage_ = false;
    // What came while the box was open is handled now, in its order.
    std::vector<Result> waiting;
    waiting.swap(deferred_);
    for (const Result& r : waiting) {
        HandleResult(r.result, r.path);
        if (!guard)
            return false;
    }
    return true;
}

void FileDownloadDlg::Complete()
{
    completed_ = true;
    if (receivedBytes_ == totalBytes_)
        progressBar_->setValue(100);
    openFileButton_->setEnabled(true);
    cancelButton_->setText(tr("complete"));
    labelWidget_->update();
    emit sig_DownloadFinished(result_);
    if (mode_ == 1)
        return;
    QPointer<FileDownloadDlg> guard(this);
    if (request_.openAfterDownload) {
        QString path = folder_;
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        path += fileName_;
        QFile::setPermissions(path,
                              QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup
                                  | QFileDevice::ReadOther);
        cancelButton_->setEnabled(false);
        DelayedCall::Start(kAfterCompleteMs, this, [guard] {
            if (guard)
                guard->OnFileOpenButtonClicked();
        });
        return;
    }
    UserConfig* config = UserConfig::instance();
    if (config && config->GetDownFolderOpen())
        OpenTargetFolder();
    if (config && config->GetCloseDownWnd()) {
        DelayedCall::Start(kAfterCompleteMs, this, [guard] {
            if (guard)
                guard->OnCancelButtonClicked();
        });
    }
}

void FileDownloadDlg::WriteText()
{
    if (folder_.isEmpty() || fileName_.isEmpty() || lines_.isEmpty())
        return;
    setMinimumHeight(height() - progressbarWidget_->height());
    progressbarWidget_->hide();
    fileCount_ = 1;
    // Written beside its place and named only once whole, under a free name:
    // an existing file is kept, a failed write leaves nothing behind.
    QFile file;
    QString why;
    QString path;
    if (OpenNewFile(file, folder_, &why)) {
        QTextStream out(&file);
        out.setCodec("UTF-8");
        for (QString line : qAsConst(lines_)) {
            line.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
            out << line << "\r\n";
        }
        out.flush();
        path = out.status() == QTextStream::Ok ? PublishNewFile(file, folder_, LocalFileName(fileName_), &why)
                                               : QString();
        if (path.isEmpty())
            DiscardNewFile(file);
    }
    if (path.isEmpty()) {
        QPointer<FileDownloadDlg> guard(this);
        result_ = kResultNotWritable;
        ShowMessage(QStringLiteral("%0\n[%1]").arg(tr("File Open is fail. Please try again."), fileName_));
        if (!guard)
            return;
        emit sig_DownloadFinished(result_);
        closing_ = true;
        done(0);
        return;
    }
    fileName_ = QFileInfo(path).fileName();
    saved_.append(path);
    Complete();
}

void FileDownloadDlg::OnCancelButtonClicked()
{
    if (completed_ || closing_) {
        done(0);
        return;
    }
    closing_ = true;
    labelWidget_->update();
    cancelButton_->setText(tr("ok"));
}

void FileDownloadDlg::OnFolderOpenButtonClicked()
{
    if (folder_.isEmpty())
        return;
    if (completed_ && !destroying_)
        done(0);
    OpenTargetFolder();
}

void FileDownloadDlg::OpenTargetFolder()
{
    if (fileCount_ == 1 && !fileName_.isEmpty())
        ShowFileInExplorer(folder_, fileName_);
    else
        OpenFolderInExplorer(folder_);
}

void FileDownloadDlg::OnFileOpenButtonClicked()
{
    if (folder_.isEmpty())
        return;
    const QString path = folder_ + QLatin1Char('/') + fileName_;
    bool fromOther = false;
    if (!request_.finished.isEmpty())
        fromOther = !Header()->IsMyUserId(request_.finished.last().owner);
    hide();
    if (!destroying_)
        done(0);
    // The box of a refused or asked file has no window of its own left to
    // stand on: the window closes first.
    OpenDownloadedFile(nullptr, path, fromOther);
}

bool FileDownloadDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        if (watched == labelWidget_) {
            PaintLabel();
            return true;
        }
        if (watched == progressBar_) {
            PaintBar();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FileDownloadDlg::PaintLabel()
{
    QPainter painter(labelWidget_);
    const QRect rect = labelWidget_->rect().adjusted(10, 0, -10, 0);
    const QFont bold = labelFont(true);
    const QFontMetrics metrics(bold);
    const QString shown = metrics.elidedText(fileName_, Qt::ElideRight, rect.width());
    const bool several = fileCount_ > 1 && mode_ != 1;
    const bool textDone = mode_ == 1 && completed_;
    painter.setFont(bold);
    if (!several && !textDone) {
        painter.setPen(QColor(128, 128, 128));
        painter.drawText(rect, Qt::AlignCenter, shown);
        return;
    }
    // Two lines centred together: the name, and 10 pixels below it the
    // counter or the text mode's report.
    const int gap = DpiScaled(10);
    const int lineHeight = metrics.height();
    const int top = rect.top() + (rect.height() - 2 * lineHeight - gap) / 2;
    const QRect first(rect.left(), top, rect.width(), lineHeight);
    const QRect second(rect.left(), top + lineHeight + gap, rect.width(), lineHeight);
    if (textDone) {
        painter.setPen(QColor(128, 128, 128));
        painter.drawText(first, Qt::AlignCenter, shown);
        painter.setPen(Qt::black);
        painter.drawText(second, Qt::AlignHCenter | Qt::AlignTop, tr("backup has been completed."));
        return;
    }
    painter.setPen(Qt::black);
    painter.drawText(first, Qt::AlignCenter, shown);
    painter.setFont(labelFont(false));
    painter.setPen(QColor(165, 165, 165));
    painter.drawText(second, Qt::AlignHCenter | Qt::AlignTop, CounterText());
}

void FileDownloadDlg::PaintBar()
{
    QPainter painter(progressBar_);
    const QRect rect = progressBar_->rect();
    painter.fillRect(rect, QColor(209, 209, 209));
    const int maximum = progressBar_->maximum();
    const int value = progressBar_->value();
    if (maximum > 0 && value > 0) {
        const int width = int(qint64(value) * rect.width() / maximum);
        painter.fillRect(QRect(rect.left(), rect.top(), width, rect.height()), AccentColor);
    }
    painter.setFont(labelFont(false));
    painter.setPen(Qt::black);
    painter.drawText(rect, Qt::AlignCenter, QStringLiteral("%0%").arg(qMax(0, value)));
}

void FileDownloadDlg::closeEvent(QCloseEvent* event)
{
    if (!completed_ && !closing_) {
        OnCancelButtonClicked();
        event->ignore();
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this && modal->isVisible()) {
        // A box still open above this window goes first.
        modal->close();
        event->ignore();
        QPointer<FileDownloadDlg> guard(this);
        DelayedCall::Start(kAfterCompleteMs, this, [guard] {
            if (guard)
                guard->close();
        });
        return;
    }
    QDialog::closeEvent(event);
}

void FileDownloadDlg::reject()
{
    if (completed_ || closing_)
        QDialog::reject();
    else
        OnCancelButtonClicked();
}
