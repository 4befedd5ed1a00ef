#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QVector>
#include <QWidget>

class QListWidget;
class QListWidgetItem;

// A frameless pop-up offering a grid of round pictures; a double click on
// one reports its key and hides the pop-up. Closing, Esc and the loss of
// activation only hide it, so its owner shows the same pop-up again.
class ImagePickWidget : public QWidget
{
    Q_OBJECT
public:
    struct Entry
    {
        QString key;
        QImage image;
    };

    explicit ImagePickWidget(QWidget* parent = nullptr);

    // Appends one cell per entry (the cells already there stay).
    void SetImages(const QString& title, const QVector<Entry>& entries);
    QString Title() const { return title_; }
    QListWidget* ImageList() const { return imageList_; }

signals:
    void sig_PixmapSelected(QString key);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnItemDoubleClicked(QListWidgetItem* item);

    QListWidget* imageList_ = nullptr;
    QString title_;
    QPoint dragStart_;
};
