/*
 * Declares the search dialog that DepartmentDlg::ShowColleagueSearch creates, fills through Init
 * and then shows. The request in use is kept in searchArg, a reply comes back through the static
 * OnSearchReply, and a chosen record leaves by sig_selectUser or sig_selectDepartment. Whether a
 * request is running is read from one pointer, progressDlg.
 */
#pragma once

#include "api/records/org_records.h"
#include "api/records/search_records.h"
#include "api/records/server_records.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QModelIndex>
#include <QPointer>
#include <QVector>

class ColleagueSearchTree;
class DepartmentTree;
class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QHBoxLayout;
class QProgressDialog;
class QSkinButton;
class QSkinRadioButton;
class QTreeWidgetItem;
class QVBoxLayout;
class SearchEdit;
class Zentroapi;

// "Colleague Detail Search": searches one team's colleagues and departments
// on the service by a condition (which fields the text is matched against),
// optionally within one division and one company, in pages of 200 records;
// scrolling to the end fetches the next page. Choosing a row hands a copy of
// its record to the opener and closes the dialog. Non-modal; the openers
// set Qt::WA_DeleteOnClose.
class ColleagueSearchDlg : public QDialog
{
    Q_OBJECT
public:
    explicit ColleagueSearchDlg(QWidget* parent = nullptr);
    ~ColleagueSearchDlg() override;

    // Comes before show(), so that the filters and the text are in place when the window appears.
    // divisionIds may be empty: the department panel passes no divisions in edition 4.
    bool Init(DepartmentTree* tree, const QString& text, const QVector<qint64>& divisionIds,
              const QVector<search_company_info>& companies);

    // Filtered records take hidden rows in the result list, so its row count can serve as the next
    // offset: after one full page it holds 200 rows and the next page starts at record 200.
    static constexpr int PageSize = 200;

    // Its child widgets, for tests.
    SearchEdit* SearchField() const { return searchEdit_; }
    ColleagueSearchTree* ResultList() const { return treeWidget_; }
    QSkinButton* SearchButton() const { return searchButton_; }
    QSkinButton* SelectButton() const { return selectButton_; }
    QButtonGroup* ConditionGroup() const { return conditionButtonGroup_; }
    QButtonGroup* DivisionGroup() const { return divisionGroup; }
    QButtonGroup* CompanyGroup() const { return companyGroup; }
    QWidget* DivisionWidget() const { return divisionWidget_; }
    QWidget* CompanyWidget() const { return companyWidget_; }
    // Points at a member, so the pointer must not be deleted and ends with the dialog.
    QMenu* ContextMenu() { return &contextMenu; }
    const post_search_Arg& SearchArg() const { return searchArg; }
    // There is no separate busy flag: the progress box existing is the busy state, so whatever
    // removes the box must also clear the pointer.
    bool IsBusy() const { return progressDlg != nullptr; }
    QList<QAbstractButton*> ConditionButtons() const;

    // Process-wide: the last closed dialog's geometry and column widths.
    static QByteArray savedGeometry;

    // Static with an untyped first argument, the same shape as the reply callbacks of
    // DepartmentDlg: a plain function plus the object it belongs to.
    static void OnSearchReply(void* dialog, post_search_Ret* reply);

signals:
    // The record travels by value, so receivers keep a valid copy although the dialog and its rows
    // are deleted on close.
    void sig_selectUser(user_info userInfo);
    void sig_selectDepartment(department_info departmentInfo);

public slots:
    void Search(const QString& text, bool nextPage);
    void SelectItem(QTreeWidgetItem* item);
    void ShowContextMenu(const QPoint& globalPos);
    void LoadVisiblePhotos(const QModelIndex& first, const QModelIndex& last);
    void FocusSearchEdit();
    void FocusResultList();
    // Public here because the opener's close handler calls reject() from outside, which ends the
    // dialog the same way as Escape does.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupUi();
    void RetranslateUi();
    void OnSearchResult(qint64 team, const QVector<department_info>& departments, const QVector<user_info>& users);
    void FillSearchCondition();
    void FillDepartmentFilter();
    void FillCompanyFilter();
    void SetBusy(bool busy);
    void ShowBusy();
    void CloseBusy();
    void UpdateGuideText(QAbstractButton* button);
    QButtonGroup* FillFilter(QWidget* box, const QStringList& names, const QList<QVariant>& values,
                             const char* property);
    qint64 TeamId() const;

    // A QPointer, since the tree belongs to the opener: it turns null if the tree is destroyed
    // first, so test it before use.
    QPointer<DepartmentTree> sourceTree;
    QString lastQuery;
    Zentroapi* api = nullptr;
    bool firstShow = true;
    bool filtersChanged = false;
    QProgressDialog* progressDlg = nullptr; // cleared by its destroyed
    QButtonGroup* divisionGroup = nullptr;
    QButtonGroup* companyGroup = nullptr;
    // The menu and its actions are members, not heap objects. Clearing the menu takes the actions
    // out without deleting them, so they can be added again for the next row.
    QMenu contextMenu;
    QAction chatAction;
    QAction noteAction;
    QAction hotlineAction;
    QAction mobileAction;
    QAction profileAction;
    post_search_Arg searchArg;

    // The form.
    QVBoxLayout* verticalLayout_ = nullptr;
    QWidget* conditionWidget_ = nullptr;
    QWidget* conditionBoxWidget_ = nullptr;
    QWidget* conditionButtonWidget_ = nullptr;
    QWidget* conditionSearchWidget_ = nullptr;
    QButtonGroup* conditionButtonGroup_ = nullptr;
    QSkinRadioButton* allButton_ = nullptr;
    QSkinRadioButton* nameButton_ = nullptr;
    QSkinRadioButton* departmentButton_ = nullptr;
    QSkinRadioButton* phoneButton_ = nullptr;
    QSkinRadioButton* mobileButton_ = nullptr;
    QSkinRadioButton* dutyButton_ = nullptr;
    QSkinRadioButton* messageButton_ = nullptr;
    QSkinRadioButton* extra1Button_ = nullptr;
    QSkinRadioButton* extra2Button_ = nullptr;
    QSkinRadioButton* extra3Button_ = nullptr;
    SearchEdit* searchEdit_ = nullptr;
    QSkinButton* searchButton_ = nullptr;
    QWidget* divisionWidget_ = nullptr;
    QWidget* divisionBoxWidget_ = nullptr;
    QWidget* companyWidget_ = nullptr;
    QWidget* companyBoxWidget_ = nullptr;
    QWidget* resultWidget_ = nullptr;
    ColleagueSearchTree* treeWidget_ = nullptr;
    QHBoxLayout* buttonLayout_ = nullptr;
    QSkinButton* selectButton_ = nullptr;
    QSkinButton* closeButton_ = nullptr;
};
