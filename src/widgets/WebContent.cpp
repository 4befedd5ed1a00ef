#include "widgets/WebContent.h"

#include "common/TraceLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

struct Module
{
    bool tried = false;
    QLibrary* library = nullptr; // kept for the life of the process
    WebContentFactory factory = nullptr;
    QString error;
};

Module& module()
{
    static Module m;
    return m;
}

QStringList candidates()
{
    QStringList paths;
    const QString dir = QCoreApplication::applicationDirPath();
    paths << QDir(dir).filePath(QStringLiteral(ZENTRO_WEB_MODULE_NAME));
#ifdef ZENTRO_WEB_MODULE_BUILT
    // A program that runs inside the build tree (the tests, scripts/run)
    // finds the module where the build put it; an installed one never looks
    // outside its own folder.
    const QString buildRoot = QDir::cleanPath(QStringLiteral(ZENTRO_BUILD_ROOT));
    if (QDir::cleanPath(dir).startsWith(buildRoot + QLatin1Char('/')))
        paths << QStringLiteral(ZENTRO_WEB_MODULE_BUILT);
#endif
    return paths;
}

WebContentFactory loadFactory()
{
    Module& m = module();
    if (m.tried)
        return m.factory;
    m.tried = true;
    for (const QString& path : candidates()) {
        if (!QFileInfo(path).isFile())
            continue;
        auto* library = new QLibrary(path);
        // Kept loaded for the life of the process: its pages live as long.
        library->setLoadHints(QLibrary::PreventUnloadHint);
        if (library->load())
            m.factory = reinterpret_cast<WebContentFactory>(library->resolve(ZENTRO_WEB_FACTORY));
        if (m.factory) {
            WriteTraceLog(2, QStringLiteral("WebContent::Create"), "module loaded: %ls",
                          qUtf16Printable(path));
            m.library = library;
            return m.factory;
        }
        m.error = library->errorString();
        delete library;
    }
    if (m.error.isEmpty())
        m.error = QStringLiteral("no %1 beside the program").arg(QStringLiteral(ZENTRO_WEB_MODULE_NAME));
    WriteTraceLog(1, QStringLiteral("WebContent::Create"), "[ERROR] web pages unavailable: %ls",
                  qUtf16Printable(m.error));
    return nullptr;
}

} // namespace

WebContent* WebContent::Create(QWidget* window, const WebContentHost& host)
{
    WebContentFactory factory = loadFactory();
    return factory ? factory(window, &host) : nullptr;
}

QFunctionPointer WebContent::ModuleEntry(const char* name)
{
    if (!loadFactory())
        return nullptr;
    return module().library->resolve(name);
}

QString WebContent::LoadError()
{
    return module().error;
}
