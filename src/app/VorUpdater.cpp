#include "app/VorUpdater.h"

#include "api/HttpTransfer.h"
#include "app/AppConfig.h"
#include "app/FileSignature.h"
#include "app/VerifyThread.h"
#include "common/DelayedCall.h"
#include "common/LocalFiles.h"
#include "common/MessageBoxes.h"
#include "common/StyleSheets.h"
#include "common/SystemFacts.h"
#include "common/TraceLog.h"
#include "image/DpiScale.h"
#include "platform/SignatureCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The document the start-up splash fetched; taken by the first check only.
QByteArray PrefetchedVersionInfo;

bool (*signedInCheck)() = nullptr;

bool signedIn()
{
    return signedInCheck && signedInCheck();
}

AppConfig* config()
{
    return AppConfig::instance();
}

bool autoUpdateOn()
{
    return config() && config()->useAutoUpdate;
}

QString title()
{
    return config() ? config()->ApplicationName() : QString();
}

// Names and versions from the version document become parts of local paths:
// only a bare file name and four dot-separated numbers are accepted there.
bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool isPlainVersion(const QString& version)
{
    static const QRegularExpression pattern(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"));
    return pattern.match(version).hasMatch();
}

void removeWithSignature(const QString& path)
{
    QFile::remove(path);
    QFile::remove(platform::SignaturePathFor(path));
}

bool copyWithSignature(const QString& from, const QString& to)
{
    removeWithSignature(to);
    if (!QFile::copy(from, to))
        return false;
    const QString signature = platform::SignaturePathFor(from);
    if (QFile::exists(signature) && !QFile::copy(signature, platform::SignaturePathFor(to))) {
        QFile::remove(to);
        return false;
    }
    return true;
}

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

} // namespace

VorUpdater::VorUpdater(QWidget* parent) : QDialog(parent)
{
    SetupForm();
    Qt::WindowFlags flags = windowFlags();
    flags &= ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint);
    setWindowFlags(flags | Qt::WindowStaysOnTopHint);
    SetWidgetFont(stepLabel_, 0, false, true);
    setWindowTitle(title());
    ScaleWidgetTreeForDpi(this);
    transfer_ = new HttpTransfer(this);
}

VorUpdater::~VorUpdater()
{
    transfer_->Abort();
    delete transfer_;
    transfer_ = nullptr;
    StopVerifyThread();
}

void VorUpdater::SetupForm()
{
    setObjectName(QStringLiteral("VorUpdaterClass"));
    resize(400, 100);
    setMinimumSize(400, 100);
    setMaximumSize(400, 100);
    verticalLayout_ = new QVBoxLayout(this);
    verticalLayout_->setSpacing(6);
    verticalLayout_->setContentsMargins(11, 11, 11, 11);
    stepLabel_ = new QLabel(this);
    stepLabel_->setObjectName(QStringLiteral("label"));
    verticalLayout_->addWidget(stepLabel_);
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("progressBar"));
    progressBar_->setMaximumHeight(15);
    progressBar_->setValue(0);
    verticalLayout_->addWidget(progressBar_);
}

void VorUpdater::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}

void VorUpdater::SetPendingVersionInfo(const QByteArray& data)
{
    PrefetchedVersionInfo = data;
}

void VorUpdater::SetSignedInCheck(bool (*check)())
{
    signedInCheck = check;
}

void VorUpdater::StartUpdateCheck(bool showDialog)
{
    const QString name = QStringLiteral("VorUpdater::StartUpdateCheck");
    WriteTraceLog(1, name, "%s", "");
    interactive_ = showDialog;
    step_ = 1;
    // Switched off, the check ends at its first step: nothing to show or wait for.
    if (!autoUpdateOn()) {
        QTimer::singleShot(0, this, &VorUpdater::OnBeginUpdate);
        return;
    }
    if (showDialog) {
        show();
        raise();
        activateWindow();
    }
    WriteTraceLog(2, name, "SSLSock support: %d", int(QSslSocket::supportsSsl()));
    DelayedCall::Start(300, this, [this] { OnBeginUpdate(); });
}

void VorUpdater::ShowInformation(const QString& text)
{
    if (isVisible())
        ShowMessageBox(this, title(), text, QMessageBox::Ok);
}

