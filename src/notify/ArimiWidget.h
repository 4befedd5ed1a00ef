#pragma once

#include "api/records/event_records.h"
#include "api/records/notice_records.h"
#include "common/FetchGate.h"
#include "widgets/SearchGuide.h"

#include <QMap>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <memory>

class ArimiListWidget;
class ContextEdit;
class QAction;
class QActionGroup;
class QMenu;
class QSkinButton;
class Zentroapi;
class get_sso_token_Ret;
class get_system_notice_news_Ret;
class get_system_notice_search_Ret;
class get_system_notice_summary_Ret;
class get_system_notices_Ret;
class put_system_notice_Ret;
class put_system_notices_Ret;
class delete_system_notice_Ret;

// One category of the notification centre: its name, its entries in the
// category and settings menus, and its unread count.
struct NoticeCategoryEntry
{
    QString name;
    QAction* menuAction = nullptr;
    QAction* alarmAction = nullptr;
    int count = 0;
};

// The notification centre: one window per process, created hidden on first
// use and deleted at logout. It lists the service's system notices by
// category, read state and search, keeps the categories' unread counts for
// the badges, follows the notice events and opens a notice's link (the
// password pages signed on through a token).
class ArimiWidget : public QWidget
{
    Q_OBJECT
public:
    static ArimiWidget* instance();
    // The panel, when there is one.
    static ArimiWidget* existing();
    static void DestroyInstance();
    ~ArimiWidget() override;

    // Shown next to the screen point (left or right of it by "Minimode");
    // (0, 0) leaves it where it is. Kept on a screen and brought to the front.
    void ShowAt(int x, int y);
    // Asks the service for the unread counts per category: one request at a
    // time (FetchGate), what changes meanwhile with one more after it.
    void UpdateArimiBadge();
    int UnreadTotal() const { return unreadTotal_; }
    int ListMode() const { return listMode_; }
    int ReadFilter() const { return readFilter_; }
    quint64 Category() const { return category_; }
    // No request of the panel is on its way.
    bool IsIdle() const;

    static bool IsPasswordLink(const QString& link);
    void OpenSsoLink(const QString& link);
    // An action notice's link from the list or the toast: nothing for an
    // empty one, a password page signed on, any other through OpenUrl.
    static void OpenNoticeLink(const QString& link);

    void ReloadNotices();
    void RequestNewerNotices();
    void SearchNotices(const QString& text);

    void ReadNotice(quint64 notice);
    void UnreadNotice(quint64 notice);
    void DeleteNotice(quint64 notice);
    void DeleteNotices(quint64 category, int mode);
    void ReadNotices(quint64 category);

    // What the tests reach.
    ArimiListWidget* ListWidget() const { return arimiListWidget_; }
    ContextEdit* SearchEdit() const { return searchEdit_; }
    // The empty search field's hint: its place and how it fits there.
    QRect SearchHintRect() const;
    SearchGuide SearchHint() const;
    QSkinButton* FilterButton() const { return filterButton_; }
    QWidget* CategoryHeader() const { return categoryWidget_; }
    QMenu* FilterMenu() const { return filterMenu_; }
    QMenu* CategoryMenu() const { return categoryMenu_; }
    QMenu* SettingsMenu() const { return settingsMenu_; }
    QAction* ViewAllAction() const { return viewAllAction_; }
    QAction* ViewUnreadAction() const { return viewUnreadAction_; }
    QAction* ViewReadAction() const { return viewReadAction_; }
    QAction* ActionOnlyAction() const { return actionOnlyAction_; }
    QAction* AutoHideAction() const { return autoHideAction_; }
    QAction* AllAction() const { return allAction_; }
    const QMap<quint64, NoticeCategoryEntry>& Categories() const { return categories_; }
    // The header's hit areas as last painted.
    QRect ArrowArea() const { return arrowArea_; }
    QRect SettingsArea() const { return settingsArea_; }
    QRect DeleteAllArea() const { return deleteAllArea_; }
    QRect ReadAllArea() const { return readAllArea_; }
    QRect ClearButtonArea() const { return clearArea_; }

public slots:
    void RequestCategoryNotices();
    void OnFilterCategoryNotice();
    void OnEventNewNotice(const get_events_Ret::Event_Notice* e);
    void OnEventRemoveNotice(const get_events_Ret::Event_Notice* e);
    void OnEventReadNotice(const get_events_Ret::Event_Notice* e);
    void OnFilterButtonClicked();
    void OnFilterAllNotice();
    void OnFilterUnreadNotice();
    void OnFilterReadNotice();
    void OnFilterActionNotice();
    void OnAutoHideAlarm();
    void OnComboAllNoticeClicked();
    void OnSearchEditReturnPressed();
    void OnLoadPastNotices();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    explicit ArimiWidget(QWidget* parent = nullptr);
    void BuildForm();
    void BuildMenus();
    void OnFirstShow();
    void OnSearchTextChanged(const QString& text);
    void RefreshAfterFilterChange();
    // A first page or a search starts over: replies of what was asked
    // before are dropped unheard.
    void StartOver();
    void RequestNotices(int direction, qint64 base);
    void RequestSearchPage(qint64 base, const QString& query);
    bool CategoryHeaderEvent(QEvent* event);
    bool SearchEditEvent(QEvent* event);
    void PaintCategoryHeader();
    void OnHeaderRelease(const QPoint& position);
    int DisplayTypeFilter() const;

