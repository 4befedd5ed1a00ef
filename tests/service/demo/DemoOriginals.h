#pragma once

#include "TestReply.h"

#include <QByteArray>
#include <QString>

// The originals of the demo's pictures: a picture of the file's own, the
// same at every download, so a viewer shows something like a photograph
// (whatever the name's ending says, the bytes are PNG).
namespace DemoOriginals {

bool IsPicture(const QString& type);
// At most `listed` bytes when one is given: drawn smaller until it fits.
QByteArray Picture(const QString& id, qint64 listed = -1);

// A download's answer: the file's bytes made exactly as long as its listed
// size, as the client checks (what it holds first, the rest made up; a
// listed size larger than the service holds in memory is made up as it is
// sent). Without a listed size (or one of 0, which the client does not
// check) the bytes as they are.
TestReply Download(const QByteArray& bytes, qint64 listed);
// A listed size as the file lists give it (a number or its text); -1 when none.
qint64 ListedSize(const QJsonValue& size);

} // namespace DemoOriginals
