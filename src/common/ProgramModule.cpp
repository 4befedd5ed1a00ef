#include "common/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QList>

QLibrary* LoadProgramModule(const QString& fileName, const QString& builtPath, const char* entry,
                            QString* error)
{
#ifdef ZENTRO_BUILD_ROOT
    const QString buildRoot = QStringLiteral(ZENTRO_BUILD_ROOT);
#else
    const QString buildRoot;
#endif
    const QString dir = QCoreApplication::applicationDirPath();
    QStringList paths { QDir(dir).filePath(fileName) };
    const QString root = QDir::cleanPath(buildRoot);
    if (!builtPath.isEmpty() && !buildRoot.isEmpty()
        && QDir::cleanPath(dir).startsWith(root + QLatin1Char('/')))
        paths << builtPath;
    QString reason;
    for (const QString& path : paths) {
        if (!QFileInfo(path).isFile())
            continue;
        auto* library = new QLibrary(path);
        // What a module makes may live as long as the process.
        library->setLoadHints(QLibrary::PreventUnloadHint);
        if (library->load() && library->resolve(entry)) {
            // Held here and never deleted (the list too, so that nothing
            // lets go of them at exit): the loader owns every module it loads.
            static auto* loaded = new QList<QLibrary*>;
            *loaded << library;
            return library;
        }
        reason = library->errorString();
        delete library;
    }
    if (error)
        *error = reason.isEmpty() ? QStringLiteral("no %1 beside the program").arg(fileName) : reason;
    return nullptr;
}
