#include "VirtualKeys.h"

#define EXT VIRTUAL_KEY_EXTENDED

typedef struct KeysymKey
{
    uint32_t keysym;
    unsigned key;
} KeysymKey;

/* Keysyms outside the Latin letters, digits and F keys. */
static const KeysymKey namedKeys[] = {
    { 0x0020, 0x20 }, /* space */
    { 0x0027, 0xDE }, /* apostrophe: VK_OEM_7 */
    { 0x002b, 0xBB }, /* plus: VK_OEM_PLUS */
    { 0x002c, 0xBC }, /* comma */
    { 0x002d, 0xBD }, /* minus */
    { 0x002e, 0xBE }, /* period */
    { 0x002f, 0xBF }, /* slash: VK_OEM_2 */
    { 0x003a, 0xBA }, /* colon: VK_OEM_1 */
    { 0x003b, 0xBA }, /* semicolon */
    { 0x003c, 0xE2 }, /* less, the key beside the left shift: VK_OEM_102 */
    { 0x003d, 0xBB }, /* equal */
    { 0x005b, 0xDB }, /* bracketleft: VK_OEM_4 */
    { 0x005c, 0xDC }, /* backslash: VK_OEM_5 */
    { 0x005d, 0xDD }, /* bracketright: VK_OEM_6 */
    { 0x0060, 0xC0 }, /* grave: VK_OEM_3 */
    { 0xfe03, 0x12 | EXT }, /* ISO_Level3_Shift (AltGr) */
    { 0xfe20, 0x09 }, /* ISO_Left_Tab */
    { 0xff08, 0x08 }, /* BackSpace */
    { 0xff09, 0x09 }, /* Tab */
    { 0xff0b, 0x0C }, /* Clear */
    { 0xff0d, 0x0D }, /* Return */
    { 0xff13, 0x13 }, /* Pause */
    { 0xff14, 0x91 }, /* Scroll_Lock */
    { 0xff15, 0x2C }, /* Sys_Req */
    { 0xff1b, 0x1B }, /* Escape */
    { 0xff21, 0x19 }, /* Kanji */
    { 0xff22, 0x1D }, /* Muhenkan */
    { 0xff23, 0x1C }, /* Henkan */
    { 0xff27, 0x15 }, /* Hiragana_Katakana */
    { 0xff31, 0x15 }, /* Hangul */
    { 0xff34, 0x19 }, /* Hangul_Hanja */
    { 0xff50, 0x24 | EXT }, /* Home */
    { 0xff51, 0x25 | EXT }, /* Left */
    { 0xff52, 0x26 | EXT }, /* Up */
    { 0xff53, 0x27 | EXT }, /* Right */
    { 0xff54, 0x28 | EXT }, /* Down */
    { 0xff55, 0x21 | EXT }, /* Prior */
    { 0xff56, 0x22 | EXT }, /* Next */
    { 0xff57, 0x23 | EXT }, /* End */
    { 0xff60, 0x29 }, /* Select */
    { 0xff61, 0x2C | EXT }, /* Print */
    { 0xff62, 0x2B }, /* Execute */
    { 0xff63, 0x2D | EXT }, /* Insert */
    { 0xff67, 0x5D | EXT }, /* Menu: VK_APPS */
    { 0xff6a, 0x2F }, /* Help */
    { 0xff6b, 0x03 | EXT }, /* Break: VK_CANCEL */
    { 0xff7f, 0x90 | EXT }, /* Num_Lock */
    { 0xff89, 0x09 }, /* KP_Tab */
    { 0xff8d, 0x0D | EXT }, /* KP_Enter */
    { 0xff95, 0x24 }, /* KP_Home */
    { 0xff96, 0x25 }, /* KP_Left */
    { 0xff97, 0x26 }, /* KP_Up */
    { 0xff98, 0x27 }, /* KP_Right */
    { 0xff99, 0x28 }, /* KP_Down */
    { 0xff9a, 0x21 }, /* KP_Prior */
    { 0xff9b, 0x22 }, /* KP_Next */
    { 0xff9c, 0x23 }, /* KP_End */
    { 0xff9d, 0x0C }, /* KP_Begin */
    { 0xff9e, 0x2D }, /* KP_Insert */
    { 0xff9f, 0x2E }, /* KP_Delete */
    { 0xffaa, 0x6A }, /* KP_Multiply */
    { 0xffab, 0x6B }, /* KP_Add */
    { 0xffac, 0x6C }, /* KP_Separator */
    { 0xffad, 0x6D }, /* KP_Subtract */
    { 0xffae, 0x6E }, /* KP_Decimal */
    { 0xffaf, 0x6F | EXT }, /* KP_Divide */
    { 0xffe1, 0x10 }, /* Shift_L */
    { 0xffe2, 0x10 }, /* Shift_R */
    { 0xffe3, 0x11 }, /* Control_L */
    { 0xffe4, 0x11 | EXT }, /* Control_R */
    { 0xffe5, 0x14 }, /* Caps_Lock */
    { 0xffe6, 0x14 }, /* Shift_Lock */
    { 0xffe7, 0x12 }, /* Meta_L */
    { 0xffe8, 0x12 | EXT }, /* Meta_R */
    { 0xffe9, 0x12 }, /* Alt_L */
    { 0xffea, 0x12 | EXT }, /* Alt_R */
    { 0xffeb, 0x5B | EXT }, /* Super_L */
    { 0xffec, 0x5C | EXT }, /* Super_R */
    { 0xffff, 0x2E | EXT }, /* Delete */
    { 0x1008ff11, 0xAE | EXT }, /* XF86AudioLowerVolume */
    { 0x1008ff12, 0xAD | EXT }, /* XF86AudioMute */
    { 0x1008ff13, 0xAF | EXT }, /* XF86AudioRaiseVolume */
    { 0x1008ff14, 0xB3 | EXT }, /* XF86AudioPlay */
    { 0x1008ff15, 0xB2 | EXT }, /* XF86AudioStop */
    { 0x1008ff16, 0xB1 | EXT }, /* XF86AudioPrev */
    { 0x1008ff17, 0xB0 | EXT }, /* XF86AudioNext */
    { 0x1008ff18, 0xAC | EXT }, /* XF86HomePage */
    { 0x1008ff19, 0xB4 | EXT }, /* XF86Mail */
    { 0x1008ff1b, 0xAA | EXT }, /* XF86Search */
    { 0x1008ff1d, 0xB7 | EXT }, /* XF86Calculator */
    { 0x1008ff26, 0xA6 | EXT }, /* XF86Back */
    { 0x1008ff27, 0xA7 | EXT }, /* XF86Forward */
    { 0x1008ff28, 0xA9 | EXT }, /* XF86Stop */
    { 0x1008ff29, 0xA8 | EXT }, /* XF86Refresh */
    { 0x1008ff2f, 0x5F | EXT }, /* XF86Sleep */
    { 0x1008ff30, 0xAB | EXT }, /* XF86Favorites */
    { 0x1008ff31, 0xB3 | EXT }, /* XF86AudioPause */
    { 0x1008ff32, 0xB5 | EXT }, /* XF86AudioMedia */
    { 0x1008ff33, 0xB6 | EXT }, /* XF86MyComputer */
};

