#pragma once

#include <QByteArray>
#include <QIODevice>

// A request body that can be read once and not rewound. A request whose body
// must not be replayed is sent through it: when its connection closes before
// the answer, the network layer reports an error instead of quietly sending
// the request again.
class OneShotBody : public QIODevice
{
    Q_OBJECT
public:
    OneShotBody(const QByteArray& data, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    qint64 size() const override { return data_.size(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* out, qint64 max) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 offset_ = 0;
};
