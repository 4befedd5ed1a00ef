/*
 * Stands in for a phone system on three fronts: a directory served over SOAP, a server that
 * reports the state of lines, and a call route added to the demo service passed in. The
 * constructor prepares all three, but the first two accept connections only after Listen, which
 * also starts the timer that keeps one line changing.
 */
#include "KessatalkDemo.h"

#include "KessatalkDirectory.h"
#include "KessatalkStatusServer.h"
#include "TestService.h"

KessatalkDemo::KessatalkDemo(TestService& demo, QObject* parent)
    : QObject(parent)
    , soap_(new TestService(this))
    , directory_(new KessatalkDirectory)
    , status_(new KessatalkStatusServer(this))
{
    soap_->setRecording(false);
    directory_->SetRows(KessatalkDirectory::DemoRows());
    directory_->Install(*soap_);
    for (const KessatalkDirectory::Row& row : KessatalkDirectory::DemoRows())
        status_->SetLine(row.value(QStringLiteral("내선")), 2, false);
    demo.route("GET", "/kessatalk/call/makecall.asmx/CallRun", [](const TestRequest& request) {
        const bool reached = request.query.queryItemValue(QStringLiteral("receive")) != QLatin1String("4999")
            && !request.query.queryItemValue(QStringLiteral("calling")).isEmpty();
        return TestReply::raw(reached ? "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<string>OK</string>"
                                      : "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<string>NO ANSWER</string>",
                              200, "text/xml; charset=utf-8");
    });
    // Mina Park's line: in use, free, in use...
    connect(&flip_, &QTimer::timeout, this, [this] {
        minaState_ = minaState_ == 1 ? 2 : 1;
        status_->SetLine(QStringLiteral("4102"), minaState_);
    });
}

KessatalkDemo::~KessatalkDemo()
{
    // Deleted by hand, as it was created without a parent; the two servers are children of this
    // object.
    delete directory_;
}

bool KessatalkDemo::Listen(quint16 port)
{
    // Needs two neighbouring ports: with 9000 the directory listens on 9000 and the line states on
    // 9001.
    if (!soap_->listenTls(port) || !status_->Listen(quint16(port + 1)))
        return false;
    status_->SetLine(QStringLiteral("4102"), 1, false);
    // Matches the state just set, so the first timer tick switches to 2.
    minaState_ = 1;
    flip_.start(kFlipMs);
    return true;
}
