// The gate of outside HTML (element pass, text pass, final parse and check)
// on any text. What comes out is parsed again by a reader of its own
// (tests/support/HtmlCheck.h): only allowed tags, attributes, style
// declarations (by their property) and link schemes may be left, and no
// number or length past what a layout can take; and it is never more than
// a small multiple of what went in.

#include "FuzzKit.h"
#include "HtmlCheck.h"
#include "widgets/HtmlCleanup.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzWidgetApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A paste of megabytes is no different, only slower.
    if (size > 64 * 1024)
        return 0;
    const QString html = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const QString out = CleanOutsideHtml(html);
    const QStringList faults = htmlcheck::faults(out);
    if (out.size() > 8 * html.size() + 4096) {
        std::fprintf(stderr, "the gate's output grew past its bound: %d characters of %d\n", int(out.size()),
                     int(html.size()));
        std::abort();
    }
    if (!faults.isEmpty()) {
        std::fprintf(stderr, "the gate let through: %s\n--- output:\n%s\n",
                     qPrintable(faults.join(QLatin1String("; "))), qPrintable(out));
        std::abort();
    }
    return 0;
}
