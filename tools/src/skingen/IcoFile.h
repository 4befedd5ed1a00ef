#pragma once

#include <QImage>
#include <QString>
#include <QVector>

// A Windows icon file holding one PNG-compressed picture per size, written
// here because the toolkit's ICO writer is not always installed.
class IcoFile
{
public:
    static bool Write(const QString& path, const QVector<QImage>& images, QString* error);
};
