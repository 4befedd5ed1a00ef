#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QPair>

#include <memory>

class QFile;

// A multipart/form-data body of one file part, read from the file as it is
// sent: the part's head, the file's bytes, the closing boundary (the layout
// Qt's own multipart writer makes). The file stays open with the body.
class MultipartFileBody : public QIODevice
{
    Q_OBJECT
public:
    explicit MultipartFileBody(QObject* parent = nullptr);
    ~MultipartFileBody() override;

    // A header of the part, in the order given; set before Open.
    void SetPartHeader(const QByteArray& name, const QByteArray& value);
    // Opens the file; false when it cannot be read (nothing is to be sent then).
    bool Open(const QString& localPath);
    // The request's Content-Type, with this body's boundary.
    QByteArray ContentType() const;

    bool isSequential() const override { return true; }
    qint64 size() const override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* out, qint64 max) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::unique_ptr<QFile> file_;
    QList<QPair<QByteArray, QByteArray>> partHeaders_;
    QByteArray boundary_;
    QByteArray head_;
    QByteArray tail_;
    qint64 fileSize_ = 0;
    qint64 offset_ = 0; // bytes of the whole body read so far
};