    static void _get_system_notices_finished_callback(void* self, get_system_notices_Ret* reply);
    static void _get_system_notice_search_finished_callback(void* self, get_system_notice_search_Ret* reply);
    bool SendBadgeRequest();
    static void _get_system_notice_news_finished_callback(void* self, get_system_notice_news_Ret* reply);
    static void _get_system_notice_summary_finished_callback(void* self,
                                                             get_system_notice_summary_Ret* reply);
    static void _get_sso_token_finished_callback(void* self, get_sso_token_Ret* reply);
    static void _put_system_notice_read_finished_callback(void* self, put_system_notice_Ret* reply);
    static void _put_system_notice_unread_finished_callback(void* self, put_system_notice_Ret* reply);
    static void _delete_system_notice_finished_callback(void* self, delete_system_notice_Ret* reply);
    static void _delete_system_notices_finished_callback(void* self, delete_system_notice_Ret* reply);
    static void _put_system_notices_finished_callback(void* self, put_system_notices_Ret* reply);

    QWidget* categoryWidget_ = nullptr;
    ContextEdit* searchEdit_ = nullptr;
    QSkinButton* filterButton_ = nullptr;
    ArimiListWidget* arimiListWidget_ = nullptr;
    bool firstShowPending_ = true;
    QAction* viewAllAction_ = nullptr;
    QAction* viewUnreadAction_ = nullptr;
    QAction* viewReadAction_ = nullptr;
    QAction* actionOnlyAction_ = nullptr;
    QAction* autoHideAction_ = nullptr;
    QMenu* filterMenu_ = nullptr;
    QAction* allAction_ = nullptr;
    QMenu* categoryMenu_ = nullptr;
    QMenu* settingsMenu_ = nullptr;
    QPixmap arrowPixmap_;
    QRect arrowArea_;
    QRect clearArea_;
    QPixmap clearPixmap_;
    QPixmap searchPixmap_;
    QPixmap settingsPixmaps_[3];
    QRect settingsArea_;
    QPixmap deleteAllPixmaps_[3];
    QRect deleteAllArea_;
    QPixmap readAllPixmaps_[3];
    QRect readAllArea_;
    int unreadTotal_ = 0;
    QString allText_;
    QString savedPlaceholder_;
    QMap<quint64, NoticeCategoryEntry> categories_;
    quint64 category_ = 0;
    int readFilter_ = -1;
    int listMode_ = 0;
    bool closingForGood_ = false;
    bool clearPressed_ = false;
    QString composition_;
    // Marks, deletes, the summary and the sign-on token.
    std::unique_ptr<Zentroapi> api_;
    FetchGate badgeGate_ { this, [this](const FetchGate::Key&) { return SendBadgeRequest(); } };
    // The list's pages and searches, cancelled when the list starts over.
    std::unique_ptr<Zentroapi> listApi_;
};
