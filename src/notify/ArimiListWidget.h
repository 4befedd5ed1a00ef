#pragma once

#include "api/records/event_records.h"
#include "api/records/notice_records.h"
#include "widgets/ResizeLayoutGuard.h"
#include "widgets/ScrollListWidget.h"

class ArimiListItem;
class ArimiListItemDelegate;
class ArimiWidget;
class QAction;

// The notification centre's list of notices. It makes no service call: it
// paints the rows, offers the row menu and asks before bulk changes, and
// tells the panel what the user wants through its signals; the panel
// changes the rows once the service agreed. Paging is the panel's, on the
// base's sig_scrollEnd.
class ArimiListWidget : public ScrollListWidget
{
    Q_OBJECT
public:
    explicit ArimiListWidget(QWidget* parent = nullptr);
    ~ArimiListWidget() override;

    // Added unless the list holds one category and this is another.
    void AppendNotice(const system_notice_info& notice);
    void PrependNotice(const system_notice_info& notice);
    qint64 FirstNoticeId() const;
    qint64 LastNoticeId() const;
    void SetCategory(const quint64& category) { category_ = category; }
    quint64 CategoryId() const { return category_; }
    void SetKeyword(const QString& keyword) { keyword_ = keyword; }
    // The keyword while the panel shows search results, else empty.
    QString SearchKeyword() const;

    // The first row of the id changes, after sig_updateArimiBadge.
    void MarkNoticeRead(const quint64& notice);
    void MarkNoticeUnread(const quint64& notice);
    void MarkNoticeReadByEvent(const get_events_Ret::Event_Notice* e);
    // Takes the first row of the id out (the caller owns it); null for none.
    ArimiListItem* RemoveNoticeByEvent(const get_events_Ret::Event_Notice* e);
    // Takes out and deletes the first row of the id; false for none.
    bool RemoveNotice(qint64 notice);

    ArimiListItem* ItemAt(int row) const;
    ArimiListItem* FindNotice(qint64 notice) const;
    ArimiListItemDelegate* Delegate() const { return delegate_; }
    // The row menu's entries for a row of this read state under the
    // panel's read filter, in order; null entries are separators.
    QList<QAction*> MenuEntries(bool rowRead, int readFilter) const;
    // The index of the link a notice opens: the accepted server address's,
    // the first link while no address list chose one.
    static int LinkIndex();

signals:
    void sig_deleteNotices(quint64 category, int mode);
    void sig_deleteNotice(quint64 notice);
    void sig_readNotice(quint64 notice);
    void sig_unreadNotice(quint64 notice);
    void sig_readNotices(quint64 category);
    void sig_updateArimiBadge();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnArimiListItemClicked(QListWidgetItem* item);
    void OnArimiListItemDoubleClicked(QListWidgetItem* item);

private:
    ArimiWidget* Panel() const;
    int RowOf(qint64 notice) const;
    bool SetRowRead(qint64 notice, bool read);
    bool Confirm(const QString& text);
    ArimiListItem* TakeRow(int row);

    quint64 category_ = 0;
    QString keyword_;
    QAction* readAction_ = nullptr;
    QAction* unreadAction_ = nullptr;
    QAction* deleteReadAction_ = nullptr;
    QAction* deleteAllAction_ = nullptr;
    QAction* deleteUnreadAction_ = nullptr;
    QAction* readAllAction_ = nullptr;
    ArimiListItemDelegate* delegate_ = nullptr;
    ResizeLayoutGuard resizeLayout_;
};
