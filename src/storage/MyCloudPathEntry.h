#pragma once

#include "api/records/file_records.h"

#include <QRect>

// One folder of the drive picker's path bar: the folder's record (for the
// root, one the picker makes) and where the bar last painted its name.
struct MyCloudPathEntry
{
    file_info folder;
    QRect hitRect; // null until the bar paints it
};
