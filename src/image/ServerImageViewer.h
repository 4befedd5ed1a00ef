#pragma once

#include "api/records/file_records.h"

#include <QVector>
#include <QWidget>

class QLabel;
class QPushButton;

// The viewer of a list of the service's files, one at a time with the
// previous and next ones a click or an arrow key away. This build shows the
// picture the image cache already holds (the thumbnail the opener showed),
// else the file's name; fetching the original is left to the full viewer.
class ServerImageViewer : public QWidget
{
    Q_OBJECT
public:
    explicit ServerImageViewer(QWidget* parent = nullptr);

    // Takes the list and shows current; nothing for an empty list. A current
    // file not in the list shows the first.
    void SetFiles(qint64 team, const QVector<file_info>& files, const file_info& current);

    qint64 Team() const { return team_; }
    const QVector<file_info>& Files() const { return files_; }
    int CurrentIndex() const { return index_; }
    QLabel* Picture() const { return picture_; }
    QPushButton* PreviousButton() const { return previous_; }
    QPushButton* NextButton() const { return next_; }

public slots:
    void ShowPrevious();
    void ShowNext();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The window title once the shown file changed.
    virtual void UpdateTitle();

private:
    void ShowCurrent();

    qint64 team_ = 0;
    QVector<file_info> files_;
    int index_ = -1;
    QLabel* picture_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
};
