// File transfer calls: download into a local file, thumbnails by address,
// uploads as a multipart form.

#include "api/ApiCall.h"
#include "api/MultipartFileBody.h"
#include "api/RefusalReaders.h"
#include "api/records/storage_records.h"
#include "constants/ApiErrorCodes.h"

#include <QFileInfo>
#include <QJsonValue>
#include <QMimeDatabase>
#include <QUrl>

#include <cmath>

namespace {

void readUploadedFiles(const QJsonObject& reply, QVector<file_info>& files, bool withDrm)
{
    for (const QJsonValue& v : ReadArray(reply, "files")) {
        const QJsonObject o = v.toObject();
        file_info file;
        file.id = ReadText(o, "id");
        file.type = FileTypeFromText(ReadText(o, "type"), false);
        file.name = ReadText(o, "name");
        file.size = qint64(ReadUInt64(o, "size"));
        if (withDrm && o.contains(QLatin1String("isDrm")))
            file.isDrm = ReadBool(o, "isDrm") ? 1 : 2;
        ReadThumbnail(ReadObject(o, "thumbnail"), file.thumbnail);
        files.append(file);
    }
}

} // namespace

bool Zentroapi::get_file(get_file_Arg& arg, void* progressUserData, ProgressCallback progress, void* userData,
                         void (*callback)(void*, get_file_Ret*))
{
    if (arg.team == 0 || arg.fileId.isEmpty())
        return false;
    const qint64 owners[] = { arg.msg, arg.reply, arg.feed, arg.note, arg.vote };
    const char* const keys[] = { "msg", "reply", "feed", "note", "vote" };
    int owner = -1;
    for (int i = 0; i < 5 && owner < 0; ++i) {
        if (owners[i] != 0)
            owner = i;
    }
    if (owner < 0 || !MakeServerUrl(Server(ApiServer::File)).isValid())
        return false;
    ApiRequest r(__func__, ApiServer::File, ApiMethod::Get,
                 ApiPath("/v3/file/%1/%2", { Seg(arg.team), Seg(arg.fileId) }));
    r.Query(keys[owner], owners[owner]).NoRetry();
    r.Download(arg.savePath, arg.file.size, progressUserData, progress);
    return Send<nullptr>(r, arg, userData, callback);
}

bool Zentroapi::get_thumb_file(get_thumb_file_Arg& arg, void* userData,
                               void (*callback)(void*, get_thumb_file_Ret*))
{
    if (arg.requestUrl.isEmpty())
        return false;
    ApiRequest r(__func__, ApiServer::Url, ApiMethod::Get, QString());
    r.url = arg.requestUrl;
    r.NoAuthorization().NoRetry().Accept({ 200, 304 });
    return Send<nullptr, &Zentroapi::get_thumb_file_finished>(r, arg, userData, callback);
}

void Zentroapi::get_thumb_file_finished(const QByteArray& body, get_thumb_file_Ret* record)
{
    // The picture is the body itself.
    record->imageData = body;
}

namespace {

// The two upload calls differ only in their path and reader: the request
// of either, with the file as a multipart form; false when there is
// nothing to send.
bool prepareUpload(ApiRequest& r, const char* pattern, const post_files_Arg& fields, void* progressUserData,
                   ApiRequest::ProgressCallback progress)
{
    if (fields.team == 0 || !Zentroapi::MakeServerUrl(Zentroapi::Server(ApiServer::File)).isValid())
        return false;
    r.path = ApiPath(pattern, { Seg(fields.team) });
    if (!fields.subPath.isEmpty())
        r.path += QLatin1Char('/') + Seg(fields.subPath);
    if (fields.stash != -1)
        r.Query("stash", qint64(fields.stash));
    if (!fields.type.isEmpty())
        r.Query("type", fields.type);
    r.NoRetry();
    auto form = std::make_unique<MultipartFileBody>();
    const QString fileName
        = QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(fields.localPath).fileName()));
    form->SetPartHeader("Content-Disposition",
                        QStringLiteral("form-data; name=\"files[]\"; filename=\"%1\"").arg(fileName).toUtf8());
    form->SetPartHeader("Content-Type", QMimeDatabase().mimeTypeForFile(fields.localPath).name().toUtf8());
    if (!form->Open(fields.localPath))
        return false;
    r.Upload(form.release(), progressUserData, progress);
    return true;
}

} // namespace

bool Zentroapi::post_files(post_files_Arg& arg, void* progressUserData, ProgressCallback progress,
                           void* userData, void (*callback)(void*, post_files_Ret*))
{
    ApiRequest r(__func__, ApiServer::File, ApiMethod::Post, QString());
    if (!prepareUpload(r, "/v3/files/%1", arg, progressUserData, progress))
        return false;
    return Send<nullptr, &Zentroapi::post_files_finished, &RefusalReaders::Upload<post_files_Ret>>(
        r, arg, userData, callback);
}

bool Zentroapi::post_files_premium(post_files_premium_Arg& arg, void* progressUserData,
                                   ProgressCallback progress, void* userData,
                                   void (*callback)(void*, post_files_premium_Ret*))
{
    ApiRequest r(__func__, ApiServer::File, ApiMethod::Post, QString());
    if (!prepareUpload(r, "/v3/files/premium/%1", arg, progressUserData, progress))
        return false;
    return Send<nullptr, &Zentroapi::post_files_premium_finished,
                &RefusalReaders::Upload<post_files_premium_Ret>>(r, arg, userData, callback);
}

namespace RefusalReaders {

// A file too large for the service: the size it takes, when the answer
// says (a whole number of bytes above 0). The answer may be classified by
// its status (413) or by its error word ("size_limit_exceeded", 9).
template<class Ret> void Upload(const QJsonObject& reply, Ret* record)
{
    if (record->result != 413 && record->result != 9)
        return;
    const QJsonValue v = reply.value(ApiErrorMaxFileSize);
    const double size = v.toDouble(-1);
    if (v.isDouble() && size >= 1 && size < 9e15 && size == std::floor(size))
        record->max_filesize = qint64(size);
}
template void Upload<post_files_Ret>(const QJsonObject& reply, post_files_Ret* record);
template void Upload<post_files_premium_Ret>(const QJsonObject& reply, post_files_premium_Ret* record);

} // namespace RefusalReaders

void Zentroapi::post_files_finished(const QJsonObject& reply, post_files_Ret* record)
{
    readUploadedFiles(reply, record->files, true);
}

void Zentroapi::post_files_premium_finished(const QJsonObject& reply, post_files_premium_Ret* record)
{
    readUploadedFiles(reply, record->files, false);
}
