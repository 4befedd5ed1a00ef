#pragma once

#include "org/tree_item_info.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

class DepartmentTree;
class QAction;
class QMenu;
class QSkinButton;
class QTreeWidgetItem;

// "Add as favorites": the user picks the favourite group that colleagues are
// to join, and may add, rename and delete groups on the way. It works on its
// own copy of the favourites in its own tree (groups only) and makes no
// service call; the caller reads the edited list after exec().
class UserBookmarkFolderDlg : public QDialog
{
    Q_OBJECT
public:
    explicit UserBookmarkFolderDlg(QWidget* parent = nullptr);
    ~UserBookmarkFolderDlg() override;

    void SetInitData(const QVector<tree_item_info>& entries);
    QVector<tree_item_info> GetFavoritesData() const;
    // The group names from below the root down to the first selected row.
    QStringList GetSelectedGroupPath() const;

    DepartmentTree* Tree() const { return depTree_; }
    QSkinButton* OkButton() const { return okButton_; }
    QMenu* ContextMenu() const { return contextMenu_; }

public slots:
    void OnOkButtonClicked();
    void OnCancelButtonClicked();
    void OnDepartmentRButtonClick(QPoint globalPos, QTreeWidgetItem* item);
    void OnAddFavoritesGroupAction();
    void OnRenameFavoritesAction();
    void OnDelFavoritesAction();

private:
    void SetupForm();

    DepartmentTree* depTree_ = nullptr;
    QSkinButton* okButton_ = nullptr;
    QSkinButton* cancelButton_ = nullptr;
    QMenu* contextMenu_ = nullptr;
    QAction* addGroupAction_ = nullptr;
    QAction* renameGroupAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
};
