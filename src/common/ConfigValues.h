#pragma once

#include <QString>

// The values of the program's built-in configuration (AppConfig, a layer
// above) that the code below it reads. AppConfig enters its own when it is
// made and takes them back when it goes.

// False while no configuration exists.
bool ConfigPresent();
// The application name; empty while no configuration exists.
QString ConfiguredApplicationName();
// The edition code (AppConfig::customType); 0 while no configuration exists.
int ConfiguredEdition();

// The configuration's own fields, read where they are, or null for none.
void SetConfigValues(const QString* applicationName, const int* edition);
