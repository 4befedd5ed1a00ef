#pragma once

#include "api/records/file_records.h"
#include "common/CheckedImage.h"

#include <QString>

// Where a viewer keeps a downloaded original of a team's file: the local
// image folder, under the SHA-256 of team, file id and size. Empty when the
// folder is unavailable.
QString CachedOriginalPath(qint64 team, const file_info& file);

// The cached original at the path, decoded only after the header check;
// null when absent, unreadable or too large.
CheckedImage LoadCachedOriginal(const QString& path);

// A freshly downloaded file at the path: decoded after the header check and,
// when that gives a picture, put into the cache's form in place (its own
// format kept, replaced only whole). A file that gives no picture is removed,
// so no later viewer takes it for a cached one.
CheckedImage StoreDownloadedOriginal(const QString& path);
