#pragma once

#include <QByteArray>
#include <QString>

// The originals of the demo's pictures: a picture of the file's own, the
// same at every download, so a viewer shows something like a photograph
// (whatever the name's ending says, the bytes are PNG).
namespace DemoOriginals {

bool IsPicture(const QString& type);
QByteArray Picture(const QString& id);

} // namespace DemoOriginals
