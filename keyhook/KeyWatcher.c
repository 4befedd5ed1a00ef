#define _GNU_SOURCE
#include "KeyWatcher.h"

#include "VirtualKeys.h"

#include <X11/Xlib.h>
#include <X11/extensions/record.h>
#include <errno.h>
#include <pthread.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <xcb/xcb.h>

/* The message the target window gets for a listed key going down: data32[0]
 * the virtual key, data32[1] the keystroke flags (repeat count 1, scan code
 * in bits 16 to 23, extended key in bit 24, Alt held in bit 29, bit 30 when
 * the key was down already: an auto-repeat). */
static const char QuickKeyAtomName[] = "_ZENTRO_QUICK_KEY";

/* How long KeyWatcherStart waits for the server to begin recording. */
enum { StartTimeoutMs = 3000 };

/* What the message connection receives (its own copies of the keyboard
 * map's changes, errors of posts to windows that are gone) is dropped now
 * and then, not after every post, which would cost a system call each. */
enum { DrainEveryPosts = 32 };

struct KeyWatcher
{
    KeyWatcherMatch match;
    /* RECORD wants two connections: the data connection is busy with the
     * recorded stream, so the context is made and stopped on the control
     * connection (by the caller's thread only). */
    Display* control;
    Display* data;
    /* The watcher thread's own connection for the keyboard map and the
     * messages; plain XCB, so an error (a target window that went away)
     * never reaches Xlib's error handler. */
    xcb_connection_t* post;
    xcb_atom_t atom;
    XRecordContext context;
    pthread_t thread;
    int threadStarted;

    pthread_mutex_t startLock;
    pthread_cond_t startChanged;
    int startState; /* 0 waiting, 1 recording, -1 ended before recording */

    /* Watcher thread only from here. Key code to virtual key (with
     * VIRTUAL_KEY_EXTENDED), and the keypad's keys while Num Lock is on. */
    uint16_t keys[256];
    uint16_t keypadKeys[256];
    unsigned char down[32];
    unsigned lastReleased;
    uint32_t lastReleaseTime;
    int mapChanged; /* read the keyboard map again before the next key */
    int postsSinceDrain;
};

static void setStartState(KeyWatcher* w, int state)
{
    pthread_mutex_lock(&w->startLock);
    if (w->startState == 0) {
        w->startState = state;
        pthread_cond_broadcast(&w->startChanged);
    }
    pthread_mutex_unlock(&w->startLock);
}

static void readKeyboardMap(KeyWatcher* w)
{
    memset(w->keys, 0, sizeof w->keys);
    memset(w->keypadKeys, 0, sizeof w->keypadKeys);
    const xcb_setup_t* setup = xcb_get_setup(w->post);
    const unsigned min = setup->min_keycode;
    const unsigned max = setup->max_keycode;
    if (min > max)
        return;
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
        w->post, xcb_get_keyboard_mapping(w->post, (xcb_keycode_t)min, (uint8_t)(max - min + 1)), NULL);
    if (!reply)
        return;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    const unsigned per = reply->keysyms_per_keycode;
    const unsigned available = (unsigned)xcb_get_keyboard_mapping_keysyms_length(reply);
    for (unsigned code = min; code <= max && per > 0 && (code - min + 1) * per <= available; ++code) {
        const xcb_keysym_t* s = syms + (code - min) * per;
        const uint32_t first = s[0] != 0 || per < 2 ? s[0] : s[1];
        unsigned key = VirtualKeyOfKeysym(first);
        /* Letters of other scripts: the key of that place on a PC keyboard. */
        if (key == 0 && first != 0)
            key = VirtualKeyOfScanCode(code - 8);
        w->keys[code] = (uint16_t)key;
        if (per > 1 && IsKeypadDigitKeysym(s[1]))
            w->keypadKeys[code] = (uint16_t)VirtualKeyOfKeysym(s[1]);
    }
    free(reply);
}

/* Drops what the message connection received, so it never piles up. */
static void drainPostConnection(KeyWatcher* w)
{
    xcb_generic_event_t* event;
    while ((event = xcb_poll_for_event(w->post)) != NULL)
        free(event);
}

static void post(KeyWatcher* w, uint32_t target, unsigned key, uint32_t flags)
{
    xcb_client_message_event_t message;
    memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = target;
    message.type = w->atom;
    message.data.data32[0] = key;
    message.data.data32[1] = flags;
    /* Unchecked: a window that is gone answers with an error event, which
     * the loop reads and drops. */
    xcb_send_event(w->post, 0, target, XCB_EVENT_MASK_NO_EVENT, (const char*)&message);
    xcb_flush(w->post);
    if (++w->postsSinceDrain >= DrainEveryPosts) {
        w->postsSinceDrain = 0;
        drainPostConnection(w);
    }
}

/* One recorded event as the server sent it (32 bytes): a key (type, key
 * code, sequence, time, ..., state at byte 28) or a change of the keyboard
 * map delivered to a client (type, pad, sequence, request). */
