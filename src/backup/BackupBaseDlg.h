#pragma once

#include "api/records/org_records.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class QPainter;
class QProgressBar;
class QRect;
class QSkinButton;

// The small window that runs one local backup and shows how it goes: the
// derived window starts its work on the first show, moves the progress bar,
// paints the info area and ends with Finish (an empty message on success).
// "Open Folder" waits for the end; "Cancel" closes and reads "Close" at the
// end. The base neither chooses the folder nor deletes itself.
class BackupBaseDlg : public QWidget
{
    Q_OBJECT
public:
    BackupBaseDlg(const QString& folder, QWidget* parent = nullptr);

    void Finish(const QString& message);
    void SetProgressRange(int minimum, int maximum);
    void SetProgressValue(int value);
    bool IsFinished() const { return finished_; }
    QString Folder() const { return folder_; }
    QString Message() const { return message_; }

    // "2024-03-07-09-05-01": the time stamp of backup file and folder names.
    static QString CurrentTimeText();
    static QString TimeText(const QDateTime& time);
    // A backup file's name from its filled template (titles from outside):
    // the characters other systems refuse and control characters as "_",
    // no leading dot, at most 200 bytes with the extension, one plain name.
    static QString BackupFileName(const QString& stem, const QString& extension);
    // The directory's record of the user; TeamPool's empty one when it has
    // none. Backups load their users with LoadUsers before they write, so a
    // lookup never waits on the service while a file is being written.
    static const user_info& FindUser(qint64 team, qint64 user);
    // The user's text in a backup: the name, with the department when known.
    static QString UserText(qint64 team, qint64 user);
    // Removes what backups killed midway left in the folder: their hidden
    // temporary files that no running backup holds (also in the folders
    // named by a start time that a backup of several rooms makes).
    static void RemoveStaleFiles(const QString& folder);

    QProgressBar* ProgressBar() const { return progressBar_; }
    QSkinButton* OpenButton() const { return openButton_; }
    QSkinButton* CancelButton() const { return cancelButton_; }
    QWidget* InfoWidget() const { return infoWidget_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

    virtual void StartBackup() = 0;
    virtual void DrawProgress(QPainter* painter, const QRect& rect) = 0;
    virtual void ShowBackupFile() = 0;

    // The users fetched into the directory, then next on this window; at
    // once when there is no team to ask for (the directory would never
    // answer). A window closed meanwhile is not called.
    void LoadUsers(qint64 team, const QVector<qint64>& ids, const std::function<void()>& next);
    // The status drawing of the post and note windows: the file name above,
    // the message in red or the state below.
    void DrawStatus(QPainter* painter, const QRect& rect, const QString& fileName, const QString& completed,
                    const QString& running);
    // Shows the file selected in its folder; the backup folder itself when
    // there is no file (the backup failed before one was named).
    void ShowInFolder(const QString& filePath);

private:
    QWidget* infoWidget_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QWidget* buttonWidget_ = nullptr;
    QSkinButton* openButton_ = nullptr;
    QSkinButton* cancelButton_ = nullptr;
    QString folder_;
    QString message_;
    bool firstShow_ = true;
    bool finished_ = false;
};
