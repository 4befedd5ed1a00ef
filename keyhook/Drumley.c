#include "Drumley.h"

#include "KeyWatcher.h"

#include <pthread.h>
#include <string.h>

#define DRUMLEY_EXPORT __attribute__((visibility("default")))

enum { KeyTableSize = 100 };

/* The library's whole state: the counterpart of the section that every
 * process mapping the library shares on the desktop it was written for.
 * Here one process holds it; the watcher thread reads it. It sees every key
 * of the desktop: a key leaves it only when listed, and nothing is logged. */
static struct
{
    /* The target and the table, held for one look-up or one load and never
     * longer, so the watcher never matches against a half-written table. */
    pthread_mutex_t lock;
    uint32_t target;
    int32_t keys[KeyTableSize]; /* the first 0 ends the list */

    /* Initialize and Finalize one at a time. */
    pthread_mutex_t install;
    KeyWatcher* watcher; /* the "hook": null while none is installed */
} shared = { PTHREAD_MUTEX_INITIALIZER, 0, { 0 }, PTHREAD_MUTEX_INITIALIZER, NULL };

static uint32_t matchKey(unsigned key)
{
    uint32_t target = 0;
    pthread_mutex_lock(&shared.lock);
    for (int i = 0; i < KeyTableSize && shared.keys[i] != 0; ++i) {
        if (shared.keys[i] == (int32_t)key) {
            target = shared.target;
            break;
        }
    }
    pthread_mutex_unlock(&shared.lock);
    return target;
}

DRUMLEY_EXPORT int KeyHook_Initialize(uintptr_t window)
{
    pthread_mutex_lock(&shared.install);
    pthread_mutex_lock(&shared.lock);
    shared.target = (uint32_t)window;
    pthread_mutex_unlock(&shared.lock);
    if (!shared.watcher)
        shared.watcher = KeyWatcherStart(matchKey);
    const int hooked = shared.watcher != NULL;
    pthread_mutex_unlock(&shared.install);
    return hooked;
}

DRUMLEY_EXPORT void KeyHook_SetKey(const DrumleyKeyList* list)
{
    if (!list)
        return;
    const uintptr_t first = (uintptr_t)list->first;
    const uintptr_t last = (uintptr_t)list->last;
    if (last < first)
        return;
    const size_t count = (last - first) / sizeof(int32_t);
    if (count > KeyTableSize || (count > 0 && !list->first))
        return;
    pthread_mutex_lock(&shared.lock);
    memset(shared.keys, 0, sizeof shared.keys);
    if (count > 0)
        memcpy(shared.keys, list->first, count * sizeof(int32_t));
    pthread_mutex_unlock(&shared.lock);
}

DRUMLEY_EXPORT int KeyHook_Finalize(void)
{
    pthread_mutex_lock(&shared.install);
    if (shared.watcher && KeyWatcherStop(shared.watcher))
        shared.watcher = NULL;
    const int unhooked = shared.watcher == NULL;
    pthread_mutex_unlock(&shared.install);
    return unhooked;
}

/* A program that unloads the library or ends without Finalize: the thread
 * must not outlive the code it runs. */
__attribute__((destructor)) static void unload(void)
{
    pthread_mutex_lock(&shared.install);
    if (shared.watcher)
        KeyWatcherAbandon(shared.watcher);
    shared.watcher = NULL;
    pthread_mutex_unlock(&shared.install);
}
