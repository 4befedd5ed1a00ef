#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QPair>

// A scripted answer of the test service.
struct TestReply
{
    enum Kind {
        Normal,
        Drop, // close the connection without an answer
        DropMidBody, // announce the full body, send sendBytesBeforeDrop bytes of it, close
        NeverAnswer // hold the request until the client goes away
    };

    Kind kind = Normal;
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int delayMs = 0; // wait this long before answering (or dropping)
    int sendBytesBeforeDrop = 0;

    static TestReply json(const QJsonObject& object, int status = 200);
    static TestReply json(const QJsonArray& array, int status = 200);
    static TestReply raw(const QByteArray& body, int status = 200,
                         const QByteArray& contentType = "application/json");
    static TestReply empty(int status);
    static TestReply dropped();
    static TestReply droppedMidBody(const QByteArray& body, int sendBytes, int status = 200);
    static TestReply never();

    TestReply& withHeader(const QByteArray& name, const QByteArray& value);
    TestReply& withDelay(int ms);

    QByteArray header(const QByteArray& name) const; // case-insensitive; empty when absent
    bool hasHeader(const QByteArray& name) const;
};

Q_DECLARE_METATYPE(TestReply)
