/*
 * Reads values out of a recorded request on demand: nothing is cached, so json() and form() parse
 * the body at each call, and a repeated header yields its first value.
 */
#include "TestRequest.h"

#include <QJsonDocument>

QByteArray TestRequest::header(const QByteArray& name) const
{
    for (const auto& h : headers) {
        if (qstricmp(h.first.constData(), name.constData()) == 0)
            return h.second;
    }
    return QByteArray();
}

bool TestRequest::hasHeader(const QByteArray& name) const
{
    for (const auto& h : headers) {
        if (qstricmp(h.first.constData(), name.constData()) == 0)
            return true;
    }
    return false;
}

QJsonObject TestRequest::json() const
{
    return QJsonDocument::fromJson(body).object();
}

QUrlQuery TestRequest::form() const
{
    // QUrlQuery leaves '+' alone; in a form body it stands for a space.
    QByteArray decoded = body;
    // Done before percent-decoding, so a plus sent as %2B is not turned into a space.
    decoded.replace('+', ' ');
    return QUrlQuery(QString::fromUtf8(decoded));
}
