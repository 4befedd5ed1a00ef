#pragma once

#include "api/records/file_records.h"

#include <QDialog>
#include <QVector>

class QLabel;

// The window that forwards files to a group feed or a chat room of a team.
// This build lists the files; choosing the target is not built yet.
class FileForwardDlg : public QDialog
{
    Q_OBJECT
public:
    explicit FileForwardDlg(qint64 team, QWidget* parent = nullptr);

    // Replaces the files to forward.
    void SetFiles(const QVector<file_info>& files);
    const QVector<file_info>& Files() const { return files_; }
    qint64 Team() const { return team_; }

private:
    qint64 team_ = 0;
    QVector<file_info> files_;
    QLabel* label_ = nullptr;
};
