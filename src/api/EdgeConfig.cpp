/*
 * Keeps the configuration and the chat placeholder as two independent process-wide values, each
 * replaced whole and returned by copy.
 */
#include "api/EdgeConfig.h"

namespace {
edge_config_info CurrentEdgeConfig;
// Empty until first set.
QString ChatInputPlaceholder;
} // namespace

edge_config_info GetEdgeConfig()
{
    return CurrentEdgeConfig;
}

void SetEdgeConfig(const edge_config_info& config)
{
    CurrentEdgeConfig = config;
}

QString GetChatInputPlaceholder()
{
    return ChatInputPlaceholder;
}

void SetChatInputPlaceholder(const QString& text)
{
    ChatInputPlaceholder = text;
}
