#pragma once

#include <QByteArray>
#include <QtGlobal>

// Plain profile pictures for the demo's members: a head and shoulders in a
// colour of the user's own on a light ground, as a PNG file. Made on the fly,
// so that a seed of any size has a picture for everybody.
class DemoPicture
{
public:
    static constexpr int DefaultSize = 160;
    static constexpr int MaxSize = 640;

    static QByteArray profilePng(qint64 user, int size = DefaultSize);
    // A thumbnail for chat images and videos: a landscape (sky, sun, hills)
    // in colours taken from the seed number, width x height (each at most
    // MaxSize), as a PNG file.
    static QByteArray scenePng(qint64 seed, int width, int height);
    // A PNG file whose header claims width x height over a picture of 16 x 16:
    // an original a client must refuse to decode by its size alone.
    static QByteArray headerOnlyPng(quint32 width, quint32 height);
};
