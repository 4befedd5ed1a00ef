/*
 * Gives a push button one of two fixed looks by replacing its whole style sheet, so a sheet set on
 * the button earlier is lost.
 */
#include "widgets/DialogButtonStyles.h"

#include "constants/Palette.h"

#include <QPushButton>

void SetAccentButtonStyle(QPushButton* button)
{
    button->setStyleSheet(
        QStringLiteral("QPushButton{ border: 1px solid lightgray; border-radius: 3px; background-color: %0; "
                       "color: white; }")
            .arg(AccentColor.name())
        + QStringLiteral("QPushButton:hover { color: black; }")
        + QStringLiteral("QPushButton:pressed { color: black; }"));
}

void SetWhiteButtonStyle(QPushButton* button)
{
    // One rule without a state, so hovering or pressing changes nothing.
    button->setStyleSheet(QStringLiteral("QPushButton{ border: 1px solid lightgray; border-radius: "
                                         "3px; background-color: white; color: black; }"));
}
