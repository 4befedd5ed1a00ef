#include "api/ThreadNetworkManager.h"

#include "api/CurlReply.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <QThreadStorage>

namespace {

// A thread's managers are children of its root: the application thread's
// root goes with the application, another thread's with its storage when
// the thread ends.
class ThreadRoot : public QObject
{
public:
    QPointer<ThreadNetworkManager> current;
};

QThreadStorage<ThreadRoot*>& threadRoots()
{
    static QThreadStorage<ThreadRoot*> roots;
    return roots;
}

// The application thread's managers. They go first thing as the
// application goes, from a post routine: deleted later among its children,
// a manager with a request on its way leaves its network thread's
// connection objects behind.
ThreadRoot* mainRoot = nullptr;

// Where the calling thread keeps its current manager, and the parent of
// the managers it makes.
QPointer<ThreadNetworkManager>& currentSlot(QObject*& parent)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {
        if (!mainRoot) {
            mainRoot = new ThreadRoot;
            qAddPostRoutine([] {
                delete mainRoot;
                mainRoot = nullptr;
            });
        }
        parent = mainRoot;
        return mainRoot->current;
    }
    if (!threadRoots().hasLocalData())
        threadRoots().setLocalData(new ThreadRoot);
    ThreadRoot* root = threadRoots().localData();
    parent = root;
    return root->current;
}

} // namespace

ThreadNetworkManager::ThreadNetworkManager(QObject* parent) : QNetworkAccessManager(parent) { }

QNetworkAccessManager* ThreadNetworkManager::ForThisThread()
{
    QObject* parent = nullptr;
    QPointer<ThreadNetworkManager>& current = currentSlot(parent);
    if (!current)
        current = new ThreadNetworkManager(parent);
    return current;
}

void ThreadNetworkManager::Renew()
{
    QObject* parent = nullptr;
    QPointer<ThreadNetworkManager>& current = currentSlot(parent);
    if (!current)
        return;
    ThreadNetworkManager* old = current;
    current = nullptr;
    old->retired_ = true;
    if (!old->HasReplies())
        old->deleteLater();
}

QNetworkReply* ThreadNetworkManager::createRequest(Operation op, const QNetworkRequest& request,
                                                   QIODevice* outgoingData)
{
    const QString scheme = request.url().scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    QByteArray verb;
    switch (op) {
    case HeadOperation:
        verb = "HEAD";
        break;
    case GetOperation:
        verb = "GET";
        break;
    case PutOperation:
        verb = "PUT";
        break;
    case PostOperation:
        verb = "POST";
        break;
    case DeleteOperation:
        verb = "DELETE";
        break;
    default:
        verb = request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray();
        break;
    }
    // What the program hands Qt's manager is small (a form, a report): it goes whole.
    const QByteArray body = outgoingData ? outgoingData->readAll() : QByteArray();
    const int flags = (op == PostOperation ? 0 : int(CurlReply::Replayable)) | CurlReply::Compressed;
    return new CurlReply(this, request, verb, body, nullptr, flags);
}

bool ThreadNetworkManager::HasReplies() const
{
    return !findChildren<QNetworkReply*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
}

void ThreadNetworkManager::childEvent(QChildEvent* event)
{
    QNetworkAccessManager::childEvent(event);
    if (retired_ && event->removed() && !HasReplies()) {
        retired_ = false; // deleted once
        deleteLater();
    }
}
