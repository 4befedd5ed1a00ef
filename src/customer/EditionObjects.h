#pragma once

class AppConfig;

// Gives the configuration the objects of its edition (customType): the
// side-button controller and the edition data object, which it owns from
// then on. Called once the main window exists and before the first sign-in;
// the standard edition gets neither.
void CreateEditionObjects(AppConfig& config);
