#pragma once

#include <QImage>
#include <QString>

// One picture of the QB edition's registered photo album: its name is the
// picture's address on the images server, or the key of a built-in
// character picture.
struct ProfileAlbumItem
{
    QString name;
    QImage image;
};
