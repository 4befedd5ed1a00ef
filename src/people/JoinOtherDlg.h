#pragma once

#include <QDialog>
#include <QList>
#include <QVector>

class DepartmentTree;
class JoinList;
class JoinListItem;
class QPushButton;
class QSkinButton;
class QTreeWidgetItem;
struct join_user_info;

// The picker of colleagues of one team: the team's organisation tree with
// check boxes on the left, the chosen people on the right. Checking a
// person adds them, checking a department adds everyone below it. Apply
// ends with 1024 (or, with applyBySignal, reports the ids and waits for
// sig_Done); Close ends with 0x400000, Escape with 0. The picker sets no
// upper limit: callers check their own after Apply.
class JoinOtherDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ApplyResult = 1024;
    static constexpr int CloseResult = 0x400000;

    explicit JoinOtherDlg(qint64 teamId, QWidget* parent = nullptr);
    ~JoinOtherDlg() override;

    // Both before the dialog is shown.
    void SetApplyBySignal(bool on) { applyBySignal = on; }
    void SetIncludeMyself(bool on) { includeMyself = on; }

    // Appends the distinct chosen user ids in row order; returns the row count.
    int GetJoinUsers(QVector<quint64>& out) const;
    // Heap copies of the rows' records; the caller deletes them.
    void GetJoinEntries(QList<join_user_info*>& out) const;

    // Parts, for tests.
    DepartmentTree* Tree() const { return depTree_; }
    JoinList* ChosenList() const { return joinList_; }
    QPushButton* ApplyButton() const { return applyButton_; }
    QPushButton* CloseButton() const { return closeButton_; }
    QSkinButton* ClearButton() const { return clearButton_; }

    qint64 teamId = 0;
    bool applyBySignal = false;
    bool includeMyself = false;

signals:
    void sig_JoinUsers(QVector<quint64>& joinList, QWidget* widget);
    void sig_Done(int result);

public slots:
    void OnDepartmentTreeItemChecked(QTreeWidgetItem* item);
    void OnDepartmentTreeItemUnchecked(QTreeWidgetItem* item);
    void OnJoinItemRemoveClicked(JoinListItem* item);
    void OnClearButtonClicked();
    void OnApplyButtonClicked();
    void OnCloseButtonClicked();
    void OnDone(int result);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupForm();
    void UpdateState();
    // The tree item and every person item below it.
    static QVector<QTreeWidgetItem*> PersonItems(QTreeWidgetItem* item);

    bool firstShow = true;
    QWidget* joinButtonWidget_ = nullptr;
    QWidget* joinListBaseWidget_ = nullptr;
    QWidget* departmentTreeBaseWidget_ = nullptr;
    QSkinButton* clearButton_ = nullptr;
    JoinList* joinList_ = nullptr;
    DepartmentTree* depTree_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
