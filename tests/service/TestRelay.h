#pragma once

// The service's transfer relay for the tests: TLS with the test
// certificate on 127.0.0.1. Each side sends "key/token\r\n"; a token the
// check refuses gets "0\r\n", the first side of a key waits, the second
// pairs them ("1\r\n" to the first, "2\r\n" to the second) and from then
// on the bytes of each go to the other. When one side goes the other is
// closed, and the key can pair again.

#include <QHash>
#include <QPointer>
#include <QTcpServer>

#include <functional>

class QSslSocket;

class TestRelay : public QTcpServer
{
    Q_OBJECT
public:
    using TokenCheck = std::function<bool(const QString& key, const QString& token)>;

    explicit TestRelay(QObject* parent = nullptr);
    ~TestRelay() override;

    // On 127.0.0.1, a free port; untrusted: the self-signed certificate.
    bool start(bool trusted = true);
    // Who may use a key; without one every non-empty token may.
    void setTokenCheck(const TokenCheck& check) { check_ = check; }
    // "127.0.0.1:port", as the relay routes name the relay.
    QString hostPort() const;
    int pairedCount() const { return paired_; }
    int refusedCount() const { return refused_; }
    // Connections still open.
    int openCount() const;
    // From now on the bytes piped past this count (both ways together) are
    // kept back, so a test can cut a transfer in the middle; negative
    // pipes everything.
    void holdAfter(qint64 bytes) { holdAfter_ = bytes; }
    qint64 pipedBytes() const { return piped_; }
    qint64 heldBytes() const { return held_; }
    // Every connection goes at once, as when the relay fails.
    void cutAll();

protected:
    void incomingConnection(qintptr handle) override;

private:
    void readHello(QSslSocket* socket);
    void pipe(QSslSocket* from);
    void dropped(QSslSocket* socket);

    bool trusted_ = true;
    TokenCheck check_;
    QHash<QString, QPointer<QSslSocket>> waiting_;
    QHash<QSslSocket*, QPointer<QSslSocket>> peers_;
    QHash<QSslSocket*, QByteArray> lines_;
    QList<QPointer<QSslSocket>> sockets_;
    qint64 holdAfter_ = -1;
    qint64 piped_ = 0;
    qint64 held_ = 0;
    int paired_ = 0;
    int refused_ = 0;
};
