/*
 * Synthesises the chime sample by sample in memory, then puts a WAV header in front and writes it
 * in one go. The header holds byte counts, so the samples have to be finished first.
 */
#include "ToneFile.h"

#include "LittleEndianBytes.h"

#include <QFile>
#include <QtMath>

// Needs a valid error pointer, which is written on failure.
bool ToneFile::Write(const QString& path, const QVector<int>& frequencies, int durationMs, int sampleRate,
                     QString* error)
{
    if (frequencies.isEmpty() || durationMs <= 0 || sampleRate <= 0) {
        *error = QStringLiteral("%1: no tones").arg(path);
        return false;
    }
    const int total = sampleRate * durationMs / 1000;
    const int perTone = total / frequencies.size();
    QByteArray samples;
    for (int i = 0; i < total; ++i) {
        // Division leaves a remainder, which goes to the last tone: 4410 samples over 4 tones make
        // 1102 each, and sample 4408 would give tone 4, held at 3.
        const int tone = qMin(i / perTone, frequencies.size() - 1);
        // Time restarts with each tone, and so do attack and fade.
        const double t = double(i - tone * perTone) / sampleRate;
        const double toneLength = double(perTone) / sampleRate;
        // A quick attack, then an exponential fade; a faint octave for colour.
        const double attack = qMin(1.0, t / 0.004);
        const double envelope = attack * qExp(-4.0 * t / toneLength);
        const double f = frequencies[tone];
        const double v = envelope * (0.8 * qSin(2 * M_PI * f * t) + 0.2 * qSin(4 * M_PI * f * t));
        AppendLittleEndian16(&samples, quint16(qint16(qBound(-1.0, v * 0.6, 1.0) * 32767)));
    }
    QByteArray out("RIFF");
    // Counts the bytes after this field: 4 for "WAVE", 24 for the format chunk and 8 for the data
    // chunk's head.
    AppendLittleEndian32(&out, quint32(36 + samples.size()));
    out.append("WAVEfmt ");
    AppendLittleEndian32(&out, 16);
    AppendLittleEndian16(&out, 1); // PCM
    AppendLittleEndian16(&out, 1); // mono
    AppendLittleEndian32(&out, quint32(sampleRate));
    AppendLittleEndian32(&out, quint32(sampleRate * 2));
    AppendLittleEndian16(&out, 2);
    AppendLittleEndian16(&out, 16);
    out.append("data");
    AppendLittleEndian32(&out, quint32(samples.size()));
    out.append(samples);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size()) {
        *error = QStringLiteral("%1: cannot write").arg(path);
        return false;
    }
    return true;
}
