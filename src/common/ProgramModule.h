#pragma once

#include <QString>

class QLibrary;

// The program's modules are shared libraries built beside it and loaded
// with their first use, so that a start which needs none loads neither
// them nor the libraries they pull in. The module of that file name is
// looked for beside the program and, for a program inside the build tree
// (the tests, scripts/run), at builtPath (when not empty), where the build
// put it; an installed program never looks outside its own folder. The
// first one whose entry resolves is kept loaded for the life of the
// process, and its library object belongs to the loader (callers keep or
// drop the pointer as they like); null, with the reason in *error, when
// none does.
QLibrary* LoadProgramModule(const QString& fileName, const QString& builtPath, const char* entry,
                            QString* error);
