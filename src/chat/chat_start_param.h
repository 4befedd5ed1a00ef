#pragma once

#include <QString>
#include <QStringList>

// What a new or reopened chat starts with.
struct chat_start_param
{
    QString text; // put into the message field
    QStringList files; // sent once the chat is open
    bool video = false;
};
