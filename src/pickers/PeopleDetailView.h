#pragma once

#include "api/Zentroapi.h"
#include "api/records/feed_records.h"
#include "api/records/note_records.h"
#include "people/people_row_info.h"

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QVector>

class PeopleListWidget;
class QButtonGroup;
class QPushButton;
class SearchEdit;

// The pop-up list of the people of a work item (readers, recipients,
// likers, attendees, voters): one list, or two under tab buttons, with a
// name search. The opener fills it through one setter before show; the rows
// are built at the first show. A click on an avatar opens the profile.
//
// The rows in view get their avatars through the pop-up's own client when
// a list stops scrolling. The queue of ranges waiting for that belongs to
// the pop-up, so a pop-up never drains ranges of one already gone.
class PeopleDetailView : public QDialog
{
    Q_OBJECT
public:
    explicit PeopleDetailView(qint64 teamId, QWidget* parent = nullptr);
    ~PeopleDetailView() override;

    void SetUserList(const QList<people_info>& first, const QList<people_info>& second, bool withTime);
    void SetNoteUsers(const QVector<note_user_info>& first, const QVector<note_user_info>& second);
    // Readers in their order; non-readers by name.
    void SetNoteReadLists(const QVector<note_user_info>& readers, const QVector<note_user_info>& nonReaders);
    void SetEntries(const QList<people_row_info>& first, const QList<people_row_info>& second);
    void SetFirstTabText(const QString& text);
    void SetSecondTabText(const QString& text);
    void SetCurrentTab(int tab);
    void SetViewMode(bool tabsShown);

    // Parts, for tests.
    int CurrentTab() const { return currentTab_; }
    const QList<people_row_info>& FirstEntries() const { return firstEntries_; }
    const QList<people_row_info>& SecondEntries() const { return secondEntries_; }
    PeopleListWidget* FirstList() const { return peopleList1_; }
    PeopleListWidget* SecondList() const { return peopleList2_; }
    QPushButton* FirstButton() const { return button1_; }
    QPushButton* SecondButton() const { return button2_; }
    QWidget* TabHeader() const { return header_; }
    SearchEdit* SearchField() const { return searchEdit_; }
    Zentroapi& Client() { return api_; }

public slots:
    void OnUserIconClicked(const QModelIndex& index);
    void OnListScrollStop(const QModelIndex& firstIndex, const QModelIndex& lastIndex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupForm();
    void ShowTab(int tab);
    void FillLists();
    void ApplySearch();
    PeopleListWidget* CurrentList() const;

    bool firstShow_ = true;
    QList<people_row_info> firstEntries_;
    QList<people_row_info> secondEntries_;
    qint64 teamId_ = 0;
    int currentTab_ = 0;
    Zentroapi api_;
    QList<QPair<QPersistentModelIndex, QPersistentModelIndex>> scrollQueue_;
    bool loadingAvatars_ = false;

    QWidget* header_ = nullptr;
    QPushButton* button1_ = nullptr;
    QPushButton* button2_ = nullptr;
    QButtonGroup* buttonGroup_ = nullptr;
    QWidget* searchWidget_ = nullptr;
    SearchEdit* searchEdit_ = nullptr;
    PeopleListWidget* peopleList1_ = nullptr;
    PeopleListWidget* peopleList2_ = nullptr;
};
