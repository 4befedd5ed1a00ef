#include "api/records/common_Ret.h"

common_Ret::~common_Ret() = default;
