#pragma once

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QListWidget;
class PopupKeyboardKeeper;
class QListWidgetItem;
class QPushButton;
class QScrollArea;

// The emoticon pop-up: one album (a subfolder of the program's
// "image/custom" folder) at a time as a grid of pictures, switched by a
// scrollable row of album tabs. A double click reports the picture's file
// and hides the pop-up. Like the emoji pop-up it never takes the keyboard
// (PopupKeyboardKeeper): typing goes on in the window it serves, Esc there
// closes it, and another window becoming active hides it (the albums stay
// loaded for the next show).
class EmoticonPickWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxAlbums = 50;

    explicit EmoticonPickWidget(QWidget* parent = nullptr);
    ~EmoticonPickWidget() override;

    // Where the albums are read from at the first show; the program's
    // "image/custom" folder unless changed before that.
    QString albumFolder;

    const QList<QPushButton*>& AlbumTabs() const { return albumTabs_; }
    QPushButton* CheckedTab() const;
    // The control that opens it; its window is the one the pop-up serves.
    // Without one, the window active when it is shown.
    void SetOpener(QWidget* opener);
    // The name of the shown album, as painted in the title area.
    QString Title() const;
    // The cell of the QB thumbnail strip for "qb_1" to "qb_8"; null otherwise.
    QPixmap AlbumThumbnail(const QString& folderName);

signals:
    void sig_EmoticonPixmap(QString filePath);

private slots:
    void OnTabKey();
    void OnTabButtonClicked();
    void OnListItemDoubleClicked(QListWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupForm();
    bool LoadAlbums(const QString& folder);
    QListWidget* CreateAlbumList(QWidget* parent);
    QPushButton* CreateAlbumTab(QWidget* parent, QListWidget* list, const QString& name, bool builtIn,
                                const QString& path);
    void FillAlbumList(QListWidget* list, const QString& folder);
    void PaintTab(QPushButton* tab);

    QWidget* listWidget_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    QWidget* tabWidget_ = nullptr;
    PopupKeyboardKeeper* keeper_ = nullptr;

    bool firstShow_ = true;
    QPoint pressPos_;
    QButtonGroup* tabGroup_ = nullptr;
    QList<QPushButton*> albumTabs_;
    QPixmap thumbnails_[8];
};
