#pragma once

#include <QImage>
#include <QString>
#include <QVector>

// An endlessly looping GIF89a animation of opaque frames sharing one palette
// of at most 256 colours (the toolkit reads GIF but cannot write it).
class GifAnimation
{
public:
    static bool Write(const QString& path, const QVector<QImage>& frames, int delayMs, QString* error);
};
