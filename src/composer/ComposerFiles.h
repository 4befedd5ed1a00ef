#pragma once

#include "api/Zentroapi.h"
#include "api/records/storage_records.h"

#include <QList>
#include <QStringList>
#include <QUrl>
#include <QVector>

class ImageAttachList;

// What the composers share on the way from a drop to the service: the
// dropped files in the file manager's order, the team plan's verdict on the
// files about to be uploaded, and one upload on the call the team's plan
// asks for.

// As the file manager lists them: "file2" before "file10", case ignored.
void SortUrlsNaturally(QList<QUrl>& urls);
// The local paths of dropped addresses, in their order: remote addresses
// and links are left out, folders kept.
QStringList LocalPathsOfUrls(const QList<QUrl>& urls);
// The same without the folders; a folder left out sets *folder.
QStringList LocalFilesOfUrls(const QList<QUrl>& urls, bool* folder);

// Whether the attachment strip holds the local file at this absolute path,
// however its row spells the path.
bool AttachListHolds(const ImageAttachList& list, const QString& absolutePath);
// Each attachment of the list as one text (its path and file id), for the
// question before an editor's content goes.
QStringList AttachListEntries(const ImageAttachList& list);

enum class UploadPlanVerdict { Fits, CapacityExceeded, FileTooLarge };
// The order of the plan's two tests over the files. EachFileFirst: every
// file against the largest upload, then their total against the free
// space. RunningTotal: file by file, the largest upload and then the total
// so far, so a file that overfills the drive is named before a later one
// that is too large on its own.
enum class UploadPlanOrder { EachFileFirst, RunningTotal };
// The team's plan against the storage in use and the sizes about to go up;
// used space above the plan refuses any upload. A team without a plan
// record (no capacity, no file limit) is left to the service, which answers
// 9 or 413, rather than every file being refused. *fileLimit receives the
// plan's largest single upload.
UploadPlanVerdict CheckUploadPlan(qint64 team, qint64 used, const QVector<qint64>& sizes,
                                  UploadPlanOrder order, qint64* fileLimit);

// The stash a file goes up to: a post's or reply's, or a note's.
enum class UploadStash { Feed, Note };

namespace composerupload {
template<class T, void (T::*Finished)(int, const QVector<file_info>&)>
void plain(void* owner, post_files_Ret* r)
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
bool send(Zentroapi& api, qint64 team, UploadStash stash, const QString& path, void* progressData,
          Zentroapi::ProgressCallback progress, void* owner, void (*plainDone)(void*, post_files_Ret*),
          void (*premiumDone)(void*, post_files_premium_Ret*));
} // namespace composerupload

// One file up to the team's stash of that kind, on the premium call unless
// the team is a non-premium one; Finished hears the result and the file
// records. False when nothing could be sent.
template<class T, void (T::*Finished)(int, const QVector<file_info>&)>
bool SendAttachmentUpload(Zentroapi& api, qint64 team, UploadStash stash, const QString& path,
                          void* progressData, Zentroapi::ProgressCallback progress, T* owner)
{
    return composerupload::send(api, team, stash, path, progressData, progress, owner,
                                &composerupload::plain<T, Finished>, &composerupload::premium<T, Finished>);
}
