#pragma once

// What the preference tests share: the demo service in-process with the demo
// account signed in, the header link the pages talk to (recording what they
// asked of the header), the account's and the machine's settings files, and
// the modal boxes the pages run.

#include "../chat/ChatListKit.h"
#include "CallAnswer.h"
#include "ModalAnswer.h"
#include "Settle.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "demo/DemoService.h"
#include "demo/DemoUserRoutes.h"
#include "widgets/MsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace prefskit {

const QString kDemo = QStringLiteral("demo@zentro.example");

template<class T> T* child(const QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

inline QAbstractButton* button(const QObject* parent, const char* name)
{
    return child<QAbstractButton>(parent, name);
}

inline QComboBox* combo(const QObject* parent, const char* name)
{
    return child<QComboBox>(parent, name);
}

// The account's settings file as the program keeps it.
inline UserConfig* settings()
{
    return UserConfig::instance();
}

// A key of the account's group "MainConfig" as stored, or invalid when absent.
inline QVariant stored(const QString& key)
{
    settings()->sync();
    QSettings file(settings()->fileName(), QSettings::IniFormat);
    return file.value(QStringLiteral("MainConfig/") + key);
}

inline QVariant storedOption(const QString& key)
{
    GlobalConfig::instance()->sync();
    QSettings file(GlobalConfig::instance()->fileName(), QSettings::IniFormat);
    return file.value(QStringLiteral("Option/") + key);
}

// The account's file emptied and its store made again.
inline void freshSettings(QObject* owner)
{
    UserConfig::Create(kDemo, owner);
    settings()->clear();
    settings()->sync();
}

using testkit::answerModal;

// Runs work once the service has received a request of that method and path.
inline void onRequest(TestService& service, const QByteArray& method, const QString& path,
                      const std::function<void()>& work)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    const int before = service.requests(method, path).size();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &service, method, path, before, work] {
        if (service.requests(method, path).size() > before) {
            poll->stop();
            poll->deleteLater();
            work();
        }
    });
    poll->start();
}

inline void setStored(const QString& key, const QVariant& value)
{
    settings()->setValue(QStringLiteral("MainConfig/") + key, value);
    settings()->sync();
}

// The texts of the boxes shown since the last clear.
inline QStringList shownTexts()
{
    QStringList texts;
    for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes())
        texts << box.text;
    return texts;
}

// What the pages asked of the header.
class RecordingLink : public HeaderLink
{
public:
    QStringList calls;
    qint64 awayThreshold = -1;
    qint64 reloadedTeam = -1;
    // "UserFavorites" as stored when the favourites were sent.
    QVariant favoritesWhenSaved;
    // Runs inside the favourites' save (its wait) and the password dialog.
    std::function<void()> duringSave;
    std::function<void()> duringPasswordDialog;
    int passwordAnswer = QMessageBox::Cancel;
    QString password;

    void RelayoutFeedLists() override { calls << QStringLiteral("RelayoutFeedLists"); }
    void UpdateMenuActions() override { calls << QStringLiteral("UpdateMenuActions"); }
    void EmitThemeChanged() override { calls << QStringLiteral("EmitThemeChanged"); }
    void RetranslateTrayMenu() override { calls << QStringLiteral("RetranslateTrayMenu"); }
    void SetAwayThreshold(qint64 seconds) override
    {
        calls << QStringLiteral("SetAwayThreshold");
        awayThreshold = seconds;
    }
    void RequestUserAlert() override { calls << QStringLiteral("RequestUserAlert"); }
    void RefreshRoomRows() override { calls << QStringLiteral("RefreshRoomRows"); }
    void RepaintDepartmentTree() override { calls << QStringLiteral("RepaintDepartmentTree"); }
    void ReloadDepartmentTree(qint64 team) override
    {
        calls << QStringLiteral("ReloadDepartmentTree");
        reloadedTeam = team;
    }
    void SaveDepartmentFavorites(bool wait) override
    {
        calls << QStringLiteral("SaveDepartmentFavorites:%1").arg(wait);
        favoritesWhenSaved = stored(QStringLiteral("UserFavorites"));
        if (duringSave)
            duringSave();
    }
    int ExecSimplePasswordEditDlg(QWidget*, QString* typed) override
    {
        calls << QStringLiteral("ExecSimplePasswordEditDlg");
        if (duringPasswordDialog)
            duringPasswordDialog();
        if (typed)
            *typed = password;
        return passwordAnswer;
    }

    void reset()
    {
        calls.clear();
        awayThreshold = -1;
        reloadedTeam = -1;
        favoritesWhenSaved = QVariant();
        duringSave = nullptr;
        duringPasswordDialog = nullptr;
        passwordAnswer = QMessageBox::Cancel;
        password.clear();
    }
};

// The demo service in-process with the demo account signed in (the chat
// lists' session), with the user routes' switches and a request count.
struct DemoSession : chatkit::DemoSession
{
    DemoUserRoutes* userRoutes() const
    {
        for (QObject* c : demo->children()) {
            if (auto* routes = dynamic_cast<DemoUserRoutes*>(c))
                return routes;
        }
        return nullptr;
    }

    int count(const QByteArray& method, const QString& path) const
    {
        return service->requests(method, path).size();
    }
};

} // namespace prefskit
