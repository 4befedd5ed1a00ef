#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QVector>

#include <functional>

class HttpTransfer;
class QLabel;
class QProgressBar;
class QShowEvent;
class QVBoxLayout;
class VerifyThread;

// The small stay-on-top dialog that checks whether the program must or may
// be updated, downloads the setup program of the current version, has its
// signature checked and starts it with "/silent". Its result is 1 when the
// program must end (an update is starting, or a mandatory one was declined
// or failed) and 0 when it carries on. A dialog serves one check.
class VorUpdater : public QDialog
{
    Q_OBJECT
public:
    explicit VorUpdater(QWidget* parent = nullptr);
    ~VorUpdater() override;

    // Shows the dialog when asked and starts the check 300 ms later. With
    // automatic updates switched off nothing is shown and the check ends
    // (result 0) on the next turn of the event loop.
    void StartUpdateCheck(bool show);

    // True when the dialog was shown, or a hidden check put its question to
    // the user; the main window quits only after an interactive check.
    bool IsInteractive() const { return interactive_; }
    // 0 built, 1 started, 2 checking, 3 downloading, 4 verifying, 5 starting the setup.
    int Step() const { return step_; }

    // The version document the start-up splash already fetched; taken once.
    static void SetPendingVersionInfo(const QByteArray& data);
    // Whether a user is signed in (the main window registers its own); nobody
    // is while none is set.
    static void SetSignedInCheck(bool (*check)());

    // Positive when a is newer; 0 when equal or either is not four numbers.
    static int CompareVersion(const QString& a, const QString& b);

    // The version document, to the callback (empty when it could not be had).
    void GetVersionInfo(const std::function<void(const QByteArray&)>& done);
    bool ParsingVersionInfo(const QByteArray& data);
    bool NeedUpdate();
    // The setup program's local path, to the callback (empty when it could not be had).
    void DownloadSetupFile(const std::function<void(const QString&)>& done);
    QString FindLocalSetup(const QString& version);
    // False when the file failed its check or could not be started.
    bool ExecuteSetup(const QString& path);
    void BackupSetupFile(const QString& path);
    QString TempDirPath();
    void StopVerifyThread();

    QString SetupName() const { return setupName_; }
    QString CurrentVersion() const { return currentVersion_; }
    QString MinimumVersion() const { return minimumVersion_; }
    QVector<QString> RejectedVersions() const { return rejectedVersions_; }
    int UpdateRate() const { return updateRate_; }
    int Forced() const { return forced_; }

public slots:
    void OnBeginUpdate();
    void OnVerifyFinish(int result, const QString& path);
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetupForm();
    void ShowInformation(const QString& text);
    // The mandatory or the optional question; true for Yes.
    bool AskToUpdate();
    void EndWithFailure(const QString& text);
    // The steps after the version document came, and after the setup program did.
    void OnVersionInfo(const QByteArray& info);
    void OnSetupDownloaded(const QString& path);
    QString SetupCopyPath() const;
    QString BackupPathFor(const QString& version) const;
    bool DownloadSignature(const QString& folder);

    QVBoxLayout* verticalLayout_ = nullptr;
    QLabel* stepLabel_ = nullptr;
    QProgressBar* progressBar_ = nullptr;

    HttpTransfer* transfer_ = nullptr;
    QString setupName_;
    QString currentVersion_;
    QString minimumVersion_;
    QVector<QString> rejectedVersions_;
    int updateRate_ = 100;
    int forced_ = 0;
    VerifyThread* verifyThread_ = nullptr;
    int retryCount_ = 0;
    int step_ = 0;
    bool interactive_ = false;
    // Esc or a logout during the download: the dialog is hidden and the
    // failed download then ends the check once.
    bool cancelled_ = false;
    QString tempDir_;
};
