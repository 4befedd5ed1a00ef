/*
 * Gives the process-wide switches their start values.
 */
#include "feed/GroupFeedSwitches.h"

bool GroupFeedSwitches::autoJoinEnabled = true;
bool GroupFeedSwitches::functionalUnitEnabled = false;
bool GroupFeedSwitches::orderUsersById = false;
