// File transfer calls: download into a local file, thumbnails by address,
// uploads as a multipart form.

#include "api/JsonValues.h"
#include "api/Zentroapi.h"
#include "common/ScopeTimer.h"
#include "common/TraceLog.h"

#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMimeDatabase>
#include <QNetworkReply>
#include <QUrl>

namespace {

void invokeFailedDownload(void (*callback)(void*, get_file_Ret*), void* userData, const get_file_Arg& arg)
{
    get_file_Ret record;
    record.arg = arg;
    record.arg.requestCount += 1;
    record.result = 3;
    if (callback)
        callback(userData, &record);
}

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
    ScopeTimer timer(QStringLiteral("Zentroapi::get_file"), 1000);
    if (AccessToken().isEmpty() || arg.team == 0 || arg.fileId.isEmpty())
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

    // The target is opened before anything is sent, so a folder that cannot
    // take it costs no request.
    auto target = std::make_unique<QFile>(arg.savePath);
    if (arg.savePath.isEmpty() || !target->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        WriteTraceLog(1, QStringLiteral("Zentroapi::get_file"), "open fail (%ls)",
                      qUtf16Printable(arg.savePath));
        invokeFailedDownload(callback, userData, arg);
        return false;
    }
    target->close();

    ApiRequest r("get_file", ApiServer::File, ApiMethod::Get,
                 ApiPath("/v3/file/%1/%2", { Seg(arg.team), Seg(arg.fileId) }));
    r.Query(keys[owner], owners[owner]).NoRetry();
    r.transfer = ApiTransfer::Download;
    static const ApiBindingOf<get_file_Arg, get_file_Ret> binding(
        nullptr, ApiBindingOf<get_file_Arg, get_file_Ret>::Reader(nullptr));
    ApiReply* companion = nullptr;
    if (!Send(r, arg, userData, callback, binding, true, &companion)) {
        ApiReply::RemovePartialDownload(arg.savePath);
        return false;
    }
    companion->filePath = arg.savePath;
    companion->expectedSize = arg.file.size;
    companion->progressUserData = progressUserData;
    companion->progressCallback = progress;
    companion->targetFile.setFileName(arg.savePath);
    if (!companion->targetFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Lost between the two opens: end the request as the caller expects.
        companion->writeFailed = true;
        companion->reply->abort();
        return true;
    }
    connect(companion->reply, &QNetworkReply::downloadProgress, companion, &ApiReply::down_progress);
    return true;
}

bool Zentroapi::get_thumb_file(get_thumb_file_Arg& arg, void* userData,
                               void (*callback)(void*, get_thumb_file_Ret*))
{
    ScopeTimer timer(QStringLiteral("Zentroapi::get_thumb_file"), 1000);
    if (AccessToken().isEmpty() || arg.requestUrl.isEmpty())
        return false;
    ApiRequest r("get_thumb_file", ApiServer::Url, ApiMethod::Get, QString());
    r.url = arg.requestUrl;
    r.NoAuthorization().NoRetry().Accept({ 200, 304 });
    static const ApiBindingOf<get_thumb_file_Arg, get_thumb_file_Ret> binding(
        nullptr, &Zentroapi::get_thumb_file_finished);
    return Send(r, arg, userData, callback, binding);
}

void Zentroapi::get_thumb_file_finished(const QByteArray& body, get_thumb_file_Ret* record)
{
    // The picture is the body itself.
    record->imageData = body;
}

bool Zentroapi::PostFilesTo(const char* name, const char* pattern, const post_files_Arg& fields,
                            const void* argRecord, void* progressUserData, ProgressCallback progress,
                            void* userData, void (*callback)(), const ApiBinding& binding)
{
    if (AccessToken().isEmpty() || fields.team == 0)
        return false;
    if (!MakeServerUrl(Server(ApiServer::File)).isValid())
        return false;
    QString path = ApiPath(pattern, { Seg(fields.team) });
    if (!fields.subPath.isEmpty())
        path += QLatin1Char('/') + Seg(fields.subPath);
    ApiRequest r(name, ApiServer::File, ApiMethod::Post, path);
    if (fields.stash != -1)
        r.Query("stash", qint64(fields.stash));
    if (!fields.type.isEmpty())
        r.Query("type", fields.type);
    r.NoRetry();
    r.transfer = ApiTransfer::Upload;

    auto* file = new QFile(fields.localPath);
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        return false;
    }
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    const QString fileName
        = QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(fields.localPath).fileName()));
    part.setRawHeader("Content-Disposition",
                      QStringLiteral("form-data; name=\"files[]\"; filename=\"%1\"").arg(fileName).toUtf8());
    part.setRawHeader("Content-Type", QMimeDatabase().mimeTypeForFile(fields.localPath).name().toUtf8());
    part.setBodyDevice(file);
    file->setParent(multipart);
    multipart->append(part);
    r.multipart = multipart;

    ApiReply* companion = nullptr;
    if (!SendTracked(r, argRecord, userData, callback, binding, true, &companion)) {
        if (!multipart->parent())
            delete multipart;
        return false;
    }
    companion->progressUserData = progressUserData;
    companion->progressCallback = progress;
    connect(companion->reply, &QNetworkReply::uploadProgress, companion, &ApiReply::up_progress);
    return true;
}

bool Zentroapi::post_files(post_files_Arg& arg, void* progressUserData, ProgressCallback progress,
                           void* userData, void (*callback)(void*, post_files_Ret*))
{
    ScopeTimer timer(QStringLiteral("Zentroapi::post_files"), 1000);
    static const ApiBindingOf<post_files_Arg, post_files_Ret> binding(nullptr,
                                                                      &Zentroapi::post_files_finished);
    return PostFilesTo("post_files", "/v3/files/%1", arg, &arg, progressUserData, progress, userData,
                       reinterpret_cast<void (*)()>(callback), binding);
}

bool Zentroapi::post_files_premium(post_files_premium_Arg& arg, void* progressUserData,
                                   ProgressCallback progress, void* userData,
                                   void (*callback)(void*, post_files_premium_Ret*))
{
    ScopeTimer timer(QStringLiteral("Zentroapi::post_files_premium"), 1000);
    static const ApiBindingOf<post_files_premium_Arg, post_files_premium_Ret> binding(
        nullptr, &Zentroapi::post_files_premium_finished);
    return PostFilesTo("post_files_premium", "/v3/files/premium/%1", arg, &arg, progressUserData, progress,
                       userData, reinterpret_cast<void (*)()>(callback), binding);
}

void Zentroapi::post_files_finished(const QJsonObject& reply, post_files_Ret* record)
{
    readUploadedFiles(reply, record->files, true);
}

void Zentroapi::post_files_premium_finished(const QJsonObject& reply, post_files_premium_Ret* record)
{
    readUploadedFiles(reply, record->files, false);
}
