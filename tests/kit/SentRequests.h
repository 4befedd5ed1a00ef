#pragma once

// The requests a test service received, picked by method and path, and the
// JSON body of the last of them.

#include "TestService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace testkit {

// Requests of the method whose path matches the expression, in order.
inline QList<TestRequest> requestsMatching(const TestService& service, const QByteArray& method,
                                           const QString& pattern)
{
    const QRegularExpression path(pattern);
    QList<TestRequest> found;
    for (const TestRequest& r : service.requests()) {
        if (r.method == method && path.match(r.path).hasMatch())
            found << r;
    }
    return found;
}

// The last request's body as a JSON object; empty when there is none.
inline QJsonObject lastJsonBody(const QList<TestRequest>& list)
{
    return list.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(list.last().body).object();
}

} // namespace testkit
