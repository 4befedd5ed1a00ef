// Takes the pictures of the organisation tree for docs/screenshots: the demo
// account signed in against the demo service in-process, a test window with
// the trees of its two teams (departments loaded as they open), favourites,
// a search, a drag into a favourite group and the member picker, grabbed
// offscreen.
//   orgtree_screenshots OUTPUT_FOLDER

#include "TreeTestKit.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "widgets/SearchEdit.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QVBoxLayout>

#include <cstdio>

using namespace treekit;

namespace {

// grab() renders the widget into a pixmap itself, so this works on the offscreen platform. There
// is no wait in here: callers let the event loop run first, and the drag picture relies on being
// taken at once.
bool save(QWidget* window, const QString& path)
{
    const bool ok = window->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Looks at direct children only, in row order. A null item gives null, so a call can be fed
// straight from RootItem() or from an earlier result.
DepartmentTreeItem* firstDepartment(QTreeWidgetItem* item)
{
    for (int i = 0; item && i < item->childCount(); ++i) {
        DepartmentTreeItem* row = DepartmentTreeItem::From(item->child(i));
        if (row && row->info.kind == DepartmentTreeItem::Department)
            return row;
    }
    return nullptr;
}

// Like firstDepartment, but for colleague rows, skipping the one whose id is notUser. The drag
// passes the signed-in user; the picker passes 0, which rules out no row with a nonzero id.
DepartmentTreeItem* firstColleague(QTreeWidgetItem* item, qint64 notUser)
{
    for (int i = 0; item && i < item->childCount(); ++i) {
        DepartmentTreeItem* row = DepartmentTreeItem::From(item->child(i));
        if (row && row->info.kind == DepartmentTreeItem::User && row->info.id != notUser)
            return row;
    }
    return nullptr;
}

// One column of the window: a title over a tree of one team.
DepartmentTree* addTree(QHBoxLayout* row, const QString& title, int mode)
{
    auto* column = new QVBoxLayout;
    auto* label = new QLabel(title);
    label->setStyleSheet(QStringLiteral("font-weight: bold; padding: 4px;"));
    column->addWidget(label);
    auto* tree = new DepartmentTree;
    tree->treeMode = mode;
    tree->setHeaderHidden(true);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Drag and drop is switched on for organisation trees alone, so the member picker's column
    // does not get it here.
    if (mode == DepartmentTree::Organization)
        tree->EnableDragDrop();
    column->addWidget(tree);
    row->addLayout(column, 1);
    return tree;
}

} // namespace

int main(int argc, char* argv[])
{
    // Must come before the QApplication, whose constructor chooses the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Registers the compiled-in resources explicitly, since a linker can drop their automatic
    // registration when they sit in a static library.
    Q_INIT_RESOURCE(zentro);
    if (argc < 2) {
        std::fprintf(stderr, "usage: orgtree_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    SetDpiScaleFactor(1.0f);
    AppFont::SetTextScale(100);
    // Needed before org.Start(), which reads the client id and secret from AppConfig::instance().
    new AppConfig(&app);

    DemoOrganisation org;
    // With 0 colleagues Start() skips the generated organisation, so the pictures show the seed's
    // teams.
    if (!org.Start(0))
        return 1;
    QVector<DemoTeam> teams = org.demo->store().teams();
    // Sorting by index fixes which team is first and which second, whatever order the store
    // returns them in.
    std::sort(teams.begin(), teams.end(), [](const DemoTeam& a, const DemoTeam& b) { return a.index < b.index; });
    // teams.at(0) and teams.at(1) are used without further checks below.
    if (teams.size() < 2)
        return 1;
    // Departments only: each tree fetches a department's colleagues as it opens.
    for (const DemoTeam& t : qAsConst(teams))
        org.DepartmentsOnly(t.index);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Organisation tree"));
    auto* layout = new QVBoxLayout(&window);
    auto* trees = new QHBoxLayout;
    layout->addLayout(trees, 1);
    DepartmentTree* first = addTree(trees, teams.at(0).name, DepartmentTree::Organization);
    DepartmentTree* second = addTree(trees, teams.at(1).name, DepartmentTree::Organization);
    auto* searchColumn = new QVBoxLayout;
    auto* search = new SearchEdit;
    search->guideText = QStringLiteral("Search the organisation");
    auto* results = new QListWidget;
    searchColumn->addWidget(search);
    searchColumn->addWidget(results);
    trees->addLayout(searchColumn, 1);
    window.resize(1180, 720);

    first->InitAllDepartment(teams.at(0).index);
    second->InitAllDepartment(teams.at(1).index);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    int failures = 0;

    // Favourites of the first team's tree.
    first->SetFavoritesState(FavoritesState::Idle, QStringLiteral("screenshots"));
    DepartmentTreeItem* project = first->AddFavoritesGroup(QStringLiteral("Project Aurora"), first->FavoritesRoot(), -1);
    first->AddFavoritesGroup(QStringLiteral("Lunch crew"), first->FavoritesRoot(), -1);

    // Open the teams and their first departments: each opening loads its colleagues.
    for (DepartmentTree* tree : { first, second }) {
        tree->ExpandRoots();
        if (DepartmentTreeItem* top = firstDepartment(tree->RootItem())) {
            top->setExpanded(true);
            // Searched for after top has been expanded, because opening a department that is not
            // loaded yet replaces its rows and would leave an earlier pointer dangling.
            if (DepartmentTreeItem* below = firstDepartment(top))
                below->setExpanded(true);
        }
    }
    first->FavoritesRoot()->setExpanded(true);
    // Two colleagues into the project group, as the panel's menu does.
    if (DepartmentTreeItem* top = firstDepartment(first->RootItem())) {
        QVector<QTreeWidgetItem*> picked;
        // Takes the first two colleagues directly in the department, leaving out the signed-in
        // user. With fewer there, the group simply gets fewer.
        for (int i = 0; i < top->childCount() && picked.size() < 2; ++i) {
            DepartmentTreeItem* row = DepartmentTreeItem::From(top->child(i));
            if (row && row->info.kind == DepartmentTreeItem::User && row->info.id != DemoOrganisation::kMe)
                picked.append(row);
        }
        first->AddToFavorites(picked, project, false, QPoint());
        project->setExpanded(true);
    }
    // The presence of the rows in view.
    first->RefreshVisibleUsers();
    second->RefreshVisibleUsers();
    // qWait keeps the event loop running, so replies and repaints still under way can arrive
    // before the requests are counted and the picture is taken.
    QTest::qWait(600);
    // The sum covers both forms of the route, with and without a department. It is printed for
    // information and has no effect on the exit code.
    std::printf("department requests: %d\n", org.Requests("GET", QStringLiteral("/v3/team/child/{team}/{department}"))
                                                  + org.Requests("GET", QStringLiteral("/v3/team/child/{team}")));
    // A failed picture adds 1 and the run goes on, so one bad file does not prevent the others
    // from being written.
    failures += !save(&window, out.filePath(QStringLiteral("org-tree-teams.png")));

    // A search: the hits the first tree can place, in tree order.
    const QString text = QStringLiteral("ma");
    // Nothing in this window is connected to the field, so this text is just for the picture; the
    // hits come from the direct SearchOrganization() call.
    search->setText(text);
    QVector<user_info> users;
    QVector<department_info> departments;
    first->SearchOrganization(&window, text, users, departments);
    for (const department_info& d : qAsConst(departments))
        results->addItem(QStringLiteral("[%1]").arg(d.name));
    for (const user_info& u : qAsConst(users)) {
        QTreeWidgetItem* place = first->FindParentItem(u.department_index);
        // Both values go into one arg() call, which replaces in a single pass: a name that happens
        // to contain "%2" stays as it is.
        results->addItem(QStringLiteral("%1  —  %2").arg(u.name, DepartmentTree::ItemPathText(place, " > ", false, false)));
    }
    QTest::qWait(200);
    failures += !save(&window, out.filePath(QStringLiteral("org-tree-search.png")));

    // A drag of a colleague onto the "Lunch crew" group, grabbed while it hovers.
    DepartmentTreeItem* lunch = first->FindFavoritesGroup(QStringLiteral("Lunch crew"), first->FavoritesRoot());
    // Looked up afresh, not kept from the expanding loop, since rows may have been replaced in the
    // meantime.
    DepartmentTreeItem* top = firstDepartment(first->RootItem());
    DepartmentTreeItem* below = top ? firstDepartment(top) : nullptr;
    // Prefers a colleague of the nested department and falls back to the top one when there is no
    // nested department.
    DepartmentTreeItem* dragged = firstColleague(below ? below : top, DemoOrganisation::kMe);
    bool grabbed = false;
    QMimeData rows;
    // Plays a whole drag in place of the tree's drag loop: enter, move, picture, drop. It uses
    // lunch and dragged unchecked, which holds because the mouse events that lead here are sent
    // only when both exist.
    DepartmentTree::SetDragLoop([&](DepartmentTree* tree, Qt::DropActions actions) {
        const QPoint at = tree->visualItemRect(lunch).center() + QPoint(0, 2);
        QDragEnterEvent enter(tree->visualItemRect(dragged).center(), actions, &rows, Qt::LeftButton, Qt::NoModifier);
        // The enter event has to come first: Qt passes later move and drop events to the widget
        // that accepted it, and without one they would reach nobody.
        QApplication::sendEvent(tree->viewport(), &enter);
        QDragMoveEvent move(at, actions, &rows, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &move);
        tree->viewport()->repaint();
        // Taken between move and drop, the only moment at which the hover state can be seen.
        grabbed = save(&window, out.filePath(QStringLiteral("org-tree-drag.png")));
        QDropEvent drop(at, actions, &rows, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &drop);
    });
    if (lunch && dragged) {
        first->clearSelection();
        QWidget* viewport = first->viewport();
        const QPoint start = first->visualItemRect(dragged).center();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
        // Two steps, because Qt's item views start a drag on a later move once the pointer is far
        // enough from the press. With Qt's default distance of 10 pixels, the first step (4) is
        // too short and the second (40 + 6 = 46) is enough.
        for (const QPoint& step : { start + QPoint(4, 0), start + QPoint(40, 6) }) {
            // Built by hand to carry the left button as held down; a move without it would not
            // count as dragging.
            QMouseEvent ev(QEvent::MouseMove, step, viewport->mapToGlobal(step), Qt::NoButton, Qt::LeftButton,
                           Qt::NoModifier);
            QApplication::sendEvent(viewport, &ev);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, start + QPoint(40, 6));
    }
    // The hook refers to local variables of main, so it is removed as soon as the drag is over.
    DepartmentTree::SetDragLoop(nullptr);
    // grabbed also stays false when the drag never started, so a missing drag counts as a failure
    // just like an unwritten file.
    failures += !grabbed;
    if (lunch)
        lunch->setExpanded(true);
    QTest::qWait(200);
    failures += !save(&window, out.filePath(QStringLiteral("org-tree-dropped.png")));

    // The member picker of the second team: a department ticked, one colleague off again.
    QWidget pickerWindow;
    pickerWindow.setWindowTitle(QStringLiteral("Member picker"));
    auto* pickerRow = new QHBoxLayout(&pickerWindow);
    DepartmentTree* picker = addTree(pickerRow, teams.at(1).name, DepartmentTree::MemberPicker);
    picker->InitAllDepartment(teams.at(1).index);
    pickerWindow.resize(420, 620);
    pickerWindow.show();
    if (!QTest::qWaitForWindowExposed(&pickerWindow))
        return 1;
    picker->ExpandRoots();
    if (DepartmentTreeItem* dept = firstDepartment(picker->RootItem())) {
        dept->setExpanded(true);
        // The tick comes before the untick below, so that the single colleague's change is the
        // last one made.
        dept->setCheckState(0, Qt::Checked);
        if (DepartmentTreeItem* sub = firstDepartment(dept)) {
            sub->setExpanded(true);
            if (DepartmentTreeItem* one = firstColleague(sub, 0))
                one->setCheckState(0, Qt::Unchecked);
        }
    }
    QTest::qWait(300);
    failures += !save(&pickerWindow, out.filePath(QStringLiteral("org-tree-picker.png")));
    // The count is reduced to 1, as a raw count could be cut to 8 bits and read as success; 2 is
    // kept for wrong usage.
    return failures ? 1 : 0;
}
