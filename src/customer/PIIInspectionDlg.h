#pragma once

#include <QDialog>
#include <QFuture>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class QLabel;
class QProcess;
class QSkinButton;

// The QB edition's examination of files to attach: while the dialog shows
// "Checking Files..." with a Cancel button, a task on Qt's thread pool runs
// the outside inspector beside the program once per file. Accepted when
// every file passes; after a rejection ResultMessage says why (empty after a
// cancel). Made on the caller's stack for one list of files.
class PIIInspectionDlg : public QDialog
{
    Q_OBJECT
public:
    // One pattern the inspector found and how often.
    using PatternResult = QVector<QPair<QString, int>>;

    PIIInspectionDlg(const QStringList& paths, QWidget* parent = nullptr);
    // Ends a task still running (its inspector killed) before the dialog goes.
    ~PIIInspectionDlg() override;

    QString ResultMessage() const;
    bool IsCanceled() const;
    void SetCanceled(bool canceled);
    void SetProcess(QProcess* process);
    void KillProcess();
    void StartInspection();

    // The inspection task: the paths in order, the outcome handed to the
    // dialog on its own thread.
    static void InspectFiles(QStringList paths, PIIInspectionDlg* dialog);
    // The pattern lines between "== pii result ==" and "== pii result end ==".
    static void ParsePatternResult(const QString& output, PatternResult& result);

    // The inspector program: "PIIInspector.exe" beside the program unless a
    // test names another (empty puts it back).
    static void SetInspectorProgram(const QString& path);
    static QString InspectorProgram();
    // How long one run may take, 30000 ms unless a test shortens it.
    static void SetTimeLimit(int milliseconds);
    static int TimeLimit();

public slots:
    void OnCancel();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetupForm();
    // The result message for a run that did not pass.
    static QString RefusalText(int exitCode, const QString& path, const PatternResult& patterns);
    void SetResultMessage(const QString& message);
    // Starts the process, unless a cancel came first; under the lock, so a
    // cancel either stops it before it starts or kills it.
    bool StartProcess(QProcess* process, const QString& program, const QString& path);
    // Hands the outcome to the dialog's thread, 10 ms later.
    void HandOver(bool accepted);
    // Kills the current inspector until every task has ended.
    void EndTasks();

    QLabel* label_ = nullptr;
    QSkinButton* cancelBtn_ = nullptr;
    bool started_ = false;
    QStringList fileList_;
    QProcess* process_ = nullptr; // guarded by mutex_
    mutable QMutex mutex_;
    bool canceled_ = false; // guarded by mutex_
    QString resultMessage_; // guarded by mutex_
    QVector<QFuture<void>> futures_;
};
