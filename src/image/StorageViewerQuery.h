#pragma once

#include <QString>

// The filter of the shared-files list a storage viewer was opened from; the
// viewer fetches further pages with it. -1: the flag is not sent.
struct StorageViewerQuery
{
    QString type;
    QString order;
    int reverse = -1;
    int own = -1;
    QString search;
};
