#include "main/UrlShortcutListWidget.h"

#include "app/AppConfig.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "feed/DropStyle.h"
#include "main/UrlInputDlg.h"
#include "main/UrlShortcutListWidgetItem.h"
#include "main/UrlShortcutListWidgetItemDelegate.h"
#include "widgets/MsgBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

QString applicationName()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

// Kept for the run: the proxy adopts the application style and would take
// it down with itself.
DropStyle* dropStyle()
{
    static DropStyle* style = new DropStyle(QApplication::style());
    return style;
}

} // namespace

UrlShortcutListWidget::UrlShortcutListWidget(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new UrlShortcutListWidgetItemDelegate(this));
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAcceptDrops(true);
    setDragEnabled(true);
    setDropIndicatorShown(true);
    setDefaultDropAction(Qt::TargetMoveAction);
    setDragDropMode(QAbstractItemView::InternalMove);
    setStyle(dropStyle());
    loadingPixmap_ = ResourcePixmap(QStringLiteral("loading.png"));
    SetScrollBarStyle(this);
}

void UrlShortcutListWidget::AddShortcut()
{
    if (count() >= MaxShortcuts) {
        MsgBox::Information(this, applicationName(), tr("You can add up to %0 shortcuts.").arg(MaxShortcuts),
                            QMessageBox::Ok);
        return;
    }
    UrlInputDlg editor(this);
    editor.setWindowTitle(QStringLiteral("%1 %2").arg(tr("Shortcut"), tr("Add")));
    editor.SetData(QString(), QStringLiteral("https://"));
    editor.SetPlaceholderTexts(tr("Please enter the name."), tr("Please enter the URL."));
    if (editor.exec() != QDialog::Accepted)
        return;
    addItem(new UrlShortcutListWidgetItem(editor.GetName(), editor.GetUrl()));
    scrollToBottom();
}

bool UrlShortcutListWidget::HandleItemClick(QListWidgetItem* item)
{
    auto* shortcut = dynamic_cast<UrlShortcutListWidgetItem*>(item);
    auto* delegate = qobject_cast<UrlShortcutListWidgetItemDelegate*>(itemDelegate());
    if (!shortcut || !delegate)
        return false;
    const QRect row = visualItemRect(item);
    if (!row.isValid())
        return false;
    const QPoint point = viewport()->mapFromGlobal(QCursor::pos());
    if (delegate->EditIconRect(row).contains(point)) {
        EditShortcut(item);
        return false;
    }
    if (delegate->DeleteIconRect(row).contains(point)) {
        DeleteShortcut(item);
        return false;
    }
    return true;
}

void UrlShortcutListWidget::EditShortcut(QListWidgetItem* item)
{
    auto* shortcut = dynamic_cast<UrlShortcutListWidgetItem*>(item);
    if (!shortcut)
        return;
    UrlInputDlg editor(this);
    editor.setWindowTitle(QStringLiteral("%1 %2").arg(tr("Shortcut"), tr("Modify")));
    editor.SetData(shortcut->name_, shortcut->url_);
    editor.SetPlaceholderTexts(tr("Please enter the name."), tr("Please enter the URL."));
    if (editor.exec() != QDialog::Accepted)
        return;
    shortcut->name_ = editor.GetName();
    shortcut->url_ = editor.GetUrl();
    viewport()->update();
}

void UrlShortcutListWidget::DeleteShortcut(QListWidgetItem* item)
{
    if (!item)
        return;
    if (MsgBox::Question(this, applicationName(), tr("Are you sure you want to delete the item?"),
                         QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    delete takeItem(row(item));
}

void UrlShortcutListWidget::GetShortcuts(QVector<direct_url_info>& shortcuts) const
{
    for (int i = 0; i < count(); ++i) {
        if (const auto* shortcut = dynamic_cast<const UrlShortcutListWidgetItem*>(item(i)))
            shortcuts.append({ shortcut->name_, shortcut->url_ });
    }
}

bool UrlShortcutListWidget::IsSameAs(const QVector<direct_url_info>& shortcuts) const
{
    if (count() != shortcuts.size())
        return false;
    for (int i = 0; i < count(); ++i) {
        const auto* shortcut = dynamic_cast<const UrlShortcutListWidgetItem*>(item(i));
        if (!shortcut)
            continue;
        if (shortcut->name_ != shortcuts[i].name || shortcut->url_ != shortcuts[i].url)
            return false;
    }
    return true;
}

void UrlShortcutListWidget::SetShortcuts(const QVector<direct_url_info>& shortcuts)
{
    for (const direct_url_info& entry : shortcuts)
        addItem(new UrlShortcutListWidgetItem(entry.name, entry.url));
    if (count() > 0) {
        setFocus(Qt::OtherFocusReason);
        setCurrentRow(0);
    }
}

void UrlShortcutListWidget::SetLoading(bool loading)
{
    loading_ = loading;
    viewport()->update();
}

void UrlShortcutListWidget::mouseMoveEvent(QMouseEvent* event)
{
    QListWidget::mouseMoveEvent(event);
    if (itemAt(event->pos())) {
        setCursor(Qt::PointingHandCursor);
        viewport()->update();
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void UrlShortcutListWidget::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(viewport());
        painter.fillRect(rect(), Qt::white);
        if (loading_) {
            const QRect r = rect();
            painter.drawPixmap((r.left() + r.right()) / 2 - loadingPixmap_.width() / 2,
                               (r.top() + r.bottom()) / 2 - loadingPixmap_.height() / 2, loadingPixmap_);
            return;
        }
    }
    QListWidget::paintEvent(event);
}
