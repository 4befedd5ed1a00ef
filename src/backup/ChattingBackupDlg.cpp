#include "backup/ChattingBackupDlg.h"

#include "api/records/chat_records.h"
#include "app/AppConfig.h"
#include "backup/BackupBaseDlg.h"
#include "common/DateTexts.h"
#include "common/LocalFiles.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "files/FileDownloadDlg.h"
#include "image/DpiScale.h"
#include "widgets/DatePickWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/RoomMembersText.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

constexpr int kPageSize = 100;
constexpr int kPeriodMonths = 6;
constexpr int kTooOld = 1413;
constexpr int kRefusedPeriod = 1414;

QString applicationName()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

qint64 localMidnight(const QDate& date)
{
    return QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

std::function<QDate()>& backupTodaySource()
{
    static std::function<QDate()> source;
    return source;
}

QDate BackupToday()
{
    return backupTodaySource() ? backupTodaySource()() : QDate::currentDate();
}

} // namespace

void ChattingBackupDlg::SetTodaySource(std::function<QDate()> today)
{
    backupTodaySource() = std::move(today);
}

ChattingBackupDlg::ChattingBackupDlg(QWidget* parent) : QDialog(parent)
{
    SetupForm();
    calendarIcon_ = ResourcePixmap(QStringLiteral("btn_calendar.png"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    loadingText_->setText(QString());
    loadingText_->hide();
    loadingLabel_->hide();
    progressBar_->hide();
    startDate_ = BackupToday();
    endDate_ = startDate_;
    titleLabel_->setStyleSheet(QStringLiteral("QLabel { color : %0; }").arg(AccentColor.name()));
    selectedDateButton_->installEventFilter(this);
    todayDateButton_->installEventFilter(this);
    connect(selectedDateButton_, &QSkinButton::clicked, this, &ChattingBackupDlg::ShowDatePicker);
    connect(backupButton_, &QSkinButton::clicked, this, &ChattingBackupDlg::OnClickedBackupButton);
    backupButton_->setEnabled(true);
    selectedDateButton_->setEnabled(true);
    todayDateButton_->setEnabled(false);
    ScaleWidgetTreeForDpi(this);
}

ChattingBackupDlg::~ChattingBackupDlg()
{
    if (datePicker_)
        datePicker_->close();
}

void ChattingBackupDlg::SetupForm()
{
    setObjectName(QStringLiteral("ChattingBackupDlg"));
    setFixedSize(600, 450);
    setStyleSheet(QStringLiteral("QWidget#ChattingBackupDlg { background-color : white }"));
    setWindowTitle(tr("ChattingBackup"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("topWidget_"));
    top->setFixedHeight(50);
    top->setStyleSheet(QStringLiteral("QWidget#topWidget_ \n{ \n\tborder-top : 1px solid "
                                      "lightgray;\n\tborder-bottom : 1px solid lightgray;\n}"));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setObjectName(QStringLiteral("horizontalLayout"));
    titleLabel_ = new QLabel(tr("Chatting backup"), top);
    titleLabel_->setObjectName(QStringLiteral("titleLabel_"));
    topLayout->addWidget(titleLabel_);
    topLayout->addStretch();
    layout->addWidget(top);

    auto* term = new QWidget(this);
    term->setObjectName(QStringLiteral("widget_2"));
    term->setFixedHeight(70);
    auto* termLayout = new QHBoxLayout(term);
    termLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    termLayout->setContentsMargins(11, 0, termLayout->contentsMargins().right(), 0);
    auto* termLabel = new QLabel(tr("Term"), term);
    termLabel->setObjectName(QStringLiteral("label_2"));
    termLabel->setFixedWidth(100);
    termLayout->addWidget(termLabel);
    auto* dates = new QWidget(term);
    dates->setObjectName(QStringLiteral("verticalWidget"));
    auto* datesLayout = new QVBoxLayout(dates);
    datesLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    datesLayout->setSpacing(0);
    datesLayout->setContentsMargins(datesLayout->contentsMargins().left(), 5,
                                    datesLayout->contentsMargins().right(), 0);
    auto* row = new QWidget(dates);
    row->setObjectName(QStringLiteral("widget_5"));
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    rowLayout->setContentsMargins(20, rowLayout->contentsMargins().top(), 0,
                                  rowLayout->contentsMargins().bottom());
    selectedDateButton_ = new QSkinButton(row);
    selectedDateButton_->setObjectName(QStringLiteral("selectedDateButton_"));
    selectedDateButton_->setFixedSize(130, 30);
    auto* tilde = new QLabel(QStringLiteral("~"), row);
    tilde->setObjectName(QStringLiteral("label_3"));
    tilde->setFixedWidth(20);
    tilde->setAlignment(Qt::AlignCenter);
    todayDateButton_ = new QSkinButton(row);
    todayDateButton_->setObjectName(QStringLiteral("todayDateButton_"));
    todayDateButton_->setFixedSize(130, 30);
    rowLayout->addWidget(selectedDateButton_);
    rowLayout->addWidget(tilde);
    rowLayout->addWidget(todayDateButton_);
    rowLayout->addStretch();
    datesLayout->addWidget(row);
    auto* hint = new QLabel(tr("* Select within 6 months of today's date"), dates);
    hint->setObjectName(QStringLiteral("label"));
    hint->setStyleSheet(QStringLiteral("color : gray;"));
    datesLayout->addWidget(hint);
    termLayout->addWidget(dates);
    layout->addWidget(term);

    auto* info = new QWidget(this);
    info->setObjectName(QStringLiteral("widget_3"));
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    infoLayout->setSpacing(0);
    infoLayout->setContentsMargins(infoLayout->contentsMargins().left(), 15,
                                   infoLayout->contentsMargins().right(), 10);
    backupTextLabel_ = new QLabel(info);
    backupTextLabel_->setObjectName(QStringLiteral("backupTextLabel_"));
    backupTextLabel_->setFixedHeight(100);
    backupTextLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    backupTextLabel_->setStyleSheet(
        QStringLiteral("QLabel#backupTextLabel_\n{\n\tbackground-color : lightgray;\n}"));
    // Our own text, not the service's: rich text is safe here.
    backupTextLabel_->setText(
        tr("<html><head/><body><p>* Only one chat room can be backed up at a time.</p><p>* Only text can be "
           "backed "
           "up, the following types are not backed up.</p><p>- Photos, videos, general files, "
           "vote</p></body></html>"));
    infoLayout->addWidget(backupTextLabel_);
    loadingText_ = new QLabel(info);
    loadingText_->setObjectName(QStringLiteral("loadingText_"));
    loadingText_->setAlignment(Qt::AlignCenter);
    loadingText_->setTextFormat(Qt::PlainText);
    infoLayout->addWidget(loadingText_);
    auto* loading = new QWidget(info);
    loading->setObjectName(QStringLiteral("widget_7"));
    auto* loadingLayout = new QHBoxLayout(loading);
    loadingLabel_ = new QLabel(loading);
    loadingLabel_->setObjectName(QStringLiteral("loadingLabel_"));
    // The picture ships with the program, not beside the working folder.
    loadingLabel_->setPixmap(ResourcePixmap(QStringLiteral("loading.png")));
    loadingLayout->addStretch();
    loadingLayout->addWidget(loadingLabel_);
    loadingLayout->addStretch();
    infoLayout->addWidget(loading);
    progressBar_ = new QProgressBar(info);
    progressBar_->setObjectName(QStringLiteral("progressBar_"));
    progressBar_->setStyleSheet(
        QStringLiteral("QProgressBar::chunk\n{\n\tbackground-color: rgb(0,168,255)\n}"));
    progressBar_->setAlignment(Qt::AlignCenter);
    infoLayout->addWidget(progressBar_);
    layout->addWidget(info);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("bottomWidget_"));
    bottom->setFixedHeight(50);
    bottom->setStyleSheet(QStringLiteral("QWidget#bottomWidget_\n{\n\tborder-top : 1px solid lightgray;\n}"));
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    bottomLayout->setContentsMargins(11, 0, 11, 0);
    backupButton_ = new QSkinButton(tr("Backup chatting"), bottom);
    backupButton_->setObjectName(QStringLiteral("backupButton_"));
    backupButton_->setFixedHeight(30);
    backupButton_->setStyleSheet(QStringLiteral(
        "QWidget#backupButton_\n{\n\tborder : 1px solid lightgray;\n\tbackground-color : white;\n}"));
    bottomLayout->addWidget(backupButton_);
    layout->addWidget(bottom);
}

DatePickWidget* ChattingBackupDlg::DatePicker() const
{
    return datePicker_;
}

FileDownloadDlg* ChattingBackupDlg::Writer() const
{
    return writer_;
}

void ChattingBackupDlg::SetRoom(const room_info& room)
{
    room_ = room;
}

QString ChattingBackupDlg::StampText(qint64 seconds)
{
    const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds);
    const QDate date = time.date();
    const QTime clock = time.time();
    return QStringLiteral("%0-%1-%2-%3-%4-%5")
        .arg(QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')), twoDigits(date.month()),
             twoDigits(date.day()), twoDigits(clock.hour()), twoDigits(clock.minute()),
             twoDigits(clock.second()));
}

QString ChattingBackupDlg::LineText(const room_backup_msg_info& message)
{
    return QStringLiteral("[%0] [%1] [%2]")
        .arg(message.username, StampText(message.created), message.content);
}

bool ChattingBackupDlg::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = watched == selectedDateButton_ || watched == todayDateButton_
        ? static_cast<QSkinButton*>(watched)
        : nullptr;
    if (!button || (event->type() != QEvent::Paint && event->type() != QEvent::HoverMove))
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::HoverMove) {
        if (button == todayDateButton_)
            button->setCursor(Qt::ArrowCursor);
        return true;
    }
    PaintDateButton(button, button == selectedDateButton_ ? startDate_ : endDate_);
    return true;
}

