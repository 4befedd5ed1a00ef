#pragma once

#include "api/Zentroapi.h"
#include "api/records/chat_records.h"

#include <QDate>
#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include <functional>

class DatePickWidget;
class FileDownloadDlg;
class QLabel;
class QProgressBar;
class QSkinButton;
class get_room_backup_Ret;
struct room_backup_msg_info;

// Saves the text messages of one room over a period, from a chosen first
// day (at most six months back) to today, into one text file of the
// Downloads folder: the lines go to the download window's text mode, which
// names the file only once it is whole and never replaces one.
class ChattingBackupDlg : public QDialog
{
    Q_OBJECT
public:
    explicit ChattingBackupDlg(QWidget* parent = nullptr);
    ~ChattingBackupDlg() override;

    void SetRoom(const room_info& room);
    // "yyyy-MM-dd-hh-mm-ss" of the moment in local time.
    static QString StampText(qint64 seconds);
    // "[name] [stamp] [text]" of a message, the text as the service sent it.
    static QString LineText(const room_backup_msg_info& message);

    const room_info& Room() const { return room_; }
    QDate StartDate() const { return startDate_; }
    QDate EndDate() const { return endDate_; }
    bool IsBusy() const { return busy_; }
    DatePickWidget* DatePicker() const;
    QSkinButton* BackupButton() const { return backupButton_; }
    QSkinButton* StartDateButton() const { return selectedDateButton_; }
    QProgressBar* ProgressBar() const { return progressBar_; }
    QLabel* LoadingText() const { return loadingText_; }
    // The download window that writes the file, while it runs.
    FileDownloadDlg* Writer() const;
    // Where windows made from now on take today from; the system's date
    // when empty. Tests hand in a date of their own.
    static void SetTodaySource(std::function<QDate()> today);

public slots:
    void OnClickedBackupButton();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetupForm();
    void ShowDatePicker();
    void RequestBackupPage(qint64 lastMessage);
    static void _get_room_backup_finished_callback(void* self, get_room_backup_Ret* record);
    void ShowFailure(const QString& text);
    void WriteLines();
    void SetIdle();
    void PaintDateButton(QSkinButton* button, const QDate& date);

    QLabel* titleLabel_ = nullptr;
    QSkinButton* selectedDateButton_ = nullptr;
    QSkinButton* todayDateButton_ = nullptr;
    QLabel* backupTextLabel_ = nullptr;
    QLabel* loadingText_ = nullptr;
    QLabel* loadingLabel_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QSkinButton* backupButton_ = nullptr;
    QPixmap calendarIcon_;
    room_info room_;
    QPointer<DatePickWidget> datePicker_;
    QDate startDate_;
    QDate endDate_;
    bool busy_ = false;
    QVector<room_backup_msg_info> messages_;
    QPointer<FileDownloadDlg> writer_;
    Zentroapi api_;
};
