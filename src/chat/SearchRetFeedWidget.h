#pragma once

#include "chat/SearchRetPane.h"

#include <QString>
#include <QVector>

class FeedDetailView;
class QModelIndex;
class SearchRetFeedList;
class TeamComboBox;
class get_feed_search_Ret;
class get_feed_summary_Ret;
struct feedgroups_info;

// The "Groups" pane of the global search window: searches the posts of one
// team's group feeds (all of them or the group chosen in the box), opens a
// post by "#" and its number, and shows the current hit in a post view.
class SearchRetFeedWidget : public SearchRetPane
{
    Q_OBJECT
public:
    explicit SearchRetFeedWidget(QWidget* parent = nullptr);

    void SetTeamGroups(qint64 team, const QVector<feedgroups_info>& groups, qint64 group);
    // text is already trimmed.
    void Search(const QString& text);

    // The post number of a "#" query; false when the text is to be searched
    // as plain words (letters, a sign, parentheses, out of range).
    static bool ParsePostNumber(const QString& text, qint64* number);

    SearchRetFeedList* ResultList() const { return retList_; }
    TeamComboBox* GroupBox() const { return teamCombo_; }
    FeedDetailView* DetailView() const;
    bool MessageShown() const { return messageShown_; }
    QString Message() const { return message_; }
    // The team tag of the bar: the embedded post's team name when that is
    // not the current team; empty otherwise.
    QString TeamTagText() const;

public slots:
    void OnCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void OnListScrollStop(const QModelIndex& first, const QModelIndex& last);
    void OnListScrollEnd();
    void OnTeamComboChanged(int index);
    void OnLinkButtonClicked();
    void OnFeedDetailViewComplete();
    void OnClear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowDetail(QListWidgetItem* item) override;
    QListWidget* Hits() const override;

private:
    static void _get_feed_search_finished_callback(void* self, get_feed_search_Ret* record);
    static void _get_feed_summary_finished_callback(void* self, get_feed_summary_Ret* record);
    void OnFeedSearchReply(const get_feed_search_Ret& record);
    void OnFeedSummaryReply(const get_feed_summary_Ret& record, qint64 feed);
    void AppendResults(const get_feed_search_Ret& record);
    void ShowMessageLater(const QString& text);
    feedgroups_info CurrentGroup() const;
    void PaintGroupBar();

    QWidget* comboWidget_ = nullptr;
    TeamComboBox* teamCombo_ = nullptr;
    SearchRetFeedList* retList_ = nullptr;
    bool messageShown_ = false;
    QString message_;
};
