/*
 * Streams one form part as a sequential device: a head built in memory, the file's bytes read on
 * demand, then the closing boundary. One boundary is made at construction and shared by the head,
 * the tail and ContentType. Part headers are joined in Open, so they must be set before it, and
 * offset_ then runs across all three segments to tell readData which comes next.
 */
#include "api/MultipartFileBody.h"

#include <QFile>
#include <QRandomGenerator>

#include <cstring>

MultipartFileBody::MultipartFileBody(QObject* parent) : QIODevice(parent)
{
    quint32 random[6];
    QRandomGenerator::global()->fillRange(random);
    // The 24 random bytes become 32 base64 characters, with no padding.
    boundary_ = "boundary_.oOo._"
        + QByteArray(reinterpret_cast<const char*>(random), int(sizeof(random))).toBase64();
}

MultipartFileBody::~MultipartFileBody() = default;

void MultipartFileBody::SetPartHeader(const QByteArray& name, const QByteArray& value)
{
    partHeaders_.append({ name, value });
}

bool MultipartFileBody::Open(const QString& localPath)
{
    file_ = std::make_unique<QFile>(localPath);
    if (!file_->open(QIODevice::ReadOnly)) {
        file_.reset();
        return false;
    }
    // The length sent is the file's length now; the body never grows past it.
    fileSize_ = file_->size();
    head_ = "--" + boundary_ + "\r\n";
    for (const auto& header : qAsConst(partHeaders_))
        head_ += header.first + ": " + header.second + "\r\n";
    head_ += "\r\n";
    tail_ = "\r\n--" + boundary_ + "--\r\n";
    offset_ = 0;
    return open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

QByteArray MultipartFileBody::ContentType() const
{
    // Quoted because base64 can hold '/', which a bare parameter value may not.
    return "multipart/form-data; boundary=\"" + boundary_ + '"';
}

qint64 MultipartFileBody::size() const
{
    return head_.size() + fileSize_ + tail_.size();
}

qint64 MultipartFileBody::bytesAvailable() const
{
    return size() - offset_;
}

// Segments fall through in one call: with a head of 100, a file of 1000 and a tail of 50, a read
// of 4096 can return 1150, and the next returns -1.
qint64 MultipartFileBody::readData(char* out, qint64 max)
{
    qint64 done = 0;
    const qint64 fileEnd = head_.size() + fileSize_;
    if (offset_ < head_.size() && done < max) {
        const qint64 n = qMin(max - done, head_.size() - offset_);
        std::memcpy(out + done, head_.constData() + offset_, size_t(n));
        done += n;
        offset_ += n;
    }
    if (offset_ >= head_.size() && offset_ < fileEnd && done < max) {
        const qint64 n = file_->read(out + done, qMin(max - done, fileEnd - offset_));
        // A file that shrank (or failed) while it was sent ends the body
        // short of its announced length: the sender treats that as a failure.
        if (n <= 0)
            return done > 0 ? done : -1;
        done += n;
        offset_ += n;
    }
    if (offset_ >= fileEnd && offset_ < size() && done < max) {
        const qint64 n = qMin(max - done, size() - offset_);
        std::memcpy(out + done, tail_.constData() + (offset_ - fileEnd), size_t(n));
        done += n;
        offset_ += n;
    }
    return done > 0 || offset_ < size() ? done : -1;
}
