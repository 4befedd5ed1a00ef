#pragma once

#include <QNetworkAccessManager>

class QChildEvent;

// One network manager per thread, shared by everything on that thread that
// talks HTTP (the service clients, the downloads of HttpTransfer, the
// analytics, the banner), so that a thread keeps one set of connections
// however many clients it has: every http and https request made through
// it goes out on its CurlSession, a child of it, renewed with it, whatever
// its method; Qt's own transport serves only other schemes. It lives as long
// as its thread: on the application's thread until the application goes,
// else until its thread ends. No user deletes it; users delete their own
// replies, which stay children of the manager that made them.
class ThreadNetworkManager : public QNetworkAccessManager
{
public:
    // The calling thread's manager, made with its first use.
    static QNetworkAccessManager* ForThisThread();
    // Requests of this thread from now on go out on a fresh manager (new
    // connections, nothing cached). The one before goes once its last reply
    // has gone, so no request on its way is cut off.
    static void Renew();

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;
    void childEvent(QChildEvent* event) override;

private:
    explicit ThreadNetworkManager(QObject* parent);
    bool HasReplies() const;

    bool retired_ = false;
};
