#include "api/ServiceReach.h"

bool ServiceUnreached(int result)
{
    switch (result) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 7:
    case 8:
    case 11:
    case 20:
    case 502:
    case 503:
    case 504:
        return true;
    default:
        return false;
    }
}
