#pragma once

#include <QNetworkAccessManager>

// A network manager that fails every request before it leaves, whatever
// its scheme (web, file:, data:): the clean-up's page loads nothing.
class RefusingNetworkManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    explicit RefusingNetworkManager(QObject* parent = nullptr);

    int RefusedCount() const { return refused_; }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override;

private:
    int refused_ = 0;
};
