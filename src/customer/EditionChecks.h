#pragma once

class QWidget;

// The start-up check of the customer editions that asks the user (the
// on-premise probe is login's OnPremiseCheck); it passes at once in the
// standard edition (code 0).

// Edition 3 asks the user to accept its usage agreement, in a dialog over the
// parent (none at start-up), each time; true at once elsewhere.
bool ConfirmUsageAgreement(QWidget* parent = nullptr);
