// Takes the pictures of the organisation panel for docs/screenshots: the
// demo account signed in against the demo service in-process, the panel on
// the first team with its favourites, a search with its result list, the
// context menu of a colleague, the detail search, the second team and the
// department picker, grabbed offscreen.
//   orgpanel_screenshots OUTPUT_FOLDER

#include "PanelTestKit.h"
#include "TreeTestKit.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "main/MainWindow.h"
#include "org/ColleagueSearchDlg.h"
#include "org/ColleagueSearchTree.h"
#include "org/DepartmentDlg.h"
#include "orgtree/QuickChatListWidget.h"
#include "pickers/DepartmentSelectDlg.h"
#include "widgets/PixPool.h"
#include "widgets/SearchEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPainter>

#include <cstdio>

using namespace treekit;

namespace {

bool report(bool ok, const QString& path)
{
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

bool save(QWidget* window, const QString& path)
{
    QTest::qWait(300);
    return report(window->grab().save(path), path);
}

// The panel with a pop-up (a menu) drawn where it lies over it.
bool saveWithPopup(QWidget* window, QWidget* popup, const QString& path)
{
    QTest::qWait(300);
    const QRect area = window->geometry() | popup->geometry();
    QPixmap canvas(area.size());
    canvas.fill(QColor(96, 96, 96));
    QPainter painter(&canvas);
    painter.drawPixmap(window->geometry().topLeft() - area.topLeft(), window->grab());
    painter.drawPixmap(popup->geometry().topLeft() - area.topLeft(), popup->grab());
    painter.end();
    return report(canvas.save(path), path);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zentro);
    if (argc < 2) {
        std::fprintf(stderr, "usage: orgpanel_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    startTreeTests(&app);
    SetTraceLevel(0);
    AppFont::SetTextScale(100);
    new GlobalConfig(&app);
    UserConfig::Create(QStringLiteral("demo@zentro.example"), &app);
    UserConfig::instance()->SetUserFavorites(true);
    panelkit::CallLog calls;
    calls.Install();

    DemoOrganisation org;
    if (!org.Start(0) || !org.FillPool())
        return 1;
    constexpr qint64 team = 1;
    int failures = 0;

    DepartmentDlg panel;
    panel.setWindowTitle(QStringLiteral("Organisation panel"));
    panel.resize(360, 640);
    panel.move(40, 40);
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        return 1;
    MainWindow::SetCurrentTeamId(team, false);
    panel.ReloadTree(team);
    DepartmentTree* tree = panel.Tree();
    if (!waitUntil([tree] { return tree->GetFavoritesState() == FavoritesState::Idle; }))
        return 1;
    // Favourites open, and the user's own department.
    tree->ExpandRoots();
    tree->FavoritesRoot()->setExpanded(true);
    if (QTreeWidgetItem* crew = tree->FindFavoritesGroup(QStringLiteral("Release crew"), tree->FavoritesRoot()))
        crew->setExpanded(true);
    const user_info* me = pool()->FindUser(quint64(team), quint64(DemoOrganisation::kMe), 0);
    if (me) {
        QTreeWidgetItem* mine = tree->FindParentItem(me->department_index);
        tree->LoadDepartment(mine, true);
        for (QTreeWidgetItem* up = tree->FindParentItem(me->department_index); up; up = up->parent())
            up->setExpanded(true);
    }
    panel.RefreshVisibleTreeRows();
    failures += !save(&panel, out.filePath(QStringLiteral("org-panel.png")));

    // A search: favourites hits first, then colleagues, then departments.
    SearchEdit* field = panel.GetSearchEdit();
    field->setFocus();
    field->setText(QStringLiteral("Desk"));
    QTest::keyClick(field, Qt::Key_Return);
    waitUntil([&panel] { return panel.SearchList()->isVisible(); });
    failures += !save(&panel, out.filePath(QStringLiteral("org-panel-search.png")));
    panel.CloseSearchList();

    // The context menu of a colleague.
    const user_info* mina = pool()->FindUser(quint64(team), 1002, 0);
    QTreeWidgetItem* row = mina ? tree->FindUserItem(team, 1002, mina->organization_index) : nullptr;
    if (row) {
        tree->setCurrentItem(row);
        tree->scrollToItem(row);
        const QPoint at = tree->viewport()->mapToGlobal(tree->visualItemRect(row).center());
        panel.OnDepartmentRButtonClick(at, row);
        failures += !saveWithPopup(&panel, panel.ContextMenu(), out.filePath(QStringLiteral("org-panel-menu.png")));
        panel.ContextMenu()->hide();
    } else {
        ++failures;
    }

    // The detail search, opened from the panel with the field's text.
    field->setText(QStringLiteral("Desktop"));
    panel.ShowColleagueSearch();
    if (ColleagueSearchDlg* detail = panel.DetailSearch()) {
        detail->resize(942, 650);
        detail->ConditionButtons().first()->click();
        detail->SearchField()->setText(QStringLiteral("Desktop"));
        QTest::keyClick(detail->SearchField(), Qt::Key_Return);
        waitUntil([detail] { return !detail->IsBusy() && detail->ResultList()->topLevelItemCount() > 0; });
        failures += !save(detail, out.filePath(QStringLiteral("org-panel-detail-search.png")));
        detail->reject();
    } else {
        ++failures;
    }

    // The second team in the same panel.
    field->clear();
    MainWindow::SetCurrentTeamId(2, false);
    panel.ReloadTree(2);
    waitUntil([tree] { return tree->GetFavoritesState() == FavoritesState::Idle; });
    tree->ExpandRoots();
    if (QTreeWidgetItem* root = tree->RootItem()) {
        for (int i = 0; i < root->childCount(); ++i)
            root->child(i)->setExpanded(true);
    }
    panel.RefreshVisibleTreeRows();
    failures += !save(&panel, out.filePath(QStringLiteral("org-panel-second-team.png")));

    // The department picker: Desktop QA given with Engineering, so only
    // Engineering is chosen; two departments selected for the add button.
    DepartmentSelectDlg picker(team, { 112, 110 });
    picker.show();
    if (!QTest::qWaitForWindowExposed(&picker))
        return 1;
    picker.Tree()->clearSelection();
    for (qint64 id : { 120, 130 }) {
        if (QTreeWidgetItem* item = picker.Tree()->FindDepartmentItem(id))
            item->setSelected(true);
    }
    failures += !save(&picker, out.filePath(QStringLiteral("org-panel-picker.png")));
    return failures ? 1 : 0;
}
