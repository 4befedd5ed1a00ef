#ifndef DRUMLEY_KEYWATCHER_H
#define DRUMLEY_KEYWATCHER_H

/* The watcher: a thread on a RECORD context of the X server that sees the
 * keys of every client of the display, as they come from the keyboard (raw
 * XInput2 events of other clients are not seen), and tells the target window
 * of the listed ones. */

#include <stdint.h>

typedef struct KeyWatcher KeyWatcher;

/* Asked on the watcher's thread for every key going down, with its virtual
 * key: the window to tell of it, or 0 when the key is not listed. */
typedef uint32_t (*KeyWatcherMatch)(unsigned virtualKey);

/* Opens the watcher's own connections to the display and starts its thread;
 * returns once the server records, or null when it cannot watch (no X
 * display, no RECORD extension). */
KeyWatcher* KeyWatcherStart(KeyWatcherMatch match);

/* Stops recording, joins the thread and frees the watcher: 1; or 0 when the
 * server refused to stop, and the watcher runs on. */
int KeyWatcherStop(KeyWatcher* watcher);

/* At unload: ends the thread; the connections go with the process. */
void KeyWatcherAbandon(KeyWatcher* watcher);

#endif
