#pragma once

#include "api/records/common_Ret.h"
#include "api/records/vote_records.h"

#include <QString>
#include <QVector>

// One button of a bot or rich message.
struct extra_button_info
{
    int version = 0;
    QString type; // "text" or "url"
    QString id; // version 2 only
    QString button_text;
    QString response_text;
    QString url;
};

// The content of a bot or rich message.
struct extras_info
{
    int version = 0; // 0 none, 1 or 2 the form that was read
    QString type;
    QVector<extra_button_info> scroll_buttons;
    QVector<extra_button_info> msgButtons;
    QVector<extra_button_info> inputButtons;
    bool calendar = false;
    bool range = false;
    bool textInput = false;
    QString id; // the bot's input request, answered as "response_id"
    QString json; // the whole "extras" object as indented JSON text
};

class post_message_Ret;

// One outgoing chat message; also the element of the send queue.
struct post_message_Arg : common_Arg
{
    qint64 room = 0;
    int type = 0; // 1 text, 2 file; appended to the path when not 0
    QString content;
    qint64 parentMsg = 0;
    QVector<qint64> tagfeeds;
    qint64 sendTime = 0; // milliseconds; the key of the chat window's row
    qint64 uploadKey = 0;
    extras_info extras;
    vote_info vote;
    void* userData = nullptr;
    void (*callback)(void*, post_message_Ret*) = nullptr;
};

class post_message_Ret : public common_Ret
{
public:
    qint64 msg = 0;
    post_message_Arg arg;
};
