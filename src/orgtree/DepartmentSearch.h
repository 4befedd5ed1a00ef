#pragma once

#include "api/records/org_records.h"
#include "orgtree/DepartmentTreeItemKey.h"

#include <QModelIndex>
#include <QObject>
#include <QPair>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QVector>

#include <functional>

class DepartmentTree;
class QListWidgetItem;
class QTreeWidgetItem;
class QuickChatListWidget;
class SearchEdit;
class Zentroapi;
class get_user_team_Ret;

// The colleague search over an organisation tree, shared by the organisation
// panel and the member picker: the keys of the search field, the search of
// the favourites and of the service with its floating result list, the
// photos of the result rows, moving the tree to a picked result and "Go to
// my department".
//
// The tree's loads and the service search wait in nested event loops, and so
// do the message boxes; the host may be closed or deleted meanwhile (Escape,
// logout). After each wait the search checks that it still exists, and each
// of its three entry points (Return, a pick, a scroll stop) returns at once
// while an earlier call of the same one is still running. Result rows hold
// the keys of their tree rows, never the rows, which the tree may rebuild.
class DepartmentSearch : public QObject
{
    Q_OBJECT
public:
    // host: the window the result list floats in and message boxes belong
    // to; under: the widget whose left edge and width the list takes (the
    // list's top is the search field's bottom); api: the host's client for
    // "Go to my department" and the photos. lastMyDepartmentRun: the host's
    // process-wide time of the last accepted "Go to my department".
    DepartmentSearch(QWidget* host, SearchEdit* edit, QWidget* under, DepartmentTree* tree, Zentroapi* api,
                     qint64* lastMyDepartmentRun);
    ~DepartmentSearch() override;

    static constexpr int MyDepartmentGapMs = 1500;

    // Milliseconds since the epoch, read by "Go to my department" and the
    // organisation panel's save delay. Tests put their own in; an empty one
    // puts the system clock back.
    using Clock = std::function<qint64()>;
    static void SetClock(const Clock& clock);
    static qint64 Now();

    // One state of the strip of the search bar's small buttons
    // ("btn_contact.png", 99 x 24 a state row at 96 dpi): the row at top.
    static QPixmap ContactButtonStrip(int top);
    // The search field's guide text, worded once into cache; the standard
    // edition names the fields it searches. The organisation panel's words.
    static QString SearchFieldText(QString& cache);
    // Its shorter wording, for a field too small for the fields' names.
    static QString ShortSearchFieldText();

    QuickChatListWidget* ResultList() const { return list_; }
    SearchEdit* Edit() const { return edit_; }

    // The host's own way of taking a picked row before it is selected; true
    // when it took it (the organisation panel may start a chat instead).
    std::function<bool(QTreeWidgetItem* item)> takeItem;
    // A picked department is checked too (the QB edition's picker).
    bool checkPickedDepartments = false;
    // A picked person is ticked too (the member picker): Return or a double
    // click on a hit adds the person.
    bool checkPickedUsers = false;

    // The search field's events; true when one was consumed.
    bool FilterSearchEdit(QEvent* event);
    void HideList();
    // Empties and hides the list; false when it was not showing.
    bool CloseList();

    // Enter in the field (deferred by the host's 1 ms timer).
    void OnReturnPressed();
    void Search(const QString& text);
    void OnScrollStop(const QModelIndex& first, const QModelIndex& last);
    void OnItemSelected(QListWidgetItem* item);
    void SelectUser(const user_info& user);
    void SelectDepartment(const department_info& department, bool expand, bool check);
    void SelectTreeItem(QTreeWidgetItem* item);
    void GoToMyDepartment();

    static void _get_user_team_finished_callback(void* search, get_user_team_Ret* reply);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadResultPhotos();
    // Ticks the row when it is a person with a check box (checkPickedUsers).
    void TickPerson(QTreeWidgetItem* item);
    // The tree moved to the department of the signed-in user's record.
    void GoToDepartmentOf(const user_info& user);

    QWidget* host_ = nullptr;
    SearchEdit* edit_ = nullptr;
    QWidget* under_ = nullptr;
    DepartmentTree* tree_ = nullptr;
    Zentroapi* api_ = nullptr;
    qint64* lastMyDepartmentRun_ = nullptr;
    QuickChatListWidget* list_ = nullptr;
    bool searchRunning_ = false;
    bool pickRunning_ = false;
    bool photosRunning_ = false;
    QVector<QPair<QPersistentModelIndex, QPersistentModelIndex>> photoQueue_;
};
