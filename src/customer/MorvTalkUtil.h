#pragma once

#include "api/records/chat_records.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;
class Zentroapi;

// The Morv edition's video conferences and department rule: the conference
// request for a chat room, the chat message with its join buttons, every
// member's own join button on received conference messages, and the hidden
// executives' departments. Static only; the meta-object serves translation.
class MorvTalkUtil : public QObject
{
    Q_OBJECT
public:
    // Edition 6, a room and a window: sends the conference request; false
    // when nothing was sent.
    static bool EnterVideoConference(Zentroapi* client, const QStringList& accounts, qint64 room, QWidget* chatWindow);
    // The answer: posted into the room's open chat window as a conference
    // message, or the server's message shown there.
    static void OnVideoConferenceEntered(void* chatWindow, post_morvtalk_conf_dir_enter_Ret* record);
    // Gives each conference message the signed-in user's join button.
    static void AddVideoConferenceButtons(QVector<msg_info>& messages);
    // Edition 6: executives' departments are hidden from users who are not
    // regular, unless the user belongs to the department.
    static bool IsHiddenDepartment(qint64 team, qint64 department);

    // The extras of a conference message for the server's "results".
    static extras_info ConferenceExtras(const QString& resultsJson);
    static QString ConferenceText();
    // The join address of the account in the extras: the last entry of the
    // account, and only an http or https address on the Morv server's host.
    static QString ConferenceUrlFor(const extras_info& extras, const QString& account);

private:
    MorvTalkUtil() = delete;
};
