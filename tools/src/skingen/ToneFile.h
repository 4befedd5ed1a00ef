#pragma once

#include <QString>
#include <QVector>

// A short notification chime as a 16-bit mono PCM WAV file: the given tones
// one after the other, each fading out.
class ToneFile
{
public:
    static bool Write(const QString& path, const QVector<int>& frequencies, int durationMs, int sampleRate,
                      QString* error);
};
