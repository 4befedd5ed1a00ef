/*
 * Walks the paths in order on the worker thread and signals at the end, even after a stop.
 */
#include "storage/FileTreeThread.h"

#include "storage/FileTreeList.h"

FileTreeThread::FileTreeThread(QObject* parent) : QThread(parent) { }

FileTreeThread::~FileTreeThread()
{
    // Destroying a running QThread is fatal, so the walk is stopped and awaited.
    RequestStop();
    wait();
}

void FileTreeThread::SetFiles(FileTreeList* list, const QStringList& paths)
{
    list_ = list;
    paths_ = paths;
}

void FileTreeThread::run()
{
    if (list_) {
        for (const QString& path : paths_) {
            if (stop_)
                break;
            list_->AddPath(path, 0, 0, &stop_);
        }
    }
    emit sig_FileTreeThreadFinish(0);
}
