#include "customer/sync/KessatalkSettings.h"

#include "app/AppConfig.h"

KessatalkSettings KessatalkSettings::FromConfig()
{
    KessatalkSettings settings;
    if (const AppConfig* config = AppConfig::instance()) {
        settings.endpoint = config->KessatalkEndpoint();
        settings.caFile = config->KessatalkCaFile();
        settings.callBase = config->KessatalkCallBase();
        settings.statusHost = config->KessatalkStatusHost();
    }
    return settings;
}
