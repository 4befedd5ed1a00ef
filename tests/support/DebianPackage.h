#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The Debian package of this build for the tests that look at it: cpack
// writes it into a folder of the test's own, and the tools that read it run
// to their end.
class DebianPackage
{
public:
    struct Result
    {
        int code = -1; // -1: it did not end in time, or crashed
        QByteArray output; // standard output and error together
    };

    static Result Run(const QString& program, const QStringList& arguments, int timeoutMs = 120000,
                      const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());

    // cpack's Debian generator on the build's configuration, into folder;
    // extra goes to cpack before it. The path of the one package written,
    // or empty with cpack's output in error.
    static QString Build(const QString& cpack, const QString& config, const QString& folder,
                         const QStringList& extra, QString* error);
};
