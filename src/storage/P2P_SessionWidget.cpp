#include "storage/P2P_SessionWidget.h"

#include "common/TraceLog.h"
#include "storage/P2P_SessionRequest.h"

#include <QFileInfo>
#include <QPointer>

namespace {
QPointer<P2P_SessionWidget>& theWidget()
{
    static QPointer<P2P_SessionWidget> widget;
    return widget;
}
} // namespace

P2P_SessionWidget* P2P_SessionWidget::instance()
{
    QPointer<P2P_SessionWidget>& widget = theWidget();
    if (!widget)
        widget = new P2P_SessionWidget;
    return widget;
}

P2P_SessionWidget* P2P_SessionWidget::existingInstance()
{
    return theWidget();
}

P2P_SessionWidget::P2P_SessionWidget(QWidget* parent) : QWidget(parent), lock_(QReadWriteLock::NonRecursive)
{
}

P2P_SessionWidget::~P2P_SessionWidget()
{
    QList<P2P_SessionRequest*> sessions;
    {
        QWriteLocker locker(&lock_);
        sessions.swap(sessions_);
    }
    qDeleteAll(sessions);
}

void P2P_SessionWidget::OnEventInfoP2P(const get_events_Ret::Event_Etc* se)
{
    // The relay key is a credential of the transfer: it is not logged.
    WriteTraceLog(2, QStringLiteral("P2P_SessionWidget::OnEventInfoP2P"), "[type:%d]", se->EventType);
}

int P2P_SessionWidget::indexOf(const QString& key) const
{
    for (int i = 0; i < sessions_.size(); ++i) {
        if (sessions_.at(i)->p2p_sessionString == key)
            return i;
    }
    return -1;
}

P2P_SessionRequest* P2P_SessionWidget::FindSession(const QString& key)
{
    QWriteLocker locker(&lock_);
    const int i = indexOf(key);
    return i < 0 ? nullptr : sessions_.at(i);
}

int P2P_SessionWidget::SessionCount()
{
    QWriteLocker locker(&lock_);
    return sessions_.size();
}

void P2P_SessionWidget::AddSession(qint64 roomId, const QString& peerName, const QString& key, int type,
                                   const QString& inip, const QString& exip, int peerPort,
                                   const QStringList& files)
{
    if (key.isEmpty())
        return;
    QWriteLocker locker(&lock_);
    const int found = indexOf(key);
    if (found >= 0) {
        P2P_SessionRequest* s = sessions_.at(found);
        s->type = type;
        if (roomId != 0)
            s->roomId = roomId;
        s->peerName = peerName;
        s->inip = inip;
        s->exip = exip;
        s->files = files;
        WriteTraceLog(2, QStringLiteral("P2P_SessionWidget::AddSession"), "refreshed [%ls]",
                      qUtf16Printable(peerName));
        return;
    }
    auto* s = new P2P_SessionRequest;
    s->roomId = roomId;
    s->peerName = peerName;
    s->p2p_sessionString = key;
    s->type = type;
    s->inip = inip;
    s->exip = exip;
    s->peerPort = peerPort;
    s->files = files;
    s->owner = this;
    sessions_.append(s);
    WriteTraceLog(2, QStringLiteral("P2P_SessionWidget::AddSession"), "added [%ls, files:%d]",
                  qUtf16Printable(peerName), int(files.size()));
}

void P2P_SessionWidget::RequestSession(const QString& key)
{
    QWriteLocker locker(&lock_);
    const int i = indexOf(key);
    if (i < 0)
        return;
    sessions_.at(i)->requested = true;
    WriteTraceLog(2, QStringLiteral("P2P_SessionWidget::RequestSession"), "[%ls]",
                  qUtf16Printable(sessions_.at(i)->peerName));
}

void P2P_SessionWidget::SetRequestMustRemove(const QString& key)
{
    QWriteLocker locker(&lock_);
    const int i = indexOf(key);
    if (i < 0)
        return;
    P2P_SessionRequest* s = sessions_.at(i);
    // The key opens the transfer at the relay: the peer names the session.
    WriteTraceLog(2, QStringLiteral("P2P_SessionWidget::SetRequestMustRemove"),
                  "* reserved remove session requset [%ls]", qUtf16Printable(s->peerName));
    s->recvDialog = nullptr;
    s->sendDialog = nullptr;
    s->mustRemove = true;
}

void P2P_SessionWidget::ReportTransfer(int result, qint64 room, const QString& peer, const QString& listing)
{
    emit sig_TransferReport(result, room, peer, listing);
}

void P2P_SessionWidget::EndSession(const QString& key, int result)
{
    P2P_SessionRequest* s = nullptr;
    {
        QWriteLocker locker(&lock_);
        const int i = indexOf(key);
        if (i < 0)
            return;
        s = sessions_.takeAt(i);
    }
    const int type = s->type;
    const qint64 room = s->roomId;
    const QString peer = s->peerName;
    const QStringList files = s->files;
    delete s;
    if (type != type_file_sender)
        return;
    QStringList names;
    for (const QString& path : files)
        names << QFileInfo(path).fileName();
    ReportTransfer(result, room, peer, names.join(QLatin1Char('\n')));
}
