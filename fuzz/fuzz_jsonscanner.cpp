// The scanner against QJsonDocument::fromJson on the same bytes: both accept
// or both refuse, and an accepted text reads as the same tree (exact
// integers told from doubles, strings unit by unit). Any disagreement aborts.

#include "../tests/api/JsonTreeDump.h"
#include "api/JsonScanner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QVariant>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void disagree(const char* what)
{
    fprintf(stderr, "scanner and QJsonDocument disagree: %s\n", what);
    abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input's own bytes, not a copy: the sanitizer sees a read past them.
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    QJsonParseError error;
    const QJsonDocument qt = QJsonDocument::fromJson(text, &error);
    const bool qtAccepts = error.error == QJsonParseError::NoError;
    if (JsonScanner::Validate(text) != qtAccepts)
        disagree(qtAccepts ? "Qt accepts, Validate refuses" : "Qt refuses, Validate accepts");
    JsonScanner s(text);
    ambiguousDuplicate = false;
    QByteArray a;
    const bool read = scanDump(s, a) && s.AtEnd();
    if (read != qtAccepts)
        disagree("the walk's end");
    if (!qtAccepts || ambiguousDuplicate)
        return 0;
    QByteArray b;
    dump(qt.isArray() ? QJsonValue(qt.array()) : QJsonValue(qt.object()), b);
    if (a != b)
        disagree("values");
    return 0;
}
