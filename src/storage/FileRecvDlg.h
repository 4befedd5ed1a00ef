#pragma once

#include "storage/FileTransDlg.h"

#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <QFileDialog>

// The receiving side of a peer-to-peer transfer: reads the list the sender
// offers, shows the offer and, once accepted, writes the files into the
// chosen folder one by one. Every name of the peer becomes one local name
// (common/LocalFileName.h), so nothing leaves the chosen folder, and no path
// passes through a link there. A file arrives under a temporary name
// beside its place and takes its final name (a free "(n)" one, never
// replacing a file) only when it holds exactly its listed size; a file
// that does not arrive whole leaves nothing, nor do the folders this
// transfer made for it. At the end the window names what did not arrive.
class FileRecvDlg : public FileTransDlg
{
    Q_OBJECT
public:
    explicit FileRecvDlg(QWidget* parent = nullptr);
    ~FileRecvDlg() override;

    void SetPeerName(const QString& peerName);
    void SetSocket(QTcpSocket* socket, bool relay);

    QString TargetFolder() const { return targetFolder_; }
    // Open while the acceptance asks for the folder, else null.
    QFileDialog* FolderDialog() const { return folderDialog_; }
    // The names of the files (and list entries) that did not arrive, once
    // the transfer has ended.
    QStringList MissingNames() const;
    // The offer is waiting for acceptance.
    bool Offered() const { return phase_ == Phase::Offered; }
    void ShowStartFailure(const QString& text) override;

public slots:
    void OnButtonOpen();
    void OnButtonAccept();
    void OnSocketRecv();
    void OnSocketError(QAbstractSocket::SocketError error);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;
    bool HandleFrame(int command, const QByteArray& data) override;
    void OnProtocolError(const QString& why) override;
    void OnTransferStopped() override;

private:
    enum class Phase { Listing, Offered, Transferring, Ended };
    enum class Opened { Yes, Refused, Failed };

    void MakeOffer();
    void ShowOffer();
    // Asks for the folder when it must; empty when the acceptance stops.
    QString ChooseFolder(bool* stop);
    // Starts the next file; none left: the end. False once the transfer is over.
    bool StartNextFile();
    bool MakeItemFolder(FileTreeWidgetItem* item);
    Opened OpenItemFile(FileTreeWidgetItem* item);
    bool WriteChunk(const QByteArray& data);
    void FinishFile();
    // The item's place below the target; empty when a folder on the way is
    // a link or no folder, or the place would be outside the target.
    QString ItemPath(const FileTreeWidgetItem* item) const;
    bool AncestorMissing(const FileTreeWidgetItem* item) const;
    void MarkMissing(FileTreeWidgetItem* item);
    // The transfer cannot go on: what is partial goes, what is left is named.
    void EndTransfer();
    void RemoveTemporaryFile();
    void RemoveEmptyFolders();
    void ShowOutcome();
    void StoreAutoAccept();
    bool CloseFolderDialog();

    QPointer<QFileDialog> folderDialog_;
    Phase phase_ = Phase::Listing;
    bool listStarted_ = false;
    bool accepting_ = false;
    bool acceptOnShow_ = false;
    bool showOnUnlock_ = false;
    bool outcomeShown_ = false;
    // The temporary file's final place.
    QString finalPath_;
    QSet<int> missing_;
    // List entries whose parent was no folder listed before them.
    QStringList leftOut_;
    // The folders this transfer made, by item index, in the order made.
    QVector<QPair<int, QString>> madeFolders_;
};
