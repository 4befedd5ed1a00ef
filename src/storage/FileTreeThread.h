#pragma once

#include <QStringList>
#include <QThread>

#include <atomic>

class FileTreeList;

// The send window's worker: collects the chosen paths and everything below
// them into the window's file list, off the GUI thread. The window reads
// the list only after sig_FileTreeThreadFinish.
class FileTreeThread : public QThread
{
    Q_OBJECT
public:
    explicit FileTreeThread(QObject* parent = nullptr);
    ~FileTreeThread() override;

    // The list to fill and the paths, in their order; before start.
    void SetFiles(FileTreeList* list, const QStringList& paths);
    // Ends the walk at the next entry; the list is left as it stands.
    void RequestStop() { stop_ = true; }

signals:
    void sig_FileTreeThreadFinish(int value);

protected:
    void run() override;

private:
    FileTreeList* list_ = nullptr;
    QStringList paths_;
    std::atomic<bool> stop_ { false };
};
