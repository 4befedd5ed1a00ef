#pragma once

#include "api/Zentroapi.h"

#include <QDialog>
#include <QString>

class QLabel;
class QTreeWidgetItem;
class QWidget;
class SearchEdit;
class VoteBoxListWidget;
class get_vote_box_Ret;

// The search of one team's votes of every status by a keyword of two or
// more characters, newest created first, a page at a time as the user
// scrolls; the keyword is highlighted in the titles and a double-click opens
// the vote.
class VoteSearchDlg : public QDialog
{
    Q_OBJECT
public:
    explicit VoteSearchDlg(qint64 team, QWidget* parent = nullptr);

    qint64 TeamId() const { return teamId; }
    QString Query() const { return query; }
    SearchEdit* SearchField() const { return searchEdit_; }
    VoteBoxListWidget* ListWidget() const { return listWidget_; }
    QLabel* Message() const { return msg_; }

public slots:
    void OnTreeScrollEnd();
    void OnListItemActivated(QTreeWidgetItem* item, int column);

private:
    void BuildForm();
    void Search();
    void RequestResults();
    static void OnSearchResult(void* self, get_vote_box_Ret* record);
    void ShowMessage(const QString& text);
    void FocusSearchEdit();

    qint64 teamId = 0;
    Zentroapi api;
    QString query;

    QWidget* topWidget_ = nullptr;
    SearchEdit* searchEdit_ = nullptr;
    VoteBoxListWidget* listWidget_ = nullptr;
    QLabel* msg_ = nullptr;
};