unsigned VirtualKeyOfKeysym(uint32_t keysym)
{
    if (keysym >= 'a' && keysym <= 'z')
        return keysym - 'a' + 'A';
    if ((keysym >= 'A' && keysym <= 'Z') || (keysym >= '0' && keysym <= '9'))
        return keysym;
    if (keysym >= 0xffbe && keysym <= 0xffd5) /* F1 to F24 */
        return 0x70 + (keysym - 0xffbe);
    if (keysym >= 0xffb0 && keysym <= 0xffb9) /* KP_0 to KP_9 */
        return 0x60 + (keysym - 0xffb0);
    /* The table is short and this runs only when the keyboard map changes. */
    for (unsigned i = 0; i < sizeof namedKeys / sizeof namedKeys[0]; ++i) {
        if (namedKeys[i].keysym == keysym)
            return namedKeys[i].key;
    }
    return 0;
}

/* The alphanumeric block of a PC keyboard by evdev code, from KEY_1 (2). */
static const unsigned char scanCodeKeys[] = {
    '1', '2', '3', '4', '5', '6', '7', '8',  '9',  '0',  0xBD, 0xBB, 0, 0, /* 2 to 15 */
    'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I',  'O',  'P',  0xDB, 0xDD, 0, 0, /* 16 to 29 */
    'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K',  'L',  0xBA, 0xDE, 0xC0, 0, 0xDC, /* 30 to 43 */
    'Z', 'X', 'C', 'V', 'B', 'N', 'M', 0xBC, 0xBE, 0xBF, /* 44 to 53 */
};

unsigned VirtualKeyOfScanCode(unsigned scanCode)
{
    if (scanCode == 86) /* KEY_102ND */
        return 0xE2;
    if (scanCode < 2 || scanCode - 2 >= sizeof scanCodeKeys)
        return 0;
    return scanCodeKeys[scanCode - 2];
}

int IsKeypadDigitKeysym(uint32_t keysym)
{
    return (keysym >= 0xffb0 && keysym <= 0xffb9) || keysym == 0xffae;
}
