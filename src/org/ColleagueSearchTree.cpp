/*
 * Fills, paints and watches the flat result list of the detail search. The Add functions turn
 * records into rows that keep a copy of the record beside the six column texts, and the delegate
 * paints them. Scrolling and resizing start one shared timer; when it fires, the list reports its
 * visible rows and whether the end was reached. Keys and the context menu are passed on as
 * signals, so the owner decides what a row does.
 */
#include "org/ColleagueSearchTree.h"

#include "app/AppConfig.h"
#include "app/ThemeColors.h"
#include "common/NameTexts.h"
#include "common/StyleSheets.h"
#include "image/DpiScale.h"
#include "org/ColleagueSearchTreeItem.h"
#include "org/ColleagueSearchTreeItemDelegate.h"
#include "org/TeamPool.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// Shared by the header, the saved widths and the copied text; a new column needs a new header text
// and a change here.
constexpr int kColumns = 6;

bool qbEdition()
{
    const AppConfig* config = AppConfig::instance();
    return config && config->customType == 4;
}

} // namespace

ColleagueSearchTree::ColleagueSearchTree(QWidget* parent) : QTreeWidget(parent)
{
    setItemDelegate(new ColleagueSearchTreeItemDelegate(this));
    setRootIsDecorated(false);
    setColumnCount(kColumns);
    SetScrollBarStyle(this);
}

ColleagueSearchTree::~ColleagueSearchTree() = default;

// widths are in unscaled units, as GetColumnWidths returns them. A list that does not have exactly
// six entries, such as an empty one on first use, leaves the default widths.
void ColleagueSearchTree::SetHeader(const QVector<int>& widths)
{
    auto* header = new QTreeWidgetItem;
    header->setText(0, qbEdition() ? tr("Name") : QStringLiteral("%1/%2").arg(tr("Name"), tr("Email")));
    header->setText(1, tr("Department"));
    header->setText(2, qbEdition() ? tr("Hotline phone") : tr("Work phone"));
    header->setText(3, tr("Mobile phone"));
    header->setText(4, tr("Responsibility task"));
    header->setText(5, tr("Status Message"));
    setHeaderItem(header);
    this->header()->setDefaultAlignment(Qt::AlignCenter);
    this->header()->setSectionsMovable(false);
    if (widths.size() == kColumns) {
        for (int i = 0; i < kColumns; ++i)
            this->header()->resizeSection(i, DpiScaled(widths.at(i)));
    }
}

// The reverse of SetHeader: at a scale factor of 1.5 a section of 180 pixels is stored as 120.
// Values are appended, so pass an empty list, or SetHeader will later refuse the result for its
// length.
void ColleagueSearchTree::GetColumnWidths(QVector<int>& widths) const
{
    const float factor = DpiScaleFactor() > 0 ? DpiScaleFactor() : 1.0f;
    for (int i = 0; i < kColumns; ++i)
        widths.append(qRound(header()->sectionSize(i) / factor));
}

// row->user stays at its default, and its missing id is what marks the row as a department.
void ColleagueSearchTree::AddDepartmentRow(const department_info& department)
{
    auto* row = new ColleagueSearchTreeItem;
    row->department = department;
    row->setText(0, department.name);
    row->setText(1, TeamPool::instance()->GetDepartmentPathText(quint64(department.teamIndex), quint64(department.index)));
    row->setText(2, FormatPhoneNumber(department.phone));
    addTopLevelItem(row);
}

void ColleagueSearchTree::AddUserRow(const user_info& user)
{
    auto* row = new ColleagueSearchTreeItem;
    row->user = user;
    QString name;
    if (qbEdition()) {
        name
            = user.job_title.isEmpty() ? user.name : QStringLiteral("%1 (%2)").arg(user.name, user.job_title);
    } else {
        // With a title the cell reads "name (title) - email", without one "name - email", so no
        // empty brackets appear.
        const QString title = StatusText(user);
        name = title.isEmpty() ? QStringLiteral("%1 - %2").arg(user.name, user.email)
                               : QStringLiteral("%1 (%2) - %3").arg(user.name, title, user.email);
    }
    row->setText(0, name);
    row->setText(1, TeamPool::instance()->GetDepartmentPathText(quint64(user.teamIndex), quint64(user.department_index)));
    row->setText(2, FormatPhoneNumber(user.phone));
    row->setText(3, FormatPhoneNumber(user.mobile));
    row->setText(4, user.duty);
    row->setText(5, user.message);
    addTopLevelItem(row);
}

