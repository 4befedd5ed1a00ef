#include "api/EdgeConfig.h"

namespace {
edge_config_info CurrentEdgeConfig;
}

edge_config_info GetEdgeConfig()
{
    return CurrentEdgeConfig;
}

void SetEdgeConfig(const edge_config_info& config)
{
    CurrentEdgeConfig = config;
}
