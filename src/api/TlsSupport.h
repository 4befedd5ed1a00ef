#pragma once

// The sign-in calls send a password and the client secret: without TLS they
// warn the user and send nothing. True when the platform offers TLS;
// otherwise shows "This system does not support SSL." (only where a widget
// application has a screen to show it on, so no test ever blocks) and
// returns false.
bool CheckTlsSupport();

// Tests stand in for the platform's answer; null restores it.
void SetTlsSupportProbe(bool (*probe)());
