#ifndef DRUMLEY_VIRTUALKEYS_H
#define DRUMLEY_VIRTUALKEYS_H

/* The main program speaks in the virtual-key codes of the desktop it was
 * written for; these map the X keyboard to them. */

#include <stdint.h>

/* Set beside the code for the keys that desktop reports as extended. */
#define VIRTUAL_KEY_EXTENDED 0x100u
#define VIRTUAL_KEY_CODE(v) ((v)&0xffu)

/* The virtual key of a keysym, or 0 when it has none. */
unsigned VirtualKeyOfKeysym(uint32_t keysym);

/* The virtual key of a key by its place on a PC keyboard (the evdev code,
 * the X key code less 8), for keysyms of other scripts; 0 when unknown. */
unsigned VirtualKeyOfScanCode(unsigned scanCode);

/* Whether the keysym is one of the keypad's digits or its decimal point,
 * which replace the keypad's movement keys while Num Lock is on. */
int IsKeypadDigitKeysym(uint32_t keysym);

#endif
