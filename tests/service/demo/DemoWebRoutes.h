#pragma once

#include <QObject>

class DemoService;
struct TestReply;
struct TestRequest;

// The web pages a client opens in the browser or in a web view of its own:
// the home page, the sign-in help, the team pages, the administration, the
// notices with their new-notices count, the support site, the drive, the
// sign-on page, a post's page and the Tarvo groupware with its mail page.
// Each is a small page, so that a person trying a client meets no error
// page. They sit where the run builds put them: the web links under /web,
// the QB edition's on-premise pages under /home, the drive under /drive, the
// support site under /support/, the groupware's pages at the top.
class DemoWebRoutes : public QObject
{
    Q_OBJECT
public:
    explicit DemoWebRoutes(DemoService& demo);
    void install();

private:
    TestReply notices() const;
    // The service notices published after the request's "time" (a local date
    // and time, ISO 8601); all of them without one.
    TestReply newNoticeCount(const TestRequest& request) const;

    DemoService& m_demo;
};
