#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSslCertificate>
#include <QString>
#include <QTimer>

class DemoRelayStore;
class DemoService;
struct TestRequest;

// The demo colleague's side of peer-to-peer transfers, written from the
// transfer protocol alone. It always meets the other side at the relay
// (TLS, then the relay's plain frames) and never listens. It takes every
// transfer sent to the colleague, verified: each name one path component,
// each parent an earlier folder, each file exactly its listed size; it keeps
// only what arrived (paths, sizes, SHA-256 digests), never the bytes. It
// offers a user a folder (nesting, an empty file and an empty folder, a
// large file, names beyond ASCII) whose contents it makes as it sends them,
// when asked and, once armed, a while after each sign-in (the user's first
// presence report of an access token).
//
// It speaks the protocol with the client's additions (every whole frame of
// a read handled, list parts kept within the frame's length field); the
// bare-protocol switch drops them. Quiet until made active: other tests of the
// demo service open relays to the colleague and expect nobody there. Lives
// on the thread of the demo service.
class DemoPeer : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 DefaultLargeFileSize = 50 * 1024 * 1024;

    struct Entry
    {
        QString name;
        qint64 size = 0;
        bool isFile = true;
        int index = 0;
        int parent = 0;
    };
    struct Received
    {
        QString path; // "/"-joined names from the top of the transfer
        qint64 size = 0;
        QByteArray sha256;
    };
    // How one transfer ended.
    struct Outcome
    {
        QString key;
        bool sending = false;
        bool complete = false;
        QString why; // empty when complete
    };

    DemoPeer(DemoService& demo, DemoRelayStore& relays, const QString& relayHostPort, QObject* parent);
    ~DemoPeer() override;

    void setActive(bool on) { active_ = on; }
    bool active() const { return active_; }
    // Offers follow each sign-in after this long; 0 (the default) never.
    void setOfferDelay(int ms) { offerDelayMs_ = ms; }
    void setBareProtocol(bool on) { bareProtocol_ = on; }
    void setLargeFileSize(qint64 bytes) { largeFileSize_ = bytes; }
    // Authorities trusted for the relay; the test service's by default.
    void setCaCertificates(const QList<QSslCertificate>& cas) { cas_ = cas; }

    // A relay a user opened to the colleague: joins it as the receiver.
    void receive(const QString& key);
    // Offers the folder to the user through a new relay; false (and why)
    // when none opens (the user is not signed in, no team is shared).
    bool offer(qint64 user, QString* keyOrWhy = nullptr);
    // The requests the service answered: a presence report arms the offer.
    void watch(const TestRequest& request, int status);

    // The folder offered, in the protocol's order (index 1 first).
    QList<Entry> offerEntries() const;
    // The bytes of an offered file at an offset, the same on every call.
    static QByteArray offerBytes(int index, qint64 offset, qint64 length);
    QList<Received> received() const { return received_; }
    QList<Outcome> outcomes() const { return outcomes_; }
    int openTransfers() const { return transfers_.size(); }

signals:
    void transferEnded(const QString& key, bool sending, bool complete);

private:
    class Transfer;
    void start(const QString& key, bool sending);
    void ended(Transfer* transfer, bool complete, const QString& why);

    DemoService& demo_;
    DemoRelayStore& relays_;
    QString relayHost_;
    quint16 relayPort_ = 0;
    QList<QSslCertificate> cas_;
    bool active_ = false;
    bool bareProtocol_ = false;
    int offerDelayMs_ = 0;
    qint64 largeFileSize_ = DefaultLargeFileSize;
    QSet<QByteArray> armed_; // access tokens whose sign-in was seen
    QList<Transfer*> transfers_;
    QList<Received> received_;
    QList<Outcome> outcomes_;
};
