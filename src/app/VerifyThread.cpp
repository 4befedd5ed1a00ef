#include "app/VerifyThread.h"

#include "app/FileSignature.h"
#include "common/TraceLog.h"

VerifyThread::VerifyThread(QObject* parent) : QThread(parent) { }

void VerifyThread::SetFilePath(const QString& path)
{
    path_ = path;
}

void VerifyThread::run()
{
    const QString name = QStringLiteral("VerifyThread::run");
    WriteTraceLog(1, name, "Verify Signature start : %ls", qUtf16Printable(path_));
    const bool ok = VerifyFileSignature(path_);
    WriteTraceLog(1, name, "Verify Signature finish : %s", ok ? "success" : "fail");
    emit sig_VerifyThreadFinish(ok ? 0 : -1, path_);
}
