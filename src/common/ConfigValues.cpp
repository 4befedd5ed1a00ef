/*
 * Holds two borrowed pointers, so each getter reads the owner's current value; the owner must pass
 * null before its fields go.
 */
#include "common/ConfigValues.h"

namespace {

const QString* applicationName = nullptr;
const int* edition = nullptr;

} // namespace

bool ConfigPresent()
{
    return applicationName != nullptr;
}

QString ConfiguredApplicationName()
{
    return applicationName ? *applicationName : QString();
}

int ConfiguredEdition()
{
    return edition ? *edition : 0;
}

void SetConfigValues(const QString* name, const int* code)
{
    applicationName = name;
    edition = code;
}
