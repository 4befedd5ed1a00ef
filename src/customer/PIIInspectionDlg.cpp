#include "customer/PIIInspectionDlg.h"

#include "app/FileSignature.h"
#include "common/NameTexts.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <openssl/crypto.h>

#include <atomic>

namespace {

QMutex settingsMutex;
QString inspectorOverride; // guarded by settingsMutex
std::atomic<int> timeLimit { 30000 };

// An inspector that reports it cannot work.
const int kCannotRun = 517;

bool hasExtension(const QString& path, std::initializer_list<const char*> extensions)
{
    const QString extension = FileExtension(path);
    for (const char* e : extensions) {
        if (extension.compare(QLatin1String(e), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The inspector's answers are 0 and 514 to 525; an exit status keeps only
// its low 8 bits on this platform, so those arrive as 2 to 13.
int inspectorAnswer(int exitStatus)
{
    return exitStatus >= 514 - 512 && exitStatus <= 525 - 512 ? exitStatus + 512 : exitStatus;
}

} // namespace

PIIInspectionDlg::PIIInspectionDlg(const QStringList& paths, QWidget* parent)
    : QDialog(parent), fileList_(paths)
{
    SetupForm();
}

PIIInspectionDlg::~PIIInspectionDlg()
{
    // The task uses this dialog's lock and message to its end.
    SetCanceled(true);
    EndTasks();
}

void PIIInspectionDlg::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PIIInspectionDlg"));
    setFixedSize(400, 150);
    setModal(true);
    setStyleSheet(QStringLiteral("background-color: white;"));
    setWindowTitle(tr("PIIInspectionDlg"));
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint)
                   & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinimizeButtonHint
                       | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint));

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    const QMargins margins = verticalLayout->contentsMargins();
    verticalLayout->setContentsMargins(15, margins.top(), 15, margins.bottom());

    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("label"));
    QFont bold = label_->font();
    bold.setWeight(75);
    label_->setFont(bold);
    label_->setAlignment(Qt::AlignCenter);
    label_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    label_->setText(tr("Checking Files..."));
    verticalLayout->addWidget(label_);

    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(horizontalLayout->contentsMargins().left(), 0,
                                         horizontalLayout->contentsMargins().right(), 0);
    cancelBtn_ = new QSkinButton(this);
    cancelBtn_->setObjectName(QStringLiteral("cancelBtn_"));
    cancelBtn_->setMinimumHeight(30);
    cancelBtn_->setMaximumHeight(30);
    cancelBtn_->setMaximumWidth(100);
    cancelBtn_->setStyleSheet(QString());
    cancelBtn_->setText(tr("Cancel"));
    cancelBtn_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_round_white_s.png")), false);
    cancelBtn_->sliceWidths[0] = 15;
    cancelBtn_->sliceWidths[1] = 1;
    cancelBtn_->sliceWidths[2] = 15;
    cancelBtn_->SetFontPointSize(10);
    cancelBtn_->textColor = Qt::black;
    horizontalLayout->addWidget(cancelBtn_);
    verticalLayout->addLayout(horizontalLayout);

    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(escape);
    connect(escape, &QAction::triggered, this, &PIIInspectionDlg::OnCancel);
    connect(cancelBtn_, &QAbstractButton::clicked, this, &PIIInspectionDlg::OnCancel);
}

QString PIIInspectionDlg::ResultMessage() const
{
    QMutexLocker lock(&mutex_);
    return resultMessage_;
}

void PIIInspectionDlg::SetResultMessage(const QString& message)
{
    QMutexLocker lock(&mutex_);
    resultMessage_ = message;
}

bool PIIInspectionDlg::IsCanceled() const
{
    QMutexLocker lock(&mutex_);
    return canceled_;
}

void PIIInspectionDlg::SetCanceled(bool canceled)
{
    QMutexLocker lock(&mutex_);
    canceled_ = canceled;
}

void PIIInspectionDlg::SetProcess(QProcess* process)
{
    QMutexLocker lock(&mutex_);
    process_ = process;
}

void PIIInspectionDlg::KillProcess()
{
    QMutexLocker lock(&mutex_);
    if (process_)
        process_->kill();
}

bool PIIInspectionDlg::StartProcess(QProcess* process, const QString& program, const QString& path)
{
    QMutexLocker lock(&mutex_);
    if (canceled_)
        return false;
    process_ = process;
    process->start(program, { path }, QIODevice::ReadWrite);
    return true;
}

void PIIInspectionDlg::StartInspection()
{
    futures_.append(QtConcurrent::run(&PIIInspectionDlg::InspectFiles, fileList_, this));
}

void PIIInspectionDlg::SetInspectorProgram(const QString& path)
{
    QMutexLocker lock(&settingsMutex);
    inspectorOverride = path;
}

QString PIIInspectionDlg::InspectorProgram()
{
    QMutexLocker lock(&settingsMutex);
    if (!inspectorOverride.isEmpty())
        return inspectorOverride;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/PIIInspector.exe");
}

void PIIInspectionDlg::SetTimeLimit(int milliseconds)
{
    timeLimit = milliseconds > 0 ? milliseconds : 30000;
}

int PIIInspectionDlg::TimeLimit()
{
    return timeLimit;
}

void PIIInspectionDlg::HandOver(bool accepted)
{
    // The task never touches a widget: the dialog's thread decides.
    QMetaObject::invokeMethod(
        this,
        [this, accepted] {
            QTimer::singleShot(10, this, [this, accepted] {
                if (accepted)
                    accept();
                else
                    reject();
            });
        },
        Qt::QueuedConnection);
}

