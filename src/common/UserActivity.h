#pragma once

// The process-wide flag that the user is at the computer, false at start.
// The main window writes it; its presence code and the event thread read it.
// Safe from any thread.
bool IsUserActive();
void SetUserActive(bool active);