bool VorUpdater::AskToUpdate()
{
    const QString text = forced_ == 1
        ? tr("It must be updated..\nIf you do not update, you should normally use.\nDo you want to update?")
        : tr("Needs to be updated.\nDo you want to update?");
    return ShowMessageBox(this, title(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void VorUpdater::EndWithFailure(const QString& text)
{
    ShowInformation(text);
    done(forced_ == 1 ? 1 : 0);
}

void VorUpdater::OnBeginUpdate()
{
    stepLabel_->setText(tr("Checking the versions..."));
    step_ = 2;
    if (!autoUpdateOn()) {
        done(0);
        return;
    }

    GetVersionInfo([this](const QByteArray& info) { OnVersionInfo(info); });
}

void VorUpdater::OnVersionInfo(const QByteArray& info)
{
    const QString name = QStringLiteral("VorUpdater::OnBeginUpdate");
    if (info.isEmpty()) {
        WriteTraceLog(1, name, "[ERROR] Getting version info fail_ [try:%d]", retryCount_);
        if (retryCount_++ < 5) {
            DelayedCall::Start(3000, this, [this] { OnBeginUpdate(); });
            return;
        }
        ShowInformation(tr("Don't download version info file."));
        done(0);
        return;
    }
    if (!ParsingVersionInfo(info)) {
        ShowInformation(tr("Failed to check version information."));
        WriteTraceLog(1, name, "[ERROR] Parsing fail_");
        done(0);
        return;
    }
    if (!NeedUpdate()) {
        if (isVisible() && signedIn())
            ShowMessageBox(this, title(), tr("You are using the latest version."), QMessageBox::Ok);
        done(0);
        return;
    }

    const bool userSignedIn = signedIn();
    if (isVisible()) {
        if (!userSignedIn) {
            const QString local = FindLocalSetup(currentVersion_);
            if (!local.isEmpty() && ExecuteSetup(local)) {
                done(1);
                return;
            }
        }
        if (forced_ != 1 && !userSignedIn) {
            if (config()->customType == 4 || !PercentChance(updateRate_)) {
                done(0);
                return;
            }
        }
        if (!AskToUpdate()) {
            done(forced_ == 1 ? 1 : 0);
            return;
        }
    } else if (forced_ != 1 && !PercentChance(updateRate_)) {
        done(0);
        return;
    }

    progressBar_->setValue(0);
    step_ = 3;
    stepLabel_->setText(tr("Downloading setup file."));
    DownloadSetupFile([this](const QString& path) { OnSetupDownloaded(path); });
}

void VorUpdater::OnSetupDownloaded(const QString& path)
{
    const QString name = QStringLiteral("VorUpdater::OnBeginUpdate");
    if (path.isEmpty() || cancelled_) {
        WriteTraceLog(1, name, "[ERROR] Setup file downloading fail_");
        if (forced_ == 1)
            EndWithFailure(tr("Application will be terminated because no update has been completed."));
        else
            EndWithFailure(tr("Update file download failed."));
        return;
    }

    step_ = 4;
    stepLabel_->setText(tr("Verify setup file."));
    StopVerifyThread();
    verifyThread_ = new VerifyThread(this);
    connect(verifyThread_, &VerifyThread::sig_VerifyThreadFinish, this, &VorUpdater::OnVerifyFinish);
    verifyThread_->SetFilePath(path);
    verifyThread_->start(QThread::InheritPriority);
}

void VorUpdater::OnVerifyFinish(int result, const QString& path)
{
    const QString failed = tr("Update file download failed.\nDownload it from our website.");
    if (result != 0) {
        removeWithSignature(path);
        EndWithFailure(failed);
        return;
    }
    BackupSetupFile(path);
    if (isVisible()) {
        if (ExecuteSetup(path))
            done(1);
        else
            EndWithFailure(failed);
        return;
    }
    if (config() && config()->customType == 4) {
        interactive_ = true;
        if (!AskToUpdate()) {
            done(forced_ == 1 ? 1 : 0);
            return;
        }
        if (ExecuteSetup(path)) {
            done(1);
        } else {
            // The user said yes to this hidden check, so the failure is told.
            ShowMessageBox(this, title(), failed, QMessageBox::Ok);
            done(forced_ == 1 ? 1 : 0);
        }
        return;
    }
    // The verified copy stays for the next start-up check.
    done(1);
}

void VorUpdater::reject()
{
    if (step_ != 3)
        return;
    // The download fails at once and ends the check with the right result;
    // hidden, so no box is shown for it.
    cancelled_ = true;
    transfer_->Abort();
    StopVerifyThread();
    hide();
}

int VorUpdater::CompareVersion(const QString& a, const QString& b)
{
    const QStringList left = a.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    const QStringList right = b.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (left.size() != 4 || right.size() != 4)
        return 0;
    for (int i = 0; i < 4; ++i) {
        const int difference = left.at(i).toInt() - right.at(i).toInt();
        if (difference != 0)
            return difference;
    }
    return 0;
}

void VorUpdater::GetVersionInfo(const std::function<void(const QByteArray&)>& done)
{
    const QString name = QStringLiteral("VorUpdater::GetVersionInfo");
    if (!autoUpdateOn()) {
        done(QByteArray());
        return;
    }
    if (!PrefetchedVersionInfo.isEmpty()) {
        const QByteArray data = PrefetchedVersionInfo;
        PrefetchedVersionInfo.clear();
        done(data);
        return;
    }
    const QString url = config()->versionInfoAddress;
    WriteTraceLog(2, name, "verInfoURL: %ls", qUtf16Printable(url));
    transfer_->Get(url, 10000, [name, url, done](bool ok, const QByteArray& data) {
        if (!ok) {
            WriteTraceLog(1, name, "[ERROR] Don't download version info file_ [%ls]", qUtf16Printable(url));
            done(QByteArray());
            return;
        }
        WriteTraceLog(2, name, "VersionInfo.dat: \n%s\n", data.constData());
        done(data);
    });
}

bool VorUpdater::ParsingVersionInfo(const QByteArray& data)
{
    const QString name = QStringLiteral("VorUpdater::ParsingVersionInfo");
    if (data.isEmpty()) {
        WriteTraceLog(1, name, "[ERROR] Data is empty_");
        return false;
    }
    const QJsonObject info
        = QJsonDocument::fromJson(data).object().value(QLatin1String("updateinfo")).toObject();
    if (info.isEmpty()) {
        WriteTraceLog(1, name, "[ERROR] Invalid Json");
        return false;
    }
    setupName_ = info.value(QLatin1String("setupname")).toString();
    currentVersion_ = info.value(QLatin1String("win_cur_ver")).toString();
    minimumVersion_ = info.value(QLatin1String("win_min_ver")).toString();
    rejectedVersions_.clear();
    for (const QJsonValue& version : info.value(QLatin1String("win_rejected_ver")).toArray())
        rejectedVersions_.append(version.toString());
    if (info.contains(QLatin1String("win_update_rate"))) {
        const QJsonValue rate = info.value(QLatin1String("win_update_rate"));
        updateRate_ = rate.isDouble() ? rate.toInt() : 0;
    }
    if (currentVersion_.isEmpty())
        currentVersion_ = info.value(QLatin1String("productversion")).toString();
    if (minimumVersion_.isEmpty() && info.contains(QLatin1String("updateforce")))
        forced_ = int(info.value(QLatin1String("updateforce")).toVariant().toUInt());
    return CompareVersion(currentVersion_, minimumVersion_) >= 0
        && !rejectedVersions_.contains(currentVersion_);
}

bool VorUpdater::NeedUpdate()
{
    const QString running = QCoreApplication::applicationVersion();
    progressBar_->setRange(0, 100);
    if (rejectedVersions_.contains(running)) {
        forced_ = 1;
        progressBar_->setValue(100);
        return true;
    }
    if (CompareVersion(currentVersion_, running) <= 0) {
        progressBar_->setValue(100);
        return false;
    }
    if (CompareVersion(minimumVersion_, running) > 0)
        forced_ = 1;
    progressBar_->setValue(100);
    return true;
}

QString VorUpdater::SetupCopyPath() const
{
    if (tempDir_.isEmpty() || !isPlainFileName(setupName_))
        return QString();
    return QStringLiteral("%1/%2").arg(tempDir_, setupName_);
}

QString VorUpdater::BackupPathFor(const QString& version) const
{
    if (tempDir_.isEmpty() || !isPlainFileName(setupName_) || !isPlainVersion(version))
        return QString();
    return QStringLiteral("%1/setups/%2/%3").arg(tempDir_, version, setupName_);
}

void VorUpdater::DownloadSetupFile(const std::function<void(const QString&)>& done)
{
    const QString name = QStringLiteral("VorUpdater::DownloadSetupFile");
    if (!autoUpdateOn()) {
        done(QString());
        return;
    }
    if (setupName_.isEmpty()) {
        WriteTraceLog(1, name, "Setup file name is empty_");
        done(QString());
        return;
    }
    if (!isPlainFileName(setupName_)) {
        WriteTraceLog(1, name, "[ERROR] Setup file name is not a plain file name_");
        done(QString());
        return;
    }
    const QString url = config()->SetupUrl();
    WriteTraceLog(2, name, "setupURL: %ls", qUtf16Printable(url));
    const QString folder = url.isEmpty() ? QString() : TempDirPath();
    if (folder.isEmpty()) {
        done(QString());
        return;
    }

    const QString local = FindLocalSetup(currentVersion_);
    if (!local.isEmpty()) {
        progressBar_->setRange(0, 100);
        progressBar_->setValue(100);
        done(local);
        return;
    }

    const QString target = SetupCopyPath();
    removeWithSignature(target);
    WriteTraceLog(2, name, "download start [%ls]", qUtf16Printable(url));
    transfer_->Download(url, folder, setupName_, progressBar_, [=](bool ok) {
        if (!ok || cancelled_) {
            done(QString());
            return;
        }
        // The detached signature lies beside the setup program on the server.
        QUrl signatureUrl(url, QUrl::TolerantMode);
        signatureUrl.setPath(signatureUrl.path() + QStringLiteral(".sig"));
        transfer_->Download(signatureUrl.toString(), folder, setupName_ + QStringLiteral(".sig"), nullptr,
                            [=](bool signed_) {
                                if (!signed_)
                                    WriteTraceLog(1, name, "[ERROR] Signature file downloading fail_");
                                if (cancelled_) {
                                    done(QString());
                                    return;
                                }
                                WriteTraceLog(2, name, "targetPath: %ls", qUtf16Printable(target));
                                if (QFile::exists(target)) {
                                    done(target);
                                    return;
                                }
                                WriteTraceLog(1, name, "[ERROR] Download file is not exist_");
                                done(QString());
                            });
    });
}

QString VorUpdater::FindLocalSetup(const QString& version)
{
    if (TempDirPath().isEmpty())
        return QString();
    const QString candidate = SetupCopyPath();
    // File versions exist only for the program itself here, so a copy of
    // another version can never be recognised; without a version there is
    // nothing to match and no backup folder to look in.
    if (candidate.isEmpty() || !isPlainVersion(version))
        return QString();
    if (QFile::exists(candidate) && FileVersionText(candidate) == version) {
        if (VerifyFileSignature(candidate))
            return candidate;
        removeWithSignature(candidate);
    }
    const QString backup = BackupPathFor(version);
    if (QFile::exists(backup) && FileVersionText(backup) == version) {
        if (!VerifyFileSignature(backup)) {
            removeWithSignature(backup);
            return QString();
        }
        return copyWithSignature(backup, candidate) ? candidate : QString();
    }
    return QString();
}

void VorUpdater::BackupSetupFile(const QString& path)
{
    const QString name = QStringLiteral("VorUpdater::BackupSetupFile");
    const QString backup = BackupPathFor(FileVersionText(path));
    if (backup.isEmpty()) {
        WriteTraceLog(2, name, "no file version, no backup [%ls]", qUtf16Printable(path));
        return;
    }
    if (!QFile::exists(path) || QFile::exists(backup))
        return;
    MakeParentDir(backup);
    if (copyWithSignature(path, backup))
        WriteTraceLog(2, name, "file backup[%ls]", qUtf16Printable(backup));
}

bool VorUpdater::ExecuteSetup(const QString& path)
{
    const QString name = QStringLiteral("VorUpdater::ExecuteSetup");
    step_ = 5;
    if (path.isEmpty()) {
        WriteTraceLog(1, name, "[ERROR] File path is empty_");
        return false;
    }
    // Only a file in the private folder is started: nobody else can change it
    // between its check and its start.
    const QString folder = TempDirPath();
    if (folder.isEmpty() || QFileInfo(path).absolutePath() != QDir(folder).absolutePath()) {
        WriteTraceLog(1, name, "[ERROR] File is not in the private folder_[%ls]", qUtf16Printable(path));
        return false;
    }
    WriteTraceLog(2, name, "file verification[%ls]", qUtf16Printable(path));
    if (!VerifyFileSignature(path)) {
        WriteTraceLog(1, name, "[ERROR] File verification failure![%ls]", qUtf16Printable(path));
        removeWithSignature(path);
        return false;
    }
    // A downloaded file is not executable until its owner makes it so.
    if (!QFile::setPermissions(path, kOwnerOnly)) {
        WriteTraceLog(1, name, "[ERROR] File permission fail_[%ls]", qUtf16Printable(path));
        return false;
    }
    // Detached: the setup outlives this program, which ends next.
    qint64 pid = 0;
    if (!QProcess::startDetached(path, { QStringLiteral("/silent") }, folder, &pid)) {
        WriteTraceLog(1, name, "[ERROR] Setup start fail_[%ls]", qUtf16Printable(path));
        return false;
    }
    WriteTraceLog(2, name, "setup started [pid:%lld]", pid);
    return true;
}

QString VorUpdater::TempDirPath()
{
    const QString name = QStringLiteral("VorUpdater::TempDirPath");
    // The setup program is checked here and then started from here: the
    // private folder is empty (refused, and the reason logged) unless it is
    // the user's own, closed to everyone else and no link.
    const QString path = AppTempDir();
    if (path.isEmpty()) {
        WriteTraceLog(1, name, "[ERROR] Temp directory create fail_");
        tempDir_.clear();
        return QString();
    }
    tempDir_ = path;
    return path;
}

void VorUpdater::StopVerifyThread()
{
    if (!verifyThread_)
        return;
    if (verifyThread_->isRunning())
        verifyThread_->wait();
    delete verifyThread_;
    verifyThread_ = nullptr;
}