void PIIInspectionDlg::InspectFiles(QStringList paths, PIIInspectionDlg* dialog)
{
    // The signature check leaves OpenSSL's state on this pool thread, which
    // may outlive the program's end: it goes with the task.
    struct OpenSslThreadState {
        ~OpenSslThreadState() { OPENSSL_thread_stop(); }
    } threadState;
    const QString name = QStringLiteral("PIIInspectionDlg::InspectFiles");
    for (const QString& path : qAsConst(paths)) {
        if (path.isEmpty())
            continue;
        if (hasExtension(path, { "zip" })) {
            dialog->SetResultMessage(
                tr("WensoTalk does not attach files that cannot detect personal information.")
                + QStringLiteral("\n\n") + path);
            dialog->HandOver(false);
            return;
        }
        int exitCode = kCannotRun;
        PatternResult patterns;
        const QString program = InspectorProgram();
        if (!QFileInfo::exists(program) || !VerifyFileSignature(program)) {
            dialog->SetResultMessage(QStringLiteral("PIIInspector.exe file not found!"));
            dialog->HandOver(false);
            return;
        }
        bool timedOut = false;
        {
            QProcess process;
            if (!dialog->StartProcess(&process, program, path)) {
                // Cancelled before this run began.
                dialog->HandOver(false);
                return;
            }
            const bool started = process.waitForStarted();
            const bool finished = started && process.waitForFinished(TimeLimit());
            timedOut = started && !finished && process.error() == QProcess::Timedout;
            if (!dialog->IsCanceled()) {
                // A run that never started or ended by a crash says nothing
                // about the file: the inspector cannot work.
                if (started && finished && process.exitStatus() == QProcess::NormalExit)
                    exitCode = inspectorAnswer(process.exitCode());
                const QString output = QString::fromUtf8(process.readAllStandardOutput());
                ParsePatternResult(output, patterns);
                WriteTraceLog(1, name, "piiExitcode[%d] piiPatternResult[%ls]", exitCode,
                              qUtf16Printable(output));
            }
            dialog->SetProcess(nullptr);
            if (process.state() != QProcess::NotRunning) {
                process.kill();
                process.waitForFinished();
            }
        }
        if (timedOut) {
            dialog->SetResultMessage(
                tr("Personal information detection program does not respond.\nPlease check and try again."));
            dialog->HandOver(false);
            return;
        }
        if (dialog->IsCanceled()) {
            dialog->HandOver(false);
            return;
        }
        if ((exitCode == 519 || exitCode == 520) && hasExtension(path, { "jpg", "png" }))
            continue;
        if (exitCode == 0)
            continue;
        dialog->SetResultMessage(RefusalText(exitCode, path, patterns));
        dialog->HandOver(false);
        return;
    }
    dialog->HandOver(true);
}

QString PIIInspectionDlg::RefusalText(int exitCode, const QString& path, const PatternResult& patterns)
{
    const QString gap = QStringLiteral("\n\n");
    switch (exitCode) {
    case 514:
    case 515:
    case 516:
    case 517:
    case 524:
        return tr("Personal information detection program cannot be run.\nPlease check and try again.");
    case 519:
        return tr("WensoTalk does not attach files with passwords.") + gap + path;
    case 521:
        return tr("WensoTalk does not attach open or denied access files.") + gap + path;
    case 522:
        return tr("WensoTalk does not attach files that do not exist.") + gap + path;
    case 525: {
        QString text = tr("WensoTalk does not attach files with detected personal information.") + gap;
        if (!patterns.isEmpty()) {
            text += tr("* Reasons for file attachment restrictions *") + gap;
            for (const auto& pattern : patterns)
                text += QStringLiteral("%0*%1\n").arg(pattern.first).arg(pattern.second);
            text += QLatin1Char('\n');
        }
        return text + path;
    }
    default:
        return tr("WensoTalk does not attach files that fail to detect personal information.") + gap + path;
    }
}

void PIIInspectionDlg::ParsePatternResult(const QString& output, PatternResult& result)
{
    result.clear();
    if (output.isEmpty())
        return;
    QString text = output;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString open = QStringLiteral("== pii result ==");
    const QString close = QStringLiteral("== pii result end ==");
    const int start = text.indexOf(open);
    const int end = text.indexOf(close);
    if (start < 0 || end < 0)
        return;
    // An end marker before the start marker leaves no block between them.
    const int from = start + open.size();
    if (end < from)
        return;
    const QStringList lines = text.mid(from, end - from).split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    for (const QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        if (parts.size() != 2 || parts.first().isEmpty())
            continue;
        bool ok = false;
        const int count = parts.at(1).toInt(&ok, 10);
        result.append(qMakePair(parts.first(), ok ? count : 999999999));
    }
}

void PIIInspectionDlg::OnCancel()
{
    SetCanceled(true);
    KillProcess();
    // Should the task not come to its hand-over, the dialog still ends:
    // with the task ended first, which still reads this dialog.
    QTimer::singleShot(3000, this, [this] {
        if (!isVisible())
            return;
        EndTasks();
        SetResultMessage(QString());
        reject();
    });
}

void PIIInspectionDlg::EndTasks()
{
    for (QFuture<void>& future : futures_) {
        while (future.isRunning()) {
            KillProcess();
            QThread::msleep(100);
        }
        future.waitForFinished();
    }
}

void PIIInspectionDlg::showEvent(QShowEvent* event)
{
    if (!started_) {
        StartInspection();
        started_ = true;
    }
    QDialog::showEvent(event);
}

void PIIInspectionDlg::closeEvent(QCloseEvent* event)
{
    // Not a cancel: the killed run's outcome goes through the table.
    EndTasks();
    QDialog::closeEvent(event);
}
