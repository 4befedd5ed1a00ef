/*
 * Keeps one process-wide copy; callers get snapshots that later sets leave unchanged.
 */
#include "api/EdgeBaseLimits.h"

namespace {
edge_base_limits theLimits;
} // namespace

edge_base_limits GetEdgeBaseLimits()
{
    return theLimits;
}

void SetEdgeBaseLimits(const edge_base_limits& limits)
{
    theLimits = limits;
}
