#pragma once

// A send and a receive window joined by one connection on 127.0.0.1, each
// registered with the session registry as the session would have them, and
// the receiver's settings; the modal questions of an acceptance answered
// from a timer while they run.

#include "P2PTestKit.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "storage/FileRecvDlg.h"
#include "storage/FileSendDlg.h"
#include "storage/P2P_SessionWidget.h"
#include "widgets/FileTypeIcon.h"
#include "widgets/MsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>

// The program's resources (outside any namespace: the macro declares the
// loader where it stands).
inline void initP2PResources()
{
    Q_INIT_RESOURCE(zentro);
}

namespace p2ptest {

constexpr qint64 kRoom = 42;
const QString kSenderKey = QStringLiteral("send-key");
const QString kReceiverKey = QStringLiteral("recv-key");
const QString kSenderName = QStringLiteral("Demo User");
const QString kReceiverName = QStringLiteral("Mina Park");

// What the windows need of the program: the English catalogue, the
// program's and the user's settings, the file-type icons.
inline void startWindowsProgram(QTranslator& english, QObject* owner)
{
    initP2PResources();
    QVERIFY(english.load(QStringLiteral(":/Zentro/Zentro_en.qm")));
    QCoreApplication::installTranslator(&english);
    new AppConfig(owner);
    UserConfig::Create(QStringLiteral("demo@zentro.example"), owner);
    InitFileTypeIcons();
}

// How the receiver settles its folder.
inline void setReceiverConfig(bool autoAccept, bool askEachTime, const QString& target, bool firstDownload)
{
    UserConfig* config = UserConfig::instance();
    config->SetP2PAutoAccept(autoAccept);
    config->SetDownPathRouting(askEachTime);
    config->SetDownPathTarget(target);
    config->SetFirstFileDownload(firstDownload);
}

class WindowPair
{
public:
    ~WindowPair()
    {
        delete send;
        delete recv;
    }

    bool open(bool relay)
    {
        if (!line.open())
            return false;
        P2P_SessionWidget* registry = P2P_SessionWidget::instance();
        registry->AddSession(kRoom, kReceiverName, kSenderKey, P2P_SessionWidget::type_file_sender, QString(),
                             QString(), 1413, {});
        registry->AddSession(0, kSenderName, kReceiverKey, P2P_SessionWidget::type_file_receiver, QString(),
                             QString(), 1413, {});
        send = new FileSendDlg;
        send->setAttribute(Qt::WA_DeleteOnClose);
        send->SetPeerName(kReceiverName);
        send->SetSocket(line.senderEnd(), relay);
        send->SetSessionWidget(registry, kSenderKey);
        recv = new FileRecvDlg;
        recv->setAttribute(Qt::WA_DeleteOnClose);
        recv->SetPeerName(kSenderName);
        recv->SetSocket(line.receiverEnd(), relay);
        recv->SetSessionWidget(registry, kReceiverKey);
        return true;
    }

    void start(const QStringList& paths)
    {
        send->show();
        send->ThreadTreeConstruct(paths);
    }

    bool bothComplete(int ms = 60000)
    {
        return waitUntil([this] { return send && recv && send->Completed() && recv->Completed(); }, ms);
    }

    HeldLine line;
    QPointer<FileSendDlg> send;
    QPointer<FileRecvDlg> recv;
};

// Runs step every few milliseconds, also inside the nested loop of a modal
// dialog, until it answers true.
class ModalDriver
{
public:
    explicit ModalDriver(const std::function<bool()>& step)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this, step] {
            if (step())
                timer_.stop();
        });
        timer_.start();
    }
    bool done() const { return !timer_.isActive(); }

private:
    QTimer timer_;
};

// The open message box of the application, if any.
inline MsgBox* modalBox()
{
    return qobject_cast<MsgBox*>(QApplication::activeModalWidget());
}

// The shown boxes of the transfer windows (they do not block).
inline QList<MsgBox*> noticeBoxes()
{
    QList<MsgBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<MsgBox*>(w); box && box->isVisible())
            boxes << box;
    }
    return boxes;
}

inline QStringList noticeTexts()
{
    QStringList texts;
    for (MsgBox* box : noticeBoxes())
        texts << box->Text();
    return texts;
}

inline void closeNotices()
{
    for (MsgBox* box : noticeBoxes())
        box->Button(QMessageBox::Ok)->click();
}

inline QString text(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

} // namespace p2ptest