void ColleagueSearchTree::AddHiddenRow()
{
    auto* row = new ColleagueSearchTreeItem;
    addTopLevelItem(row);
    // Hiding has to follow addTopLevelItem: Qt ignores setHidden on an item that is not in a view
    // yet.
    row->setHidden(true);
}

// Null for no selection and for several selected rows alike.
QTreeWidgetItem* ColleagueSearchTree::SelectedItem() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.size() == 1 ? selected.constFirst() : nullptr;
}

void ColleagueSearchTree::SetNoResults(bool none)
{
    noResults = none;
    viewport()->repaint();
}

// A running timer is not restarted, so during a long scroll the visible rows are reported about
// every 500 ms, not just once at the end.
void ColleagueSearchTree::StartScrollTimer()
{
    if (scrollTimerId == 0)
        scrollTimerId = startTimer(ScrollStopDelayMs, Qt::CoarseTimer);
}

void ColleagueSearchTree::timerEvent(QTimerEvent* event)
{
    if (scrollTimerId != 0 && event->timerId() == scrollTimerId) {
        // Qt timers repeat, so this one is stopped by hand. Its id is reset before the signals,
        // which lets a slot that scrolls or adds rows start a new wait.
        killTimer(scrollTimerId);
        scrollTimerId = 0;
        const QModelIndex first = indexAt(QPoint(1, 1));
        // Invalid when the rows end above the bottom edge, so receivers must accept an invalid
        // last index.
        const QModelIndex last = indexAt(QPoint(1, viewport()->rect().bottom() - 1));
        emit sig_scrollStop(first, last);
        const QScrollBar* bar = verticalScrollBar();
        // A maximum of 0 means that everything fits without scrolling; such a list does not report
        // its end.
        if (bar->maximum() != 0 && bar->value() == bar->maximum())
            emit sig_scrollEnd();
    }
    QTreeWidget::timerEvent(event);
}

void ColleagueSearchTree::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_C && (event->modifiers() & Qt::ControlModifier)) {
        ColleagueSearchTreeItem* row = ColleagueSearchTreeItem::From(SelectedItem());
        if (row) {
            QString text;
            for (int i = 0; i < kColumns; ++i) {
                // Joins the cells with commas. Empty cells at the start leave no comma, later ones
                // do: "Ann", "", "12" gives "Ann,,12".
                if (text.isEmpty())
                    text = row->text(i);
                else
                    text += QStringLiteral(",%1").arg(row->text(i));
            }
            QApplication::clipboard()->setText(text);
            event->accept();
            return;
        }
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && SelectedItem()) {
        emit sig_keyEnter(SelectedItem());
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void ColleagueSearchTree::paintEvent(QPaintEvent* event)
{
    if (noResults && topLevelItemCount() == 0) {
        // In a scroll area the contents are drawn on the viewport, so the painter must open there
        // and not on the widget itself.
        QPainter painter(viewport());
        painter.setPen(Qt::black);
        painter.drawText(viewport()->rect(), Qt::AlignCenter, tr("No results were found for your search."));
        return;
    }
    QTreeWidget::paintEvent(event);
}

void ColleagueSearchTree::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    // A taller list shows rows that no scroll has reported yet.
    StartScrollTimer();
}

void ColleagueSearchTree::contextMenuEvent(QContextMenuEvent* event)
{
    if (indexAt(event->pos()).isValid())
        emit sig_contextMenu(event->globalPos());
    QTreeWidget::contextMenuEvent(event);
}

void ColleagueSearchTree::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    StartScrollTimer();
}
