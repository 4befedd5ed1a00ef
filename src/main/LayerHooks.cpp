#include "main/LayerHooks.h"

void InstallLayerHooks() { }

// The build asks every program of the layers for this symbol (zentro_core,
// zentro_shared), so this file is linked and its hooks are set at load time
// even where nothing else refers to main/.
extern "C" {
extern const bool zentro_layer_hooks;
const bool zentro_layer_hooks = (InstallLayerHooks(), true);
}
