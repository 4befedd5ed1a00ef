#pragma once

#include <QString>

// Single-owner constants that other parts compare with or store.

// The command block's content once its command has been taken.
extern const QString EmptyCommandMarker;
// Joins the tag names of the per-user setting "FovoritesCollapsedTags".
extern const QString CollapsedTagsSeparator;
