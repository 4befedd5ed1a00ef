/*
 * Turns dropped addresses into local paths, reads the attachment strip, and weighs and starts
 * uploads by the team's plan. The functions keep no state: the plan is asked of TeamPool at each
 * check and again at each upload. LocalFilesOfUrls filters the result of LocalPathsOfUrls, so both
 * leave out the same addresses. CheckUploadPlan gives a verdict and composerupload::send does not
 * consult it, so a caller that wants the limits applied runs the check first.
 */
#include "composer/ComposerFiles.h"

#include "api/records/server_records.h"
#include "image/ImageAttachList.h"
#include "image/ImageAttachListItem.h"
#include "org/TeamPool.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

void SortUrlsNaturally(QList<QUrl>& urls)
{
    // The C locale compares code points only: English rules keep the
    // numeric order there.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Stable, so addresses that compare equal, such as two differing in case alone, keep the order
    // they were dropped in. The whole address is compared, so the folder part weighs before the
    // file name.
    std::stable_sort(urls.begin(), urls.end(), [&](const QUrl& a, const QUrl& b) {
        return collator.compare(a.toString(), b.toString()) < 0;
    });
}

QStringList LocalPathsOfUrls(const QList<QUrl>& urls)
{
    QStringList paths;
    for (const QUrl& url : urls) {
        // Only files of this computer: a remote address names nothing here.
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && !QFileInfo(path).isSymLink())
            paths << path;
    }
    return paths;
}

QStringList LocalFilesOfUrls(const QList<QUrl>& urls, bool* folder)
{
    QStringList files;
    for (const QString& path : LocalPathsOfUrls(urls)) {
        // The flag is raised but never lowered, so the caller sets it to false beforehand; it may
        // be null when folders need no mention.
        if (QFileInfo(path).isDir()) {
            if (folder)
                *folder = true;
            continue;
        }
        files << path;
    }
    return files;
}

bool AttachListHolds(const ImageAttachList& list, const QString& absolutePath)
{
    for (const ImageAttachListItem* row : list.GetAttachments()) {
        // The row's path is made absolute, the argument is compared as given: a relative argument
        // would not match.
        if (QFileInfo(row->path).absoluteFilePath() == absolutePath)
            return true;
    }
    return false;
}

QStringList AttachListEntries(const ImageAttachList& list)
{
    QStringList entries;
    for (const ImageAttachListItem* row : list.GetAttachments())
        entries << row->path + QLatin1Char('|') + row->fileId;
    return entries;
}

UploadPlanVerdict CheckUploadPlan(qint64 team, qint64 used, const QVector<qint64>& sizes,
                                  UploadPlanOrder order, qint64* fileLimit)
{
    const license_info plan = TeamPool::instance()->GetTeamPlan(quint64(team));
    if (fileLimit)
        *fileLimit = plan.upload_limit;
    const bool capacityKnown = plan.user_disk_size > 0;
    const bool fileLimitKnown = plan.upload_limit > 0;
    // Exactly full passes here; a file with any bytes then fails against zero free space.
    if (capacityKnown && used > plan.user_disk_size)
        return UploadPlanVerdict::CapacityExceeded;
    // Meaningless when the capacity is unknown, so each use below tests capacityKnown first.
    const qint64 free = plan.user_disk_size - used;
    qint64 total = 0;
    // With a plan of 100, 90 in use, a file limit of 200 and sizes 20 and 500, RunningTotal stops
    // at the first file (20 > 10, capacity), while EachFileFirst reaches the second (500 > 200,
    // too large).
    for (qint64 size : sizes) {
        if (fileLimitKnown && size > plan.upload_limit)
            return UploadPlanVerdict::FileTooLarge;
        total += size;
        if (order == UploadPlanOrder::RunningTotal && capacityKnown && total > free)
            return UploadPlanVerdict::CapacityExceeded;
    }
    if (capacityKnown && total > free)
        return UploadPlanVerdict::CapacityExceeded;
    return UploadPlanVerdict::Fits;
}

bool composerupload::send(Zentroapi& api, qint64 team, UploadStash stash, const QString& path,
                          void* progressData, Zentroapi::ProgressCallback progress, void* owner,
                          void (*plainDone)(void*, post_files_Ret*),
                          void (*premiumDone)(void*, post_files_premium_Ret*))
{
    const QString type = stash == UploadStash::Note ? QStringLiteral("note") : QStringLiteral("feed");
    // The two calls answer with different record types, so one of the two callbacks is handed on
    // and the other stays unused.
    if (TeamPool::instance()->IsNonPremiumTeam(quint64(team))) {
        post_files_Arg arg;
        arg.team = team;
        arg.stash = 1;
        arg.type = type;
        arg.localPath = path;
        return api.post_files(arg, progressData, progress, owner, plainDone);
    }
    post_files_premium_Arg arg;
    arg.team = team;
    arg.stash = 1;
    arg.type = type;
    arg.localPath = path;
    return api.post_files_premium(arg, progressData, progress, owner, premiumDone);
}
