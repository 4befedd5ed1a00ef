#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// One of the repository's Python scripts run to its end: its exit code with
// its output and errors together, -1 when it crashed or ran past two minutes.
inline int runScript(const QString& python, const QStringList& arguments, QByteArray* output)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(python, arguments);
    if (!script.waitForFinished(120000))
        return -1;
    *output = script.readAll();
    return script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
}
