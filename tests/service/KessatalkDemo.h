#pragma once

#include <QObject>
#include <QTimer>

class KessatalkDirectory;
class KessatalkStatusServer;
class TestService;

// The Kessatalk edition's customer servers beside the demo service: the
// directory web service on TLS (port), the hotline status server
// (port + 1) with Mina Park's line changing every few seconds, and the
// click-to-call service on the demo service ("/kessatalk/call/..."), where
// the extension 4999 cannot be reached.
class KessatalkDemo : public QObject
{
    Q_OBJECT
public:
    KessatalkDemo(TestService& demo, QObject* parent = nullptr);
    ~KessatalkDemo() override;

    bool Listen(quint16 port);

    static constexpr int kFlipMs = 8000;

private:
    TestService* soap_;
    KessatalkDirectory* directory_;
    KessatalkStatusServer* status_;
    QTimer flip_;
    int minaState_ = 2;
};
