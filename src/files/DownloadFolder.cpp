/*
 * Picks the folder for a download and reports through the bool whether there is one. Requests that
 * fetch files only to open them take the temporary folder; the rest go on to
 * SelectTargetDirectory, which tries the folder stored in UserConfig and then a dialog. *folder is
 * written only on the paths that return true, so a caller must not read it after false.
 */
#include "files/DownloadFolder.h"

#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "common/LocalFiles.h"
#include "files/DownloadRequest.h"
#include "widgets/MsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

namespace {

// The texts of the free functions here, under the DownloadFolder context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(DownloadFolder)
};

QString applicationName()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

} // namespace

bool SelectDownloadDirectory(QWidget* parent, const DownloadRequest& request, QString* folder)
{
    if (request.pending.isEmpty())
        return false;
    if (request.openAfterDownload) {
        const QString temp = FileTempDir();
        if (temp.isEmpty())
            return false;
        *folder = temp;
        return true;
    }
    return SelectTargetDirectory(parent, folder);
}

bool SelectTargetDirectory(QWidget* parent, QString* folder)
{
    UserConfig* config = UserConfig::instance();
    // Routing on means that the dialog asks. An empty stored target also falls through to the
    // dialog, but one that no longer exists ends the call.
    if (config && !config->GetDownPathRouting()) {
        const QString target = config->GetDownPathTarget();
        if (!target.isEmpty()) {
            if (!QDir(target).exists()) {
                MsgBox::Information(parent, Texts::tr("Notice"), Texts::tr("Invalid Path."));
                return false;
            }
            *folder = target;
            return true;
        }
    }
    QString start = config ? config->GetLastOpenDirPath() : QString();
    if (start.isEmpty())
        start = QDir::homePath() + QStringLiteral("/Downloads");
    const QString chosen = QFileDialog::getExistingDirectory(
        parent, Texts::tr("Select Directory"), NearestExistingFolder(start),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (chosen.isEmpty())
        return false;
    // Tested before anything is stored, so a folder refused here is not remembered as the last
    // one.
    if (!IsFolderWritable(chosen)) {
        MsgBox::Information(parent, applicationName(),
                            Texts::tr("The folder does not have write permissions."));
        return false;
    }
    if (config) {
        config->SetLastOpenDirPath(chosen);
        if (config->GetFirstFileDownload()) {
            // Cleared before the answer is known, so the offer is made once, whether the user says
            // yes or no.
            config->SetFirstFileDownload(false);
            const int answer = MsgBox::QuestionWithButtonTexts(
                parent, applicationName(),
                Texts::tr("Would you like to use the path to your current storage when you download?\n"
                          "(It can be changed in the preferences)"),
                Texts::tr("yes"), Texts::tr("no"));
            if (answer == QMessageBox::Yes) {
                // Both values are needed: with routing off and a target set, the next call returns
                // this folder without a dialog.
                config->SetDownPathRouting(false);
                config->SetDownPathTarget(chosen);
            }
        }
    }
    *folder = chosen;
    return true;
}
