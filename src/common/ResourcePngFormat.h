#pragma once

// Qt reads a picture it is handed by name alone (a style sheet's url(...),
// QIcon or QPixmap of a file name) without a format: every installed image
// plug-in is loaded and asked before Qt's built-in PNG reader gets its
// turn. This reader, built into the program, claims the PNG suffix for the
// program's own resources (":/..."), so that such reads go straight to the
// built-in PNG reader; any other file is left as Qt would read it. Called
// once, before the first picture is read.
void UseResourcePngFormat();
