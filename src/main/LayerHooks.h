#pragma once

// Sets every hook through which a layer below main/ reaches the layers above
// it (README, Layout). It runs as the program or a test loads, before main():
// the build links this file into everything that links the layers.
void InstallLayerHooks();
