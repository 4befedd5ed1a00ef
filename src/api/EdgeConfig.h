#pragma once

#include "api/records/server_records.h"

// The program-wide copy of the service configuration read after each
// sign-in (the idle time-out, file limits, banners). GUI thread only; the
// header writes it, everyone else reads a copy.
edge_config_info GetEdgeConfig();
void SetEdgeConfig(const edge_config_info& config);

// The chat input's hint that the service gives ("room_placeholder" of the
// edge base), edition 4 only; empty elsewhere. Kept across logouts.
QString GetChatInputPlaceholder();
void SetChatInputPlaceholder(const QString& text);
