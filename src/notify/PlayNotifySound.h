#pragma once

#include <QStringList>

// Plays one of the program's notification sounds ("sound/1.wav" to
// "sound/4.wav" beside the executable, index 0 to 3) in the background; a
// new sound replaces one still playing, an index outside 0 to 3 plays
// nothing. The player is made on the first sound, not at start-up; without
// an audio output device nothing plays and nothing is reported. GUI thread.
void PlayNotifySound(int index);

// The files asked for since the last clear, in order, the newest 64 of
// them: what a test can check where no sound can be heard.
QStringList PlayedNotifySounds();
void ClearPlayedNotifySounds();
