#ifndef DRUMLEY_H
#define DRUMLEY_H

/* Drumley, the key-hook library: tells the main program of its quick keys
 * while another program has the keyboard focus. Its only exports. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The caller's key list: contiguous 32-bit virtual-key codes between first
 * and last; storageEnd is the end of the caller's storage and is not read. */
typedef struct DrumleyKeyList
{
    const int32_t* first;
    const int32_t* last;
    const int32_t* storageEnd;
} DrumleyKeyList;

/* Records the window that receives the "_ZENTRO_QUICK_KEY" messages and
 * starts watching the keyboard unless it is watched already. 1 when the
 * keyboard is watched after the call, 0 when watching could not start (no X
 * display, no RECORD extension). */
int KeyHook_Initialize(uintptr_t window);

/* Replaces the watched keys by the list (at most 100; a longer list is
 * refused and the keys loaded before stay). A key of 0 ends the list. */
void KeyHook_SetKey(const DrumleyKeyList* keys);

/* Stops watching. 1 when nothing is watched after the call. The window and
 * the keys stay for a later KeyHook_Initialize. */
int KeyHook_Finalize(void);

#ifdef __cplusplus
}
#endif

#endif
