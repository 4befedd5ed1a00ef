#pragma once

#include <QString>

class file_info;

// The stickers are the pictures of the emoticon albums the program ships
// ("image/custom"): one is sent as an image file of the same name and size,
// which is how a message's file tells a sticker from a photo.
bool IsStickerFile(const file_info& file);
// The kind's word in a message preview ("Sticker", context QObject).
QString StickerText();