static void onKeyEvent(KeyWatcher* w, const unsigned char* event)
{
    const unsigned type = event[0] & 0x7fu;
    const unsigned code = event[1];
    uint32_t time;
    uint16_t state;
    memcpy(&time, event + 4, sizeof time);
    memcpy(&state, event + 28, sizeof state);
    const unsigned char bit = (unsigned char)(1u << (code & 7u));
    if (type == KeyRelease) {
        w->down[code >> 3] &= (unsigned char)~bit;
        w->lastReleased = code;
        w->lastReleaseTime = time;
        return;
    }
    if (type == MappingNotify) {
        /* One copy for every client the server told; read once, later. */
        if (event[4] == MappingKeyboard)
            w->mapChanged = 1;
        return;
    }
    if (type != KeyPress)
        return;
    if (w->mapChanged) {
        w->mapChanged = 0;
        readKeyboardMap(w);
        drainPostConnection(w);
    }
    /* A key already down, or released in the same millisecond (the form the
     * server's own auto-repeat takes for some clients), repeats. */
    const int repeat
        = (w->down[code >> 3] & bit) != 0 || (code == w->lastReleased && time == w->lastReleaseTime);
    w->down[code >> 3] |= bit;
    w->lastReleased = 0;
    const unsigned key = (state & Mod2Mask) && w->keypadKeys[code] ? w->keypadKeys[code] : w->keys[code];
    if (key == 0)
        return;
    const uint32_t target = w->match(VIRTUAL_KEY_CODE(key));
    if (target == 0)
        return;
    const uint32_t flags = 1u | ((code - 8u) & 0xffu) << 16 | ((key & VIRTUAL_KEY_EXTENDED) ? 1u << 24 : 0)
        | ((state & Mod1Mask) ? 1u << 29 : 0) | (repeat ? 1u << 30 : 0);
    post(w, target, VIRTUAL_KEY_CODE(key), flags);
}

static void onRecorded(XPointer closure, XRecordInterceptData* data)
{
    KeyWatcher* w = (KeyWatcher*)closure;
    if (data->category == XRecordStartOfData)
        setStartState(w, 1);
    else if (data->category == XRecordFromServer && data->data_len >= 8)
        onKeyEvent(w, data->data);
    XRecordFreeData(data);
}

/* The recorded stream, until KeyWatcherStop disables the context on the
 * control connection (or the display goes). */
static void* run(void* arg)
{
    KeyWatcher* w = (KeyWatcher*)arg;
    XRecordEnableContext(w->data, w->context, onRecorded, (XPointer)w);
    setStartState(w, -1);
    return NULL;
}

static void endThread(KeyWatcher* w)
{
    if (w->threadStarted) {
        pthread_join(w->thread, NULL);
        w->threadStarted = 0;
    }
}

static void release(KeyWatcher* w)
{
    if (w->data)
        XCloseDisplay(w->data);
    if (w->control) {
        if (w->context)
            XRecordFreeContext(w->control, w->context);
        XCloseDisplay(w->control);
    }
    if (w->post)
        xcb_disconnect(w->post);
    pthread_cond_destroy(&w->startChanged);
    pthread_mutex_destroy(&w->startLock);
    free(w);
}

static int waitForStart(KeyWatcher* w)
{
    struct timespec deadline;
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += StartTimeoutMs / 1000;
    deadline.tv_nsec += (long)(StartTimeoutMs % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1000000000L;
    }
    pthread_mutex_lock(&w->startLock);
    while (w->startState == 0) {
        if (pthread_cond_timedwait(&w->startChanged, &w->startLock, &deadline) == ETIMEDOUT)
            break;
    }
    const int state = w->startState;
    pthread_mutex_unlock(&w->startLock);
    return state == 1;
}

KeyWatcher* KeyWatcherStart(KeyWatcherMatch match)
{
    KeyWatcher* w = (KeyWatcher*)calloc(1, sizeof *w);
    if (!w)
        return NULL;
    w->match = match;
    pthread_mutex_init(&w->startLock, NULL);
    pthread_condattr_t attributes;
    pthread_condattr_init(&attributes);
    pthread_condattr_setclock(&attributes, CLOCK_MONOTONIC);
    pthread_cond_init(&w->startChanged, &attributes);
    pthread_condattr_destroy(&attributes);

    int major = 0;
    int minor = 0;
    w->control = XOpenDisplay(NULL);
    if (!w->control || !XRecordQueryVersion(w->control, &major, &minor))
        goto failed;
    w->data = XOpenDisplay(NULL);
    w->post = xcb_connect(NULL, NULL);
    if (!w->data || xcb_connection_has_error(w->post))
        goto failed;
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        w->post, xcb_intern_atom(w->post, 0, sizeof QuickKeyAtomName - 1, QuickKeyAtomName), NULL);
    if (!atom)
        goto failed;
    w->atom = atom->atom;
    free(atom);
    readKeyboardMap(w);

    XRecordRange* range = XRecordAllocRange();
    if (!range)
        goto failed;
    range->device_events.first = KeyPress;
    range->device_events.last = KeyRelease;
    range->delivered_events.first = MappingNotify;
    range->delivered_events.last = MappingNotify;
    XRecordClientSpec clients = XRecordAllClients;
    w->context = XRecordCreateContext(w->control, 0, &clients, 1, &range, 1);
    XFree(range);
    if (!w->context)
        goto failed;
    XSync(w->control, False);
    if (pthread_create(&w->thread, NULL, run, w) != 0)
        goto failed;
    w->threadStarted = 1;
    if (!waitForStart(w)) {
        XRecordDisableContext(w->control, w->context);
        XSync(w->control, False);
        endThread(w);
        goto failed;
    }
    return w;

failed:
    release(w);
    return NULL;
}

int KeyWatcherStop(KeyWatcher* w)
{
    if (!XRecordDisableContext(w->control, w->context))
        return 0;
    XSync(w->control, False);
    endThread(w);
    release(w);
    return 1;
}

void KeyWatcherAbandon(KeyWatcher* w)
{
    /* Only the thread's end: its connections go with the process. */
    XRecordDisableContext(w->control, w->context);
    XSync(w->control, False);
    endThread(w);
}
