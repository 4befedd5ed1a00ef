#pragma once

#include <QWidget>

#include <functional>

class BannerWidget;
class QButtonGroup;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class RoomListDlg;
class TabCountButton;

// The main view switcher: two large toggle buttons over the organisation
// view and the chat room list, both kept for the whole run, with the
// advertisement banner at the bottom.
class ChangeViewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ChangeViewWidget(QWidget* parent = nullptr);

    // The tabs and the pane as wide as their words in this screen's pixels;
    // again after a pass that scaled the tree's minimums.
    void FitViewButtons();

    // The organisation view's place: a plain page until the organisation
    // view is built into it.
    QWidget* GetDepartmentView() const { return departmentView_; }
    RoomListDlg* GetRoomListDlg() const { return roomList_; }
    QWidget* PlacedView() const { return placedView_; }

    // The other view than the visible one, when both exist.
    void ToggleView();
    // The visible views' search fields take the focus with their text
    // selected, emptied first with clear.
    void FocusSearch(bool clear);
    // The visible view's search field, the room list's when both are
    // visible; null when none is.
    QLineEdit* CurrentSearchEdit() const;
    // Clears the search of the visible page when it holds non-blank text;
    // true when it did.
    bool ClearVisibleSearch();
    void RepaintViews();
    // RepaintViews, and the open chat windows too: colleagues' edition data changed.
    void RefreshUserViews();
    void ResetForLogout();
    void ShowBanner();
    void LoadVisiblePictures();
    // How often the views were asked for their visible rows' pictures.
    static int PictureLoads();
    // Milliseconds since the epoch for the picture throttle; empty restores the real clock.
    using Clock = std::function<qint64()>;
    static void SetClock(const Clock& clock);
    bool PictureTimerRunning() const { return pictureTimer_ != 0; }

    QPushButton* viewButton1_ = nullptr;
    TabCountButton* viewButton2_ = nullptr;
    BannerWidget* bannerWidget_ = nullptr;

public slots:
    void OnSelectView(int id);
    void OnLanguageChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetView(QWidget* view);
    void PaintViewButton(QPushButton* button, bool chat);
    void RestartPictureTimer();
    static QLineEdit* SearchEditOf(const QWidget* view);

    bool firstShow_ = true;
    QWidget* buttonGroupWidget_ = nullptr;
    QWidget* viewBaseWidget_ = nullptr;
    QVBoxLayout* viewBaseWidgetLayout_ = nullptr;
    QButtonGroup* viewButtonGroup_ = nullptr;
    QWidget* placedView_ = nullptr;
    QWidget* departmentView_ = nullptr;
    RoomListDlg* roomList_ = nullptr;
    int pictureTimer_ = 0;
    // Whether each tab's title was painted elided, for its tool tip.
    bool titleCut_[2] = { false, false };
};
