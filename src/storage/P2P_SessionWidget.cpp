#include "storage/P2P_SessionWidget.h"

#include "common/TraceLog.h"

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

P2P_SessionWidget::P2P_SessionWidget(QWidget* parent) : QWidget(parent) { }

void P2P_SessionWidget::OnEventInfoP2P(const get_events_Ret::Event_Etc* se)
{
    // The relay key is a credential of the transfer: it is not logged.
    WriteTraceLog(2, QStringLiteral("P2P_SessionWidget::OnEventInfoP2P"), "[type:%d]", se->EventType);
}

int P2P_SessionWidget::indexOf(const QString& key) const
{
    for (int i = 0; i < sessions_.size(); ++i) {
        if (sessions_.at(i).key == key)
            return i;
    }
    return -1;
}

const P2P_SessionWidget::Session* P2P_SessionWidget::FindSession(const QString& key) const
{
    const int i = indexOf(key);
    return i < 0 ? nullptr : &sessions_.at(i);
}

void P2P_SessionWidget::AddSession(qint64 roomId, const QString& peerName, const QString& key, int type,
                                   const QString& inip, const QString& exip, int peerPort,
                                   const QStringList& files)
{
    if (key.isEmpty())
        return;
    const int found = indexOf(key);
    if (found >= 0) {
        Session& s = sessions_[found];
        s.type = type;
        if (roomId != 0)
            s.roomId = roomId;
        s.peerName = peerName;
        s.inip = inip;
        s.exip = exip;
        s.files = files;
        WriteTraceLog(2, QStringLiteral("P2P_SessionWidget::AddSession"), "refreshed [%ls]",
                      qUtf16Printable(peerName));
        return;
    }
    Session s;
    s.roomId = roomId;
    s.peerName = peerName;
    s.key = key;
    s.type = type;
    s.inip = inip;
    s.exip = exip;
    s.peerPort = peerPort;
    s.files = files;
    sessions_.append(s);
    WriteTraceLog(2, QStringLiteral("P2P_SessionWidget::AddSession"), "added [%ls, files:%d]",
                  qUtf16Printable(peerName), int(files.size()));
}

void P2P_SessionWidget::RequestSession(const QString& key)
{
    const int i = indexOf(key);
    if (i < 0)
        return;
    sessions_[i].requested = true;
    WriteTraceLog(2, QStringLiteral("P2P_SessionWidget::RequestSession"), "[%ls]",
                  qUtf16Printable(sessions_.at(i).peerName));
}

void P2P_SessionWidget::EndSession(const QString& key, int result)
{
    const int i = indexOf(key);
    if (i < 0)
        return;
    const Session s = sessions_.takeAt(i);
    if (s.type != type_file_sender)
        return;
    QStringList names;
    for (const QString& path : s.files)
        names << QFileInfo(path).fileName();
    emit sig_TransferReport(result, s.roomId, s.peerName, names.join(QLatin1Char('\n')));
}
