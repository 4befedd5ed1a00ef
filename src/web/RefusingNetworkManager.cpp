#include "web/RefusingNetworkManager.h"

#include <QNetworkRequest>

RefusingNetworkManager::RefusingNetworkManager(QObject* parent) : QNetworkAccessManager(parent) { }

QNetworkReply* RefusingNetworkManager::createRequest(Operation op, const QNetworkRequest&, QIODevice* data)
{
    ++refused_;
    // A scheme no handler knows: the reply fails at once with
    // ProtocolUnknownError and nothing is opened.
    return QNetworkAccessManager::createRequest(op, QNetworkRequest(QUrl(QStringLiteral("zentro-refused:"))),
                                                data);
}
