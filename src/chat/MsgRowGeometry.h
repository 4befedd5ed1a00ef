#pragma once

#include "api/records/chat_records.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

// A row's text as its document lays it out: the widest line and the height.
struct MsgTextSize
{
    QSize used;
    int height = 0;
};

// The sizes of a row's texts (message, answered message, bot buttons) for
// one text width.
struct MsgTextSizes
{
    int textWidth = -1;
    int textScale = 0;
    int highlightSerial = 0;
    MsgTextSize message;
    MsgTextSize answer;
    QVector<MsgTextSize> buttons;
    // The characters of the message's text, and of the quoted one, that a
    // row too tall for the list shows before its "..."; -1 for the whole text.
    int messageHead = -1;
    int answerHead = -1;
};

// The measured layout of one chat row for one viewport width: its height
// and the rectangles the painter draws in and the list view hit-tests, all
// relative to the row's top-left corner. Null rectangles for parts the row
// does not have. The painter keeps one per row and measures again when
// anything it read changes (see MsgListItemDelegate).
struct MsgRowGeometry
{
    int width = -1; // the viewport width it was measured for
    int height = -1; // the row's height without the list's extra bottom space
    QRect bubble; // bubble, bare image or file box
    QRect content;
    int textTop = 0; // top of the text below an answer block
    QSize answerSize; // (-1, -1) without an answered message
    QSize voteSize;
    QSize extrasSize; // (-1, -1) without message buttons
    QVector<int> extrasRowHeights;
    QRect extrasRect;
    QRect actionStrip;
    QRect replyButton;
    QRect avatar;
    QRect name;
    QRect stateIcon;
    QRect uploadCancel;
    QRect thumbnail; // where an image row's picture goes

    // What it was measured from, compared before it is used.
    msg_info inputs;
    int textScale = 0;
    int highlightSerial = 0;
    qint64 thumbnailKey = 0;
    qint64 localFileSize = -1; // of an upload row
    // Texts read from the organisation cache; checked again when painted.
    QString senderName;
    QString answerTitle;
    QString noticeText;
    int serial = 0; // renewed at every measure; the cached documents follow it
    bool stale = false; // waiting in the painter's queue of rows to measure again
    // The texts' sizes for the last two text widths, the latest first: a
    // width change and back measures no text again.
    MsgTextSizes texts[2];
};
