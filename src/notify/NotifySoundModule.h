#pragma once

class QString;

// The notification sounds' module: the only code that links Qt's
// multimedia, whose sound back end and codecs cost every start their
// loading. The program loads it with the first sound it plays.
//
// The module's one entry: plays the file in the background, a new sound
// replacing one still playing; false, and nothing played, without an
// audio output device (the back end would keep retrying its server and
// could hold the GUI thread). GUI thread.
using NotifySoundPlayer = bool (*)(const QString* path);
#define ZENTRO_SOUND_PLAYER "zentro_sound_play"
