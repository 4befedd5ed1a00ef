#pragma once

#include "api/Zentroapi.h"
#include "api/records/storage_records.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QVector>

// What the post editor and the reply composer share on the way from a drop
// to the service: the dropped files in the file manager's order, the team
// plan's verdict on the files about to be uploaded, and one upload on the
// call the team's plan asks for.

// As the file manager lists them: "file2" before "file10", case ignored.
void SortUrlsNaturally(QList<QUrl>& urls);
// The local paths of dropped addresses, in their order: remote addresses
// and links are left out, folders kept.
QStringList LocalPathsOfUrls(const QList<QUrl>& urls);
// The same without the folders; a folder left out sets *folder.
QStringList LocalFilesOfUrls(const QList<QUrl>& urls, bool* folder);

// Removes the clip picture at path (any spelling of it) when it is one of
// ours, and forgets it; other files are left alone.
void ForgetOwnClipFile(QSet<QString>& own, const QString& path);

struct TagRange;
// The ids a post or a reply tags, in text order: mentions to users, feed
// numbers to feeds; other kinds are skipped.
void SplitTagIds(const QVector<TagRange>& tags, QVector<qint64>* users, QVector<qint64>* feeds);

enum class UploadPlanVerdict { Fits, CapacityExceeded, FileTooLarge };
// The team's plan against the storage in use and the sizes about to go up.
// A team without a plan record (no capacity, no file limit) is left to the
// service, which answers 9 or 413, rather than every file being refused.
// *fileLimit receives the plan's largest single upload.
UploadPlanVerdict CheckUploadPlan(qint64 team, qint64 used, const QVector<qint64>& sizes, qint64* fileLimit);

namespace feedupload {
template<class T, void (T::*Finished)(int, const QVector<file_info>&)> void plain(void* owner, post_files_Ret* r)
{
    if (owner)
        (static_cast<T*>(owner)->*Finished)(r->result, r->files);
}
template<class T, void (T::*Finished)(int, const QVector<file_info>&)>
void premium(void* owner, post_files_premium_Ret* r)
{
    if (owner)
        (static_cast<T*>(owner)->*Finished)(r->result, r->files);
}
bool send(Zentroapi& api, qint64 team, const QString& path, void* progressData, Zentroapi::ProgressCallback progress,
          void* owner, void (*plainDone)(void*, post_files_Ret*),
          void (*premiumDone)(void*, post_files_premium_Ret*));
} // namespace feedupload

// One file of a post or a reply up to the team's feed stash, on the premium
// call unless the team is a non-premium one; Finished hears the result and
// the file records. False when nothing could be sent.
template<class T, void (T::*Finished)(int, const QVector<file_info>&)>
bool SendFeedUpload(Zentroapi& api, qint64 team, const QString& path, void* progressData,
                    Zentroapi::ProgressCallback progress, T* owner)
{
    return feedupload::send(api, team, path, progressData, progress, owner, &feedupload::plain<T, Finished>,
                            &feedupload::premium<T, Finished>);
}
