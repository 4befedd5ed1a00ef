#pragma once

class QPushButton;

// The two looks of a dialog's closing buttons: the accent-filled one that
// confirms (white text, black while hovered or pressed) and the white one
// beside it; both with a light-grey rounded border.
void SetAccentButtonStyle(QPushButton* button);
void SetWhiteButtonStyle(QPushButton* button);
