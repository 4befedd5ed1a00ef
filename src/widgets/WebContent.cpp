/*
 * Loads the web module once, on first need, and passes calls on to it. Create and ModuleEntry both
 * go through loadFactory, which keeps its result in one shared Module; LoadError only reads the
 * stored text and starts no load.
 */
#include "widgets/WebContent.h"

#include "common/ProgramModule.h"
#include "common/TraceLog.h"

#include <QLibrary>

// Where the build put the module, for a program inside the build tree.
#ifndef ZENTRO_WEB_MODULE_BUILT
#define ZENTRO_WEB_MODULE_BUILT ""
#endif

namespace {

// A null factory alone could mean "not tried yet" or "failed"; tried tells them apart, so a failed
// load is not repeated.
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

WebContentFactory loadFactory()
{
    Module& m = module();
    if (m.tried)
        return m.factory;
    m.tried = true;
    m.library = LoadProgramModule(QStringLiteral(ZENTRO_WEB_MODULE_NAME),
                                  QStringLiteral(ZENTRO_WEB_MODULE_BUILT), ZENTRO_WEB_FACTORY, &m.error);
    if (m.library) {
        // Nothing checks the cast: the module's entry must have exactly the WebContentFactory
        // signature.
        m.factory = reinterpret_cast<WebContentFactory>(m.library->resolve(ZENTRO_WEB_FACTORY));
        WriteTraceLog(2, QStringLiteral("WebContent::Create"), "module loaded: %ls",
                      qUtf16Printable(m.library->fileName()));
        return m.factory;
    }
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
    // A non-null factory was resolved from the library, so the library pointer is set here.
    return module().library->resolve(name);
}

QString WebContent::LoadError()
{
    return module().error;
}
