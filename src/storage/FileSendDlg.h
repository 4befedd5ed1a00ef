#pragma once

#include "storage/FileTransDlg.h"

#include <QSet>
#include <QStringList>

// The sending side of a peer-to-peer transfer: collects the chosen files and
// folders on its worker, offers their list, and answers each request for a
// file with its chunks, one chunk per acknowledgement, never past the size
// it listed. A name holding "?" or "|" cannot be listed: it is left out
// (with everything below it) and named. At the end it tells the registry,
// for the room's notice, when everything went.
class FileSendDlg : public FileTransDlg
{
    Q_OBJECT
public:
    explicit FileSendDlg(QWidget* parent = nullptr);
    ~FileSendDlg() override;

    void SetPeerName(const QString& peerName);
    void SetSocket(QTcpSocket* socket, bool relay);
    // Starts the worker on the local paths.
    void ThreadTreeConstruct(const QStringList& paths);

    // The names left out of the list.
    QStringList LeftOutNames() const { return leftOutNames_; }
    void ShowStartFailure(const QString& text) override;

    static constexpr int kMaxChunkBytes = 65536;
    static constexpr int kMaxListPartChars = 65536;

public slots:
    void OnSocketRecv();
    void OnSocketError(QAbstractSocket::SocketError error);
    void OnTreeThreadFinish(int value);

protected:
    bool HandleFrame(int command, const QByteArray& data) override;
    void OnProtocolError(const QString& why) override;
    void OnTransferStopped() override;

private:
    // The next list part, empty once every entry went.
    QString BuildListPart();
    bool LeftOut(const FileTreeWidgetItem* item) const;
    void LeaveOut(FileTreeWidgetItem* item, const QString& reason);
    void OnFileRequest(const QByteArray& data);
    bool OpenItemFile(const QString& path);
    void SendNextChunk();
    // The receiver acknowledged the chunk in flight: only now it counts as
    // sent, as the receiver counts it once written.
    void ChunkAcknowledged();
    void OnFileComplete();
    void ShowLeftOut();

    QSet<int> leftOut_;
    QStringList leftOutNames_;
    // Files that could not be sent whole.
    int failedFiles_ = 0;
    // An entry taken from the list cursor that did not fit the last part.
    FileTreeWidgetItem* pendingItem_ = nullptr;
    // The chunk sent and not acknowledged yet.
    qint64 unacknowledged_ = 0;
};
