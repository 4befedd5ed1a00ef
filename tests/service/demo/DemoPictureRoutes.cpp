/*
 * Serves members' profile pictures and chat thumbnails over GET, drawn by DemoPicture at each
 * request, with uploaded photos from the store taking precedence over drawn profiles. install()
 * registers two handlers, each under a plain path and under one with a leading size part; whether
 * the "size" parameter is present tells a handler which path was used.
 */
#include "DemoPictureRoutes.h"

#include "DemoPicture.h"
#include "DemoService.h"
#include "DemoStore.h"

#include <QRegularExpression>

DemoPictureRoutes::DemoPictureRoutes(DemoService& demo) : m_demo(demo) { }

void DemoPictureRoutes::install()
{
    // The handler keeps this pointer, so the object must live as long as the service can call the
    // route.
    const auto serve = [this](const TestRequest& request) {
        // At most 18 digits, so the number fits a qint64 and the conversion cannot overflow.
        static const QRegularExpression file(QStringLiteral("^(\\d{1,18})\\.png$"));
        static const QRegularExpression resized(QStringLiteral("^r(\\d{1,4})x\\d{1,4}$"));
        // Looked up by the whole file name before any pattern is tried, so an upload may have any
        // name. It goes out as stored, whatever size was asked for.
        const QByteArray uploaded = m_demo.store().uploadedPhoto(request.params.value("file"));
        if (!uploaded.isEmpty())
            return TestReply::raw(uploaded, 200, uploaded.startsWith("\x89PNG") ? "image/png" : "image/jpeg");
        const QRegularExpressionMatch name = file.match(request.params.value("file"));
        const qint64 user = name.hasMatch() ? name.captured(1).toLongLong() : 0;
        int size = DemoPicture::DefaultSize;
        if (request.params.contains("size")) {
            const QRegularExpressionMatch match = resized.match(request.params.value("size"));
            // The picture is square and only the width counts: "r48x90" gives 48 x 48. A size that
            // does not match becomes 0, which is refused below, as "r0x0" is.
            size = match.hasMatch() ? match.captured(1).toInt() : 0;
        }
        if (!user || !size || !m_demo.store().user(user, nullptr))
            return DemoService::notFound();
        return TestReply::raw(DemoPicture::profilePng(user, size), 200, "image/png");
    };
    m_demo.route("GET", "/profile/{file}", serve);
    m_demo.route("GET", "/{size}/profile/{file}", serve);

    // Chat thumbnails: "/thumb/<name>-<width>x<height>.png", also resized
    // ("/r500x500/thumb/..." fits the picture into 500 x 500). A name that
    // starts with "broken" answers bytes that are no picture, one that starts
    // with "failing" a server error.
    const auto thumb = [](const TestRequest& request) {
        static const QRegularExpression file(QStringLiteral("^([a-z0-9]+)-(\\d{1,4})x(\\d{1,4})\\.png$"));
        static const QRegularExpression resized(QStringLiteral("^r(\\d{1,4})x(\\d{1,4})$"));
        const QRegularExpressionMatch name = file.match(request.params.value("file"));
        if (!name.hasMatch())
            return DemoService::notFound();
        if (name.captured(1).startsWith(QLatin1String("broken")))
            return TestReply::raw("this is not a picture", 200, "image/png");
        if (name.captured(1).startsWith(QLatin1String("failing")))
            return TestReply::empty(500);
        int width = name.captured(2).toInt();
        int height = name.captured(3).toInt();
        if (request.params.contains("size")) {
            const QRegularExpressionMatch box = resized.match(request.params.value("size"));
            if (!box.hasMatch())
                return DemoService::notFound();
            // Keeps the proportions and never enlarges: 800 x 600 into "r500x500" gives min(0.625,
            // 0.833) = 0.625, so 500 x 375.
            const double scale = qMin(1.0, qMin(box.captured(1).toDouble() / width,
                                                 box.captured(2).toDouble() / height));
            width = qMax(1, int(width * scale));
            height = qMax(1, int(height * scale));
        }
        // The hash leaves out the size in the name, so one name keeps its colours at every size.
        // scenePng() clamps each side by itself: 1000 x 500 without a resize comes out as 640 x
        // 500.
        return TestReply::raw(DemoPicture::scenePng(qint64(qHash(name.captured(1))), width, height), 200,
                              "image/png");
    };
    m_demo.route("GET", "/thumb/{file}", thumb);
    m_demo.route("GET", "/{size}/thumb/{file}", thumb);
}
