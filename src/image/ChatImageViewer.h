#pragma once

#include "api/records/file_records.h"

#include <QVector>
#include <QWidget>

class QLabel;

// The viewer of a chat room's images. This build shows the chosen file's
// name under the room's title; the room's image list holds that file.
class ChatImageViewer : public QWidget
{
    Q_OBJECT
public:
    explicit ChatImageViewer(QWidget* parent = nullptr);

    // Shows the file and takes the room's image list around it.
    void SetFile(qint64 team, const QString& title, const file_info& file);
    qint64 Team() const { return team_; }
    const file_info& File() const { return file_; }
    const QVector<file_info>& Images() const { return images_; }

public slots:
    // Reloads the room's image list.
    void OnUpdateImageList();

private:
    qint64 team_ = 0;
    file_info file_;
    QVector<file_info> images_;
    QLabel* label_ = nullptr;
};
