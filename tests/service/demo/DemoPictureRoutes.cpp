#include "DemoPictureRoutes.h"

#include "DemoPicture.h"
#include "DemoService.h"
#include "DemoStore.h"

#include <QRegularExpression>

DemoPictureRoutes::DemoPictureRoutes(DemoService& demo) : m_demo(demo) { }

void DemoPictureRoutes::install()
{
    const auto serve = [this](const TestRequest& request) {
        static const QRegularExpression file(QStringLiteral("^(\\d{1,18})\\.png$"));
        static const QRegularExpression resized(QStringLiteral("^r(\\d{1,4})x\\d{1,4}$"));
        const QRegularExpressionMatch name = file.match(request.params.value("file"));
        const qint64 user = name.hasMatch() ? name.captured(1).toLongLong() : 0;
        int size = DemoPicture::DefaultSize;
        if (request.params.contains("size")) {
            const QRegularExpressionMatch match = resized.match(request.params.value("size"));
            size = match.hasMatch() ? match.captured(1).toInt() : 0;
        }
        if (!user || !size || !m_demo.store().user(user, nullptr))
            return DemoService::notFound();
        return TestReply::raw(DemoPicture::profilePng(user, size), 200, "image/png");
    };
    m_demo.route("GET", "/profile/{file}", serve);
    m_demo.route("GET", "/{size}/profile/{file}", serve);
}
