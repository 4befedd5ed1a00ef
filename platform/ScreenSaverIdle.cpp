/*
 * Reads the user's idle time from the X server, through libX11 and libXss functions resolved at
 * run time. The first call of the public function runs bind once, which opens a connection, checks
 * for the extension and allocates the reply record; later calls only query again into that record.
 * The one static Binding holds all of this, and a failed bind is remembered too, so it is not
 * tried again.
 */
#include "platform/ScreenSaverIdle.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QMutex>

namespace platform {

namespace {

// The extension's reply record, as the X11 screen-saver protocol defines it.
struct IdleInfo
{
    // The library allocates and fills this record, so the order and width of the fields must match
    // its own.
    unsigned long window;
    int state;
    int kind;
    unsigned long tilOrSince;
    unsigned long idle;
    unsigned long eventMask;
};

using OpenDisplayFn = void* (*)(const char*);
using RootWindowFn = unsigned long (*)(void*);
using FreeFn = int (*)(void*);
using QueryExtensionFn = int (*)(void*, int*, int*);
using AllocInfoFn = IdleInfo* (*)();
using QueryInfoFn = int (*)(void*, unsigned long, IdleInfo*);

struct Binding
{
    bool tried = false;
    bool ready = false;
    void* display = nullptr;
    unsigned long root = 0;
    IdleInfo* info = nullptr;
    QueryInfoFn queryInfo = nullptr;
};

Binding& binding()
{
    static Binding b;
    return b;
}

QMutex& bindingMutex()
{
    static QMutex m;
    return m;
}

void bind(Binding& b)
{
    b.tried = true;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    static QLibrary x11(QStringLiteral("X11"), 6);
    static QLibrary xss(QStringLiteral("Xss"), 1);
    if (!x11.load() || !xss.load())
        return;
    auto openDisplay = reinterpret_cast<OpenDisplayFn>(x11.resolve("XOpenDisplay"));
    auto rootWindow = reinterpret_cast<RootWindowFn>(x11.resolve("XDefaultRootWindow"));
    auto queryExtension = reinterpret_cast<QueryExtensionFn>(xss.resolve("XScreenSaverQueryExtension"));
    auto allocInfo = reinterpret_cast<AllocInfoFn>(xss.resolve("XScreenSaverAllocInfo"));
    b.queryInfo = reinterpret_cast<QueryInfoFn>(xss.resolve("XScreenSaverQueryInfo"));
    if (!openDisplay || !rootWindow || !queryExtension || !allocInfo || !b.queryInfo)
        return;
    // A connection of our own, so nothing here touches the toolkit's.
    b.display = openDisplay(nullptr);
    if (!b.display)
        return;
    int eventBase = 0;
    int errorBase = 0;
    if (!queryExtension(b.display, &eventBase, &errorBase))
        return;
    b.root = rootWindow(b.display);
    b.info = allocInfo();
    b.ready = b.info != nullptr;
}

} // namespace

bool ScreenSaverIdleMs(quint64* idleMs)
{
    // Held through the query as well, because callers share one connection and one reply record.
    QMutexLocker lock(&bindingMutex());
    Binding& b = binding();
    if (!b.tried)
        bind(b);
    // Testing ready first keeps the null pointers of a failed bind from being used.
    if (!b.ready || !b.queryInfo(b.display, b.root, b.info))
        return false;
    *idleMs = quint64(b.info->idle);
    return true;
}

} // namespace platform
