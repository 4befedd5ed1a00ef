/*
 * Runs an outside program to its end and gathers its exit code and merged output; a package build
 * is one such run of cpack, judged by its code and by the files then found in the folder.
 */
#include "DebianPackage.h"

#include <QDir>
#include <QProcess>

DebianPackage::Result DebianPackage::Run(const QString& program, const QStringList& arguments, int timeoutMs,
                                         const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Result result;
    // Also false when the program could not be started, so that too comes back as -1 with no
    // output.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.output = process.readAll();
    if (process.exitStatus() == QProcess::NormalExit)
        result.code = process.exitCode();
    return result;
}

QString DebianPackage::Build(const QString& cpack, const QString& config, const QString& folder,
                             const QStringList& extra, QString* error)
{
    const Result built
        = Run(cpack, extra + QStringList { "-G", "DEB", "--config", config, "-B", folder }, 240000);
    const QStringList debs = QDir(folder).entryList({ "zentro_*.deb" }, QDir::Files);
    // A package of another name left in the folder makes the count two and fails the build.
    if (built.code != 0 || debs.size() != 1) {
        *error = QString::fromUtf8(built.output);
        return QString();
    }
    return QDir(folder).filePath(debs.first());
}
