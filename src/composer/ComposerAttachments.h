#pragma once

#include "composer/ComposerFiles.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QStringList>

class ComposerHost;
class MyCloudDlg;
class PreViewDlg;
class QDragEnterEvent;
class QDropEvent;
class QWidget;
class ScreenCaptureWidget;
class Zentroapi;

// The attachments of a composer window, written once for the post editor,
// the reply composer and the note composer: files from the file dialog and
// from drops, the drive picker and its dragged rows, the screen capture and
// the preview that writes a pasted or captured picture to a clip file, the
// customer editions' checks (the QB edition's file types, attachment
// inspection and personal-information check, the Tarvo usage agreement and
// shared folder), the storage query, the plan's and the service's upload
// limits, and the messages of a failed upload. The window keeps its strip
// of files and its send; what differs between the windows is its
// ComposerHost and the Options.
class ComposerAttachments : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        // Boxes about the drive, the checks and the upload stand over the
        // top-level window, not the composer (a composer laid in a window).
        bool boxesOnTopLevel = false;
        // The skin image of the boxes with an icon (folders refused, files
        // without document rights); none when empty.
        QString alertIcon;
        // Dropped folders go to the adding, which refuses them in place;
        // else they are named once and the files beside them added.
        bool dropsKeepFolders = false;
        // A drag that may copy is taken as a copy; else only one that
        // proposes a copy.
        bool copyWhenPossible = false;
        // Rows dragged from the drive picker while busy are ignored before
        // any word about folders among them.
        bool driveRowsWaitForIdle = false;
        // The drive picker is a window of its own rather than a child laid
        // into the composer, and opens at the composer's corner + (50, 40).
        bool drivePickerOwnWindow = false;
        bool placeDrivePicker = false;
        // A press on capture while the capture is open shows it again.
        bool reshowCapture = true;
        // Local files are counted and measured as they are added: the
        // reply's file count, each file's size and their total.
        bool replyLimits = false;
        // The QB edition offers its file box also in a build without the
        // drive.
        bool fileBoxWithoutDrive = false;
        UploadPlanOrder planOrder = UploadPlanOrder::EachFileFirst;
    };

    // The window is the composer: the parent of its boxes, picker and
    // preview. The host is the window's side.
    ComposerAttachments(QWidget* window, ComposerHost* host, const Options& options);
    ~ComposerAttachments() override;

    // ---- adding files
    // The Tarvo agreement, then the file dialog (one file with oneFile),
    // then AddLocalFiles; true when files were chosen.
    bool PickFiles(bool oneFile = false);
    // The QB edition's type check and, for the reply, its limits; then the
    // host's strip.
    void AddLocalFiles(const QStringList& paths);
    // Dropped addresses: local files only, links left out; folders named
    // or left to the adding (Options::dropsKeepFolders).
    void AddDroppedUrls(const QList<QUrl>& urls);
    // The window's drag handlers: file addresses and the rows of its own
    // drive picker; false for anything else (the base handling follows).
    bool DragEnter(QDragEnterEvent* event);
    bool Drop(QDropEvent* event);
    bool IsDrivePickerDrag(const QDropEvent* event) const;
    // The drive picker's selected files, as a drag of its rows brings them.
    void AttachDriveSelection();

    // ---- the drive, the capture, the picture preview
    // The Tarvo edition's shared folder, or the drive picker of the host's
    // team (one; raised when open).
    void OpenDrive();
    void OpenDovraFolder();
    MyCloudDlg* DrivePicker() const;
    void CloseDrivePicker();
    void ShowCapture();
    ScreenCaptureWidget* Capture() const;
    void CloseCapture();
    // The picture shown before it is attached, titled with the group and
    // its team when both are named.
    void ShowPreview(const QPixmap& pixmap, const QString& groupName = QString(), qint64 team = 0);
    PreViewDlg* Preview() const;
    // The previewed picture written to a clip file of this composer and
    // added; a picture the strip refuses is not kept.
    void AttachPicture(const QPixmap& pixmap);
    // Closes the picker, the capture and the preview that are open.
    void ClosePopups();

    // ---- the clip pictures this composer wrote, removed once uploaded,
    // dropped, or when the composer goes
    QStringList ClipFiles() const;
    void ForgetClipFile(const QString& path);
    void ForgetClipFiles();
    // Those the strip no longer holds.
    void ForgetClipFilesNotHeld();

    // ---- the checks before the send
    // The QB edition's inspection of the files about to go up; false when
    // refused or when the composer went meanwhile.
    bool InspectFiles(const QStringList& paths);
    // The QB edition's personal-information check of the texts, in order
    // (kind as QBMessengerUtil takes it); true when one was refused or the
    // composer went meanwhile.
    bool ContainsPersonalInfo(const QStringList& texts, int kind);
    // The storage in use of the team; the host hears the answer. False when
    // the query could not be sent.
    bool QueryStorage(Zentroapi& api, qint64 team);
    // The plan against the storage in use and the sizes about to go up;
    // false after the refusal's message.
    bool PlanFits(qint64 team, qint64 used, const QVector<qint64>& sizes);
    // The service's largest file, checked again before each upload.
    bool UploadSizeAllowed(const QString& path, qint64* limit) const;

    // ---- the messages
    enum class Notice { UnknownError, UploadFailed, Cancelled, NoSpace };
    void Tell(Notice notice);
    // The message of a failed upload's result: cancelled (6), no space (9,
    // 413), or failed.
    void TellUploadResult(int result);
    void TellFileTooLarge(qint64 limit);
    // The drive is full: offered to be cleaned up where the build has one.
    void ShowCapacityExceeded(qint64 team);
    // Files went up without the customer's document rights.
    void TellDrmFree();
    // What a post, a reply or a note of files and no text says.
    static QString FilesOnlyText();

private:
    QWidget* BoxParent() const;
    QPixmap AlertIcon() const;
    void TellFolders();
    bool WithinReplyLimits(const QStringList& paths);
    void OnStorage(get_storage_Ret* record);
    static void _get_storage_finished(void* userData, get_storage_Ret* record);

    QWidget* window_ = nullptr;
    ComposerHost* host_ = nullptr;
    const Options options_;
    QPointer<MyCloudDlg> drivePicker_;
    QPointer<ScreenCaptureWidget> capture_;
    QPointer<PreViewDlg> preview_;
    QSet<QString> clipFiles_;
};
