#include "image/AttachFiles.h"

#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "common/DateTexts.h"
#include "common/LocalFileName.h"
#include "common/LocalFiles.h"
#include "common/NameTexts.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QPointer>

namespace {

std::function<QStringList(QWidget*, bool)>& picker()
{
    static std::function<QStringList(QWidget*, bool)> chosen;
    return chosen;
}

} // namespace

void SetAttachFilePicker(const std::function<QStringList(QWidget* parent, bool oneFile)>& chosen)
{
    picker() = chosen;
}

QStringList PickAttachFiles(QWidget* parent, bool oneFile)
{
    if (picker())
        return picker()(parent, oneFile);
    UserConfig* config = UserConfig::instance();
    QString folder = config ? config->GetLastOpenDirPath() : QString();
    if (folder.isEmpty())
        folder = DefaultDownloadPath();
    // A missing folder would show its name as the file name: the dialog
    // starts in the nearest folder there is, with no name chosen.
    QFileDialog dialog(parent, QCoreApplication::translate("ChattingDlg", "Select Files"),
                       NearestExistingFolder(folder),
                       QCoreApplication::translate("ChattingDlg", "Files(*.*)"));
    dialog.setFileMode(oneFile ? QFileDialog::ExistingFile : QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::ReadOnly, true);
    const QPointer<QWidget> owner(parent);
    const int accepted = dialog.exec();
    if ((parent && !owner) || accepted != QDialog::Accepted)
        return {};
    if (config)
        config->SetLastOpenDirPath(dialog.directory().absolutePath());
    return dialog.selectedFiles();
}

QString SaveClipImage(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return QString();
    const QString folder = ClipTempDir();
    if (folder.isEmpty())
        return QString();
    QImage picture = pixmap.toImage();
    const AppConfig* config = AppConfig::instance();
    if (config && config->useWatermark) {
        const QPixmap mark = ResourcePixmap(QStringLiteral("watermark.png"));
        QImage stacked(picture.size(), QImage::Format_ARGB32_Premultiplied);
        stacked.fill(Qt::white);
        QPainter p(&stacked);
        if (!mark.isNull())
            p.drawTiledPixmap(stacked.rect(), mark);
        p.drawImage(0, 0, picture);
        p.end();
        picture = stacked;
    }
    const QString path = UniqueFilePath(
        folder + QLatin1Char('/')
        + LocalFileName(
            QStringLiteral("%1_%2.png").arg(QCoreApplication::applicationName(), CurrentTimestampText())));
    QFile file(path);
    if (!platform::OpenPrivateFile(file, QIODevice::Truncate) || !picture.save(&file, "PNG")) {
        file.close();
        file.remove();
        WriteTraceLog(1, QStringLiteral("SaveClipImage"), "not saved");
        return QString();
    }
    file.close();
    return path;
}
