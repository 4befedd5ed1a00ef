#include "api/EdgeBaseLimits.h"

namespace {
edge_base_limits theLimits;
QString thePlaceholder;
} // namespace

edge_base_limits GetEdgeBaseLimits()
{
    return theLimits;
}

void SetEdgeBaseLimits(const edge_base_limits& limits)
{
    theLimits = limits;
}

QString RoomNamePlaceholder()
{
    return thePlaceholder;
}

void SetRoomNamePlaceholder(const QString& text)
{
    thePlaceholder = text;
}
