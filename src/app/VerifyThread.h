#pragma once

#include <QString>
#include <QThread>

// Checks one downloaded file's signature off the GUI thread and reports the
// outcome once: 0 passed, -1 failed, with the examined path.
class VerifyThread : public QThread
{
    Q_OBJECT
public:
    explicit VerifyThread(QObject* parent = nullptr);
    void SetFilePath(const QString& path);

signals:
    void sig_VerifyThreadFinish(int result, const QString& path);

protected:
    void run() override;

private:
    QString path_;
};
