#pragma once

#include "notify/WaitCursor.h"

#include <QFont>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

class FeedDetailView;
class QListWidgetItem;
class QModelIndex;
class QSkinButton;
class QSplitter;
class QVBoxLayout;
class SearchRetFeedList;
class TeamComboBox;
class Zentroapi;
class get_feed_search_Ret;
class get_feed_summary_Ret;
struct feedgroups_info;

// The "Groups" pane of the global search window: searches the posts of one
// team's group feeds (all of them or the group chosen in the box), opens a
// post by "#" and its number, and shows the current hit in a post view.
class SearchRetFeedWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SearchRetFeedWidget(QWidget* parent = nullptr);
    ~SearchRetFeedWidget() override;

    void SetTeamGroups(qint64 team, const QVector<feedgroups_info>& groups, qint64 group);
    // text is already trimmed.
    void Search(const QString& text);

    // The post number of a "#" query; false when the text is to be searched
    // as plain words (letters, a sign, parentheses, out of range).
    static bool ParsePostNumber(const QString& text, qint64* number);

    SearchRetFeedList* ResultList() const { return retList_; }
    TeamComboBox* GroupBox() const { return teamCombo_; }
    FeedDetailView* DetailView() const;
    QWidget* GroupBar() const { return feedGroupInfoWidget_; }
    QSkinButton* LinkButton() const { return linkButton_; }
    Zentroapi* Client() const { return api_; }
    bool MessageShown() const { return messageShown_; }
    QString Message() const { return message_; }
    bool WaitCursorActive() const { return waitCursor_.IsActive(); }
    // The team tag of the bar: the embedded post's team name when that is
    // not the current team; empty otherwise.
    QString TeamTagText() const;

public slots:
    void OnCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void OnListScrollStop(const QModelIndex& first, const QModelIndex& last);
    void OnListScrollEnd();
    void OnTeamComboChanged(int index);
    void OnLinkButtonClicked();
    void OnDestroyedFeedDetailView(QObject* object);
    void OnFeedDetailViewComplete();
    void OnClear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    static void _get_feed_search_finished_callback(void* self, get_feed_search_Ret* record);
    static void _get_feed_summary_finished_callback(void* self, get_feed_summary_Ret* record);
    void OnFeedSearchReply(const get_feed_search_Ret& record);
    void OnFeedSummaryReply(const get_feed_summary_Ret& record, qint64 feed);
    void AppendResults(const get_feed_search_Ret& record);
    void ShowFeedDetail(QListWidgetItem* item);
    void CloseDetail();
    void ShowMessageLater(const QString& text);
    feedgroups_info CurrentGroup() const;
    void PaintGroupBar();

    QSplitter* splitter_ = nullptr;
    QWidget* searchRetWidget_ = nullptr;
    QWidget* comboWidget_ = nullptr;
    TeamComboBox* teamCombo_ = nullptr;
    SearchRetFeedList* retList_ = nullptr;
    QWidget* searchDetailWidget_ = nullptr;
    QWidget* feedGroupInfoWidget_ = nullptr;
    QSkinButton* linkButton_ = nullptr;
    QWidget* detailViewWidget_ = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QPointer<QWidget> detail_; // the FeedDetailView
    Zentroapi* api_ = nullptr;
    // Pictures go apart: a pending picture neither blocks a search nor is
    // lost when hiding cancels the searches.
    Zentroapi* pictureApi_ = nullptr;
    bool firstShow_ = true;
    bool messageShown_ = false;
    QString message_;
    int timerId_ = 0;
    QFont barFont_;
    WaitCursor waitCursor_ { true };
};
