/*
 * Gives every instance the same event type; only the code differs.
 */
#include "api/CustomEventNotify.h"

CustomEventNotify::CustomEventNotify(int code) : QEvent(EventType), code(code) { }

CustomEventNotify::~CustomEventNotify() = default;
