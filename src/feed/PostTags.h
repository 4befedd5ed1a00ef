#pragma once

#include <QVector>

struct TagRange;

// The ids a post or a reply tags, in text order: mentions to users, feed
// numbers to feeds; other kinds are skipped.
void SplitTagIds(const QVector<TagRange>& tags, QVector<qint64>* users, QVector<qint64>* feeds);
