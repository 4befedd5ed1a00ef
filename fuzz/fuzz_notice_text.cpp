// What the notification centre reads out of an outside notice before it
// shows or opens it: the content cut to whole characters within 1024 UTF-8
// bytes, the password-link test, the link by server index and the sign-on
// address, which must keep the token one path segment and the link one
// query value. The input is a notice object as the service sends it; input
// that is no JSON object is taken as a notice whose content, title and link
// are its bytes.

#include "FuzzKit.h"
#include "api/records/notice_records.h"
#include "notify/NoticeText.h"

#include <QJsonArray>
#include <QUrl>
#include <QUrlQuery>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "%s: [%s]\n", what, text.toUtf8().toHex().constData());
    std::abort();
}

system_notice_info noticeOf(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    get_system_notice_summary_Ret record;
    if (error.error == QJsonParseError::NoError && document.isObject()) {
        Zentroapi::get_system_notice_summary_finished(QJsonObject { { "noti", document.object() } }, &record);
        return record.noti;
    }
    system_notice_info notice;
    notice.content = QString::fromUtf8(bytes);
    notice.title = notice.content.left(64);
    notice.url = { { QStringLiteral("Open"), notice.content } };
    return notice;
}

void checkCut(const QString& content)
{
    const QString cut = ShortenNoticeContent(content);
    if (cut == content) {
        if (content.toUtf8().size() > kNoticeContentBytes)
            fail("long content not cut", content);
        return;
    }
    if (!cut.endsWith(QLatin1String(" ...")))
        fail("cut without its mark", content);
    const QString kept = cut.left(cut.size() - 4);
    if (!content.startsWith(kept))
        fail("cut is no prefix", content);
    if (kept.toUtf8().size() > kNoticeContentBytes)
        fail("cut over 1024 bytes", content);
    if (!kept.isEmpty() && kept.back().isHighSurrogate() && content.at(kept.size()).isLowSurrogate())
        fail("cut inside a character", content);
}

void checkLinks(const system_notice_info& notice)
{
    for (int i = -1; i <= notice.url.size(); ++i) {
        const QString link = NoticeLink(notice, i);
        const bool inside = i >= 0 && i < notice.url.size();
        if (inside ? link != notice.url.at(i).link : !link.isEmpty())
            fail("link by index", link);
        const bool password = IsNoticePasswordLink(link);
        if (password
            != (link.contains(QLatin1String("password/reset"))
                || link.contains(QLatin1String("password/unlock"))))
            fail("password test", link);
        const QString address
            = NoticeSsoAddress(QStringLiteral("https://qb.example:8443/admin"), notice.title, link);
        if (address.isEmpty()) {
            if (!notice.title.isEmpty())
                fail("no sign-on address", notice.title);
            continue;
        }
        const QUrl url(address, QUrl::StrictMode);
        if (!url.isValid() || url.host() != QLatin1String("qb.example") || url.port() != 8443)
            fail("sign-on address not the admin page", address);
        // An address carries UTF-8: a lone surrogate goes as the replacement character.
        // (Sized: Qt 5 stops a byte array's UTF-8 at its first NUL.)
        const auto utf8 = [](const QString& text) {
            const QByteArray bytes = text.toUtf8();
            return QString::fromUtf8(bytes.constData(), bytes.size());
        };
        const auto decoded = [](const QString& encoded) {
            const QByteArray bytes = QByteArray::fromPercentEncoding(encoded.toLatin1());
            return QString::fromUtf8(bytes.constData(), bytes.size());
        };
        // Decoded by hand: Qt leaves control characters encoded in its decoded forms.
        if (decoded(url.path(QUrl::FullyEncoded)) != QStringLiteral("/admin/sso/") + utf8(notice.title))
            fail("token not one segment", address);
        if (url.path(QUrl::FullyEncoded).count(QLatin1Char('/')) != 3)
            fail("token split into segments", address);
        if (url.hasFragment())
            fail("fragment in the sign-on address", address);
        const QUrlQuery query(url);
        if (query.queryItems().size() != 1
            || decoded(query.queryItemValue(QStringLiteral("redirect_to"), QUrl::FullyEncoded)) != utf8(link))
            fail("link not one query value", address);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const system_notice_info notice = noticeOf(data, size);
    checkCut(notice.content);
    checkLinks(notice);
    NoticeDateText(notice.created);
    return 0;
}
