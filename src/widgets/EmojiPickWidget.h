#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QListWidget;
class QListWidgetItem;
class PopupKeyboardKeeper;
class QSkinButton;

// The emoji pop-up: seven categories, each an icon list filled from the
// image cache the first time it is shown, switched by a row of buttons at
// the bottom. A click inserts an emoji and keeps the pop-up open. It never
// takes the keyboard (PopupKeyboardKeeper): the window it was opened from
// stays active, so typing goes on in its editor and its button can close the
// pop-up again. Esc in that window, or another window becoming active,
// closes it. Dragged by its title area.
class EmojiPickWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CategoryCount = 7;

    explicit EmojiPickWidget(QWidget* parent = nullptr);
    ~EmojiPickWidget() override;

    // The control that opens it; its window is the one the pop-up serves.
    // Without one, the window active when it is shown.
    void SetOpener(QWidget* opener);

    QString Title() const { return title_; }
    QListWidget* CategoryList(int category) const;
    QSkinButton* CategoryButton(int category) const;
    // The shown category, 0 when none is shown.
    int ShownCategory() const;

    static const QColor MarkerColor;

signals:
    void sig_InsertEmojiPixmap(uint unicode);

public slots:
    void OnButton1() { ShowCategory(1); }
    void OnButton2() { ShowCategory(2); }
    void OnButton3() { ShowCategory(3); }
    void OnButton4() { ShowCategory(4); }
    void OnButton5() { ShowCategory(5); }
    void OnButton6() { ShowCategory(6); }
    void OnButton7() { ShowCategory(7); }
    void OnTabKey();

private slots:
    void OnListItemClicked(QListWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupForm();
    void ShowCategory(int category);
    void FillCategoryList(int category, QListWidget* list);
    void UpdateCategoryButtons();

    QWidget* listWidget_ = nullptr;
    QListWidget* iconLists_[CategoryCount] = {};
    QWidget* tabWidget_ = nullptr;
    QSkinButton* emojiButtons_[CategoryCount] = {};
    QButtonGroup* buttonGroup_ = nullptr;

    PopupKeyboardKeeper* keeper_ = nullptr;
    QPoint pressPos_;
    bool firstShow_ = true;
    QString title_;
};