void ChattingBackupDlg::PaintDateButton(QSkinButton* button, const QDate& date)
{
    QPainter painter(button);
    const QRect area = button->rect();
    painter.setPen(QColor(217, 217, 217));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    const QString text = DateText(date);
    DrawTextInRect(&painter, area.adjusted(DpiScaled(5), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text, 9,
                   false, button->isEnabled() ? QColor(Qt::black) : QColor(160, 160, 164), false, false);
    painter.drawPixmap(area.right() - DpiScaled(8) - calendarIcon_.width(), area.top() + DpiScaled(8),
                       calendarIcon_);
}

void ChattingBackupDlg::ShowDatePicker()
{
    if (!datePicker_) {
        auto* picker = new DatePickWidget;
        picker->SetPeriodMode(false);
        picker->SetMaximumDate(endDate_);
        picker->SetMinimumDate(endDate_.addMonths(-kPeriodMonths));
        picker->setWindowModality(Qt::WindowModal);
        picker->setAttribute(Qt::WA_DeleteOnClose);
        picker->setWindowFlags(picker->windowFlags() & ~Qt::WindowMinimizeButtonHint);
        picker->setWindowTitle(tr("Select date"));
        picker->SetDate(startDate_.isValid() ? startDate_ : BackupToday());
        connect(picker, &DatePickWidget::sig_singleSelected, this, [this, picker](QDate date) {
            picker->close();
            startDate_ = date;
            selectedDateButton_->update();
        });
        connect(picker, &DatePickWidget::sig_Deativate, picker, &QWidget::close);
        datePicker_ = picker;
    }
    const QPoint corner = selectedDateButton_->mapToGlobal(selectedDateButton_->rect().bottomLeft());
    datePicker_->move(corner - QPoint(DpiScaled(8), 0));
    datePicker_->show();
    FitWindowToScreen(datePicker_);
}

void ChattingBackupDlg::OnClickedBackupButton()
{
    if (busy_)
        return;
    busy_ = true;
    loadingText_->setText(
        tr("You're backing up your conversations.\nPlease do not close the window while it is in progress."));
    loadingText_->show();
    loadingLabel_->show();
    backupButton_->setEnabled(false);
    selectedDateButton_->setEnabled(false);
    todayDateButton_->setEnabled(false);
    messages_.clear();
    RequestBackupPage(0);
}

void ChattingBackupDlg::RequestBackupPage(qint64 lastMessage)
{
    get_room_backup_Arg arg;
    arg.room = room_.room;
    arg.count = kPageSize;
    arg.start = lastMessage;
    arg.startDate = localMidnight(startDate_);
    arg.endDate = localMidnight(endDate_);
    // A request that cannot go out would leave the window busy for ever.
    if (!api_.get_room_backup(arg, this, &ChattingBackupDlg::_get_room_backup_finished_callback))
        ShowFailure(tr("Backup failed.\nPlease check and try again."));
}

void ChattingBackupDlg::_get_room_backup_finished_callback(void* self, get_room_backup_Ret* record)
{
    auto* dialog = static_cast<ChattingBackupDlg*>(self);
    if (record->result != 0) {
        WriteTraceLog(1, QStringLiteral("ChattingBackupDlg"), "[ERROR] room backup [%d] [%d]", record->result,
                      record->errorCode);
        if (record->errorCode == kRefusedPeriod)
            dialog->ShowFailure(tr("It is not a time period for backup.\nPlease check and try again."));
        else if (record->errorCode == kTooOld)
            dialog->ShowFailure(tr("You can only back up conversations that are no older than 6 "
                                   "months.\nPlease check and try again."));
        else
            dialog->ShowFailure(tr("Backup failed.\nPlease check and try again."));
        return;
    }
    dialog->messages_ += record->msgs;
    if (record->msgs.size() == kPageSize) {
        dialog->RequestBackupPage(record->msgs.last().msg);
        return;
    }
    if (dialog->messages_.isEmpty()) {
        dialog->ShowFailure(tr("There is no data to back up.\nPlease check and try again."));
        return;
    }
    dialog->WriteLines();
}

void ChattingBackupDlg::ShowFailure(const QString& text)
{
    const QPointer<ChattingBackupDlg> self(this);
    MsgBox::Information(this, applicationName(), text, QMessageBox::Ok);
    if (self)
        SetIdle();
}

void ChattingBackupDlg::WriteLines()
{
    SetIdle();
    progressBar_->show();
    progressBar_->setRange(0, messages_.size());
    QStringList lines;
    lines.reserve(messages_.size());
    for (const room_backup_msg_info& m : qAsConst(messages_)) {
        lines << LineText(m);
        progressBar_->setValue(lines.size());
        progressBar_->repaint();
    }
    const QString stem = QStringLiteral("%0_%1").arg(RoomMembersText(room_, nullptr),
                                                     StampText(QDateTime::currentSecsSinceEpoch()));
    const QString folder = DefaultDownloadPath();
    // A new account may not have the folder yet.
    QDir().mkpath(folder);
    BackupBaseDlg::RemoveStaleFiles(folder);
    const QPointer<ChattingBackupDlg> self(this);
    auto* writer = new FileDownloadDlg(this);
    writer_ = writer;
    writer->setWindowTitle(tr("Save backup file"));
    writer->SetMode(1);
    writer->SetFolder(folder);
    writer->SetFileName(BackupBaseDlg::BackupFileName(stem, QStringLiteral("txt")));
    writer->SetLines(lines);
    writer->exec();
    if (!self)
        return;
    delete writer;
    close();
}

void ChattingBackupDlg::SetIdle()
{
    busy_ = false;
    loadingText_->setText(QString());
    loadingText_->hide();
    loadingLabel_->hide();
    backupButton_->setEnabled(true);
    selectedDateButton_->setEnabled(true);
    todayDateButton_->setEnabled(true);
}
