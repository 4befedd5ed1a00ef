/*
 * Answers browser GET requests with small pages and a few JSON counts, all registered on the
 * DemoService by install. Fixed pages come from a table and ignore the request; the compose,
 * groupware and sign-on handlers are free functions that read its query. The notice handlers are
 * methods because they read the service's store, and they do so on each request, so they show its
 * notices as they stand then.
 */
#include "DemoWebRoutes.h"

#include "DemoService.h"
#include "DemoStore.h"
#include "TestService.h"

#include <QDateTime>
#include <QJsonObject>
#include <QUrl>

#include <utility>

namespace {

struct Page
{
    const char* path;
    const char* title;
    const char* text;
};

// Adding a row is enough to add a fixed page, since install registers the whole table. The value
// matched by a segment in braces is not used: the text is the same for each team or post.
const Page kPages[] = {
    { "/web", "Zentro", "The demo's home page. The program you are trying talks to this service." },
    { "/web/", "Zentro", "The demo's home page. The program you are trying talks to this service." },
    { "/web/main/download", "Download Zentro", "The demo has no setup program to offer." },
    { "/web/inactive", "Reactivate your account",
      "A dormant account wakes up here. In the demo every account is awake: sign in again." },
    { "/web/signin/password", "Reset your password",
      "The service would send a link to your e-mail address. The demo's accounts and passwords are in the "
      "README." },
    { "/web/team/new", "Make a team", "The demo keeps the teams of its seed: no team is made here." },
    { "/web/team/invite/{team}", "Invite colleagues",
      "The service would send the invitations. In the demo the team's members are those of its seed." },
    { "/web/admin", "Administration", "The demo has no administration pages beyond this one." },
    { "/web/admin/team", "Team settings", "The team's name, departments and members would be set here." },
    { "/web/admin/premium", "Team plan", "The team's plan and storage would be changed here." },
    { "/support/", "Support", "Questions about the demo: see the README of the program." },
    { "/drive/my", "My drive", "The demo's drive page: the files would be listed here." },
    { "/drive/my/{team}", "Team drive",
      "The demo's drive page of one team: its files would be listed here." },
    { "/web/feeds/{feed}", "Post", "A post's own page: open the post in the program to read it." },
    { "/web/groupware", "Bluefield groupware", "Mail, approvals and the board." },
};

// The groupware's compose page: a mail to the addresses the client gives.
TestReply composePage(const TestRequest& request)
{
    // The value is decoded before it is split, so an encoded comma separates addresses too. Empty
    // parts are dropped: "a,,b" gives two addresses, and a missing or empty parameter gives none,
    // which selects the "nobody yet" line.
    const QStringList to = request.query.queryItemValue(QStringLiteral("toMail"), QUrl::FullyDecoded)
                               .split(QLatin1Char(','), Qt::SkipEmptyParts);
    return DemoService::page(QStringLiteral("Write a mail"),
                             { to.isEmpty() ? QStringLiteral("To: (nobody yet)")
                                            : QStringLiteral("To: %1").arg(to.join(QStringLiteral(", "))),
                               QStringLiteral("The demo's groupware sends no mail.") });
}

// The rosbi edition's groupware (its users' company host is the demo): the
// unread counts, and the mail, note and approval pages its buttons open.
TestReply groupwarePage(const TestRequest& request)
{
    // The codes are matched exactly, case included; a missing or different one ends in the
    // not-found reply.
    const QString page = request.query.queryItemValue(QStringLiteral("page"));
    if (page == QLatin1String("PM"))
        return DemoService::page(QStringLiteral("Mail"),
                                 { QStringLiteral("The demo's groupware mail box.") });
    if (page == QLatin1String("PN"))
        return DemoService::page(QStringLiteral("Notes"), { QStringLiteral("The demo's groupware notes.") });
    if (page == QLatin1String("PA"))
        return DemoService::page(QStringLiteral("Approvals"),
                                 { QStringLiteral("The demo's groupware approvals.") });
    return DemoService::notFound();
}

// The sign-on page goes on to its target when that is a page of this service.
TestReply signOn(const TestRequest& request)
{
    const QString target = request.query.queryItemValue(QStringLiteral("redirect_to"), QUrl::FullyDecoded);
    const QUrl url(target, QUrl::StrictMode);
    const QString host = QString::fromLatin1(request.header("Host"));
    if (url.isValid() && !host.isEmpty() && QStringLiteral("%1:%2").arg(url.host()).arg(url.port()) == host
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))) {
        TestReply reply = TestReply::empty(302);
        reply.withHeader("Location", url.toEncoded());
        return reply;
    }
    return DemoService::page(QStringLiteral("Signed on"),
                             { QStringLiteral("You are signed on to the demo's web.") });
}

} // namespace

