#pragma once

// Shared pieces of the organisation panel's tests: what the panel asked of
// other windows, and answers for the modal dialogs it runs.

#include "chat/chat_start_param.h"
#include "orgtree/DepartmentTree.h"
#include "orgtree/OrgWindowCalls.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

namespace panelkit {

// Selects exactly these rows, the first one current. The current row comes
// first: the tree drops selected rows under another root than the current
// one's. It is not scrolled to: that would open its departments, and opening
// one that is not loaded yet replaces its rows.
inline void selectRows(DepartmentTree* tree, const QList<QTreeWidgetItem*>& items)
{
    tree->clearSelection();
    if (!items.isEmpty()) {
        const bool scrolls = tree->hasAutoScroll();
        tree->setAutoScroll(false);
        tree->setCurrentItem(items.first(), 0, QItemSelectionModel::NoUpdate);
        tree->setAutoScroll(scrolls);
    }
    for (QTreeWidgetItem* item : items)
        item->setSelected(true);
}

// Every call the organisation windows made to other windows, in order.
struct CallLog
{
    struct Chat
    {
        qint64 team = 0;
        QVector<qint64> users;
        chat_start_param content;
    };
    QVector<Chat> chats;
    QVector<QVector<qint64>> profiles; // team, user, organisation index
    QVector<QPair<qint64, QVector<qint64>>> notes;
    QVector<QPair<qint64, qint64>> feeds;
    QStringList analytics;
    QVector<qint64> reloads;
    int myUserRequests = 0;
    int presenceRepaints = 0;
    bool signedIn = true;

    // Routes OrgWindowCalls here; reloadTeam still fills TeamPool for real.
    void Install()
    {
        OrgWindowCalls::Reset();
        OrgWindowCalls& calls = OrgWindowCalls::Current();
        const auto real = calls.reloadTeam;
        calls.startChat = [this](qint64 team, const QVector<qint64>& users, const chat_start_param& content) {
            chats.append({ team, users, content });
        };
        calls.showProfile = [this](QWidget*, qint64 team, qint64 user, qint64 org) {
            profiles.append({ team, user, org });
        };
        calls.showNewNote = [this](qint64 team, const QVector<qint64>& to) { notes.append({ team, to }); };
        calls.showPersonalFeed = [this](qint64 team, qint64 user) { feeds.append({ team, user }); };
        calls.refreshMyUser = [this] { ++myUserRequests; };
        calls.refreshPresenceViews = [this] { ++presenceRepaints; };
        calls.analyticsEvent = [this](const QString& c, const QString& a, const QString& l) {
            analytics << QStringList { c, a, l }.join(QLatin1Char('/'));
        };
        calls.reloadTeam = [this, real](qint64 team, const std::function<void(bool)>& done) {
            reloads.append(team);
            return real(team, done);
        };
        calls.signedIn = [this] { return signedIn; };
    }

    void Clear()
    {
        chats.clear();
        profiles.clear();
        notes.clear();
        feeds.clear();
        analytics.clear();
        reloads.clear();
        myUserRequests = 0;
        presenceRepaints = 0;
        signedIn = true;
    }
};

// Runs answer on the first visible modal dialog of type T that opens within
// the time; the handle tells whether it ran. One answer per call.
struct ModalAnswer
{
    bool answered = false;
};

template<class T>
std::shared_ptr<ModalAnswer> answerModal(const std::function<void(T*)>& answer, int withinMs = 20000)
{
    auto state = std::make_shared<ModalAnswer>();
    auto* timer = new QTimer(qApp);
    auto* clock = new int(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, state, answer, clock, withinMs] {
        *clock += 10;
        T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            timer->stop();
            state->answered = true;
            answer(dialog);
            timer->deleteLater();
            delete clock;
        } else if (*clock > withinMs) {
            timer->stop();
            timer->deleteLater();
            delete clock;
        }
    });
    timer->start(10);
    return state;
}

} // namespace panelkit