// Being a child of the service ties this object's lifetime to it, which the notice routes rely on:
// their lambdas keep a plain this pointer.
DemoWebRoutes::DemoWebRoutes(DemoService& demo) : QObject(&demo), m_demo(demo) { }

void DemoWebRoutes::install()
{
    // Title and text are captured by value, as the handlers run long after these loop variables
    // are gone.
    for (const Page& page : kPages) {
        const QString title = QLatin1String(page.title);
        const QString text = QLatin1String(page.text);
        m_demo.route("GET", QLatin1String(page.path),
                     [title, text](const TestRequest&) { return DemoService::page(title, { text }); });
    }
    m_demo.route("GET", QStringLiteral("/common/integration/mail/goMailWrite.hm"), composePage);
    m_demo.route("GET", QStringLiteral("/web/sso/{token}"), signOn);
    const QString groupware = QStringLiteral("/ekp/service/openapi/vesk/");
    // The counts are fixed and sent as JSON strings, not numbers: the first route answers {"data":
    // "2"}.
    const std::pair<const char*, const char*> counts[] = {
        { "IF_MSG_GW_003_unReadMailCount", "2" },
        { "IF_MSG_GW_003_unReadNoteCount", "1" },
        { "IF_MSG_GW_003_SyncCount", "3" },
    };
    for (const auto& [name, count] : counts) {
        const QJsonObject reply { { "data", QLatin1String(count) } };
        m_demo.route("GET", groupware + QLatin1String(name),
                     [reply](const TestRequest&) { return TestReply::json(reply); });
    }
    m_demo.route("GET", groupware + QStringLiteral("IF_MSG_GW_004_LinkPageSSO"), groupwarePage);
    // Both bases get the same pair of handlers, so the list and the count agree whichever one a
    // client uses.
    for (const char* base : { "/web/notice", "/home/notice" }) {
        const QString page = QLatin1String(base);
        m_demo.route("GET", page, [this](const TestRequest&) { return notices(); });
        m_demo.route("GET", page + QStringLiteral("/new"),
                     [this](const TestRequest& request) { return newNoticeCount(request); });
    }
}

TestReply DemoWebRoutes::notices() const
{
    QStringList lines;
    for (const DemoServiceNotice& n : m_demo.store().serviceNotices()) {
        // The three-argument arg() fills all places in one pass, so a "%2" inside a notice's title
        // stays as written; chained calls would replace it. The date is the day in the machine's
        // local time zone.
        lines
            << QStringLiteral("%1 (%2): %3")
                   .arg(n.title,
                        QDateTime::fromSecsSinceEpoch(n.publishedSecs).toString(QStringLiteral("yyyy-MM-dd")),
                        n.text);
    }
    if (lines.isEmpty())
        lines << QStringLiteral("No notices.");
    return DemoService::page(QStringLiteral("Notices"), lines);
}

TestReply DemoWebRoutes::newNoticeCount(const TestRequest& request) const
{
    // A missing or unreadable time gives an invalid QDateTime, which the loop takes as "nothing
    // seen yet". A time without an offset is read as local time.
    const QDateTime seen = QDateTime::fromString(
        request.query.queryItemValue(QStringLiteral("time"), QUrl::FullyDecoded), Qt::ISODate);
    int count = 0;
    // The comparison is strict, so a notice published in the very second given counts as seen.
    // With notices at seconds 100, 200 and 300, a time equal to 200 gives 1, and no time gives 3.
    for (const DemoServiceNotice& n : m_demo.store().serviceNotices())
        count += !seen.isValid() || n.publishedSecs > seen.toSecsSinceEpoch() ? 1 : 0;
    return TestReply::json(QJsonObject { { "count", count } });
}
